#pragma once
// The preview window's outer size for a picture's size: 480 wide or 360
// high, by the picture's proportions; ties go to the even value (352.5 to
// 352, 337.5 to 338, 292.5 to 292).

#include <cstddef>

struct PreviewSizeRow {
    int pictureWidth, pictureHeight, windowWidth, windowHeight;
};

// The first ten are pictures Windows can hold; the rest are edge cases of the rule alone.
inline constexpr PreviewSizeRow PreviewSizeRows[] = {
    {640, 480, 480, 360}, {800, 600, 480, 360}, {1024, 768, 480, 360}, {32, 24, 480, 360}, {100, 100, 360, 360},
    {400, 390, 480, 468}, {300, 400, 270, 360}, {640, 470, 480, 352},  {640, 450, 480, 338}, {390, 480, 292, 360},
    {0, 0, 480, 360},     {1, 0, 480, 0},       {0, 1, 0, 360},        {1, 3, 120, 360},    {3, 1, 480, 160},
};
inline constexpr std::size_t RealPictureRows = 10;
