#pragma once
// The preview window's outer size for a picture: 480 pixels wide for a
// picture wider than high, 360 high for any other, the other side in the
// picture's proportion (computed in extended precision, rounded to the
// nearest integer, ties to even). A picture of no size is shown at 480 × 360.

struct WindowSize {
    int Width, Height;
};

WindowSize PreviewWindowSize(int pictureWidth, int pictureHeight);
