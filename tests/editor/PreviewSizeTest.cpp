#include <gtest/gtest.h>

#include "editor/PreviewSize.h"

namespace {

struct SizeCase {
    int pictureWidth, pictureHeight, windowWidth, windowHeight;
};

const SizeCase sizeCases[] = {
    {640, 480, 480, 360},  {800, 600, 480, 360},  {1024, 768, 480, 360}, {32, 24, 480, 360},
    {100, 100, 360, 360},  {400, 390, 480, 468},  {300, 400, 270, 360},  {640, 470, 480, 352},
    {640, 450, 480, 338},  {390, 480, 292, 360},  {0, 0, 480, 360},      {1, 0, 480, 0},
    {0, 1, 0, 360},        {1, 3, 120, 360},      {3, 1, 480, 160},
};

// Ties go to the even value: 352.5 to 352, 337.5 to 338, 292.5 to 292.
TEST(PreviewSize, OuterSizeByThePicturesProportions) {
    for (const SizeCase& row : sizeCases) {
        WindowSize size = PreviewWindowSize(row.pictureWidth, row.pictureHeight);
        EXPECT_EQ(size.Width, row.windowWidth) << row.pictureWidth << "x" << row.pictureHeight;
        EXPECT_EQ(size.Height, row.windowHeight) << row.pictureWidth << "x" << row.pictureHeight;
    }
}

}  // namespace
