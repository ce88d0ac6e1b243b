#pragma once
// Unit Disp: the preview window of a wallpaper, made hidden at start and
// shown modally over the main window; a click on the picture closes it.

#include "ui/StdCtrls.h"
#include "ui/TForm.h"

class TfmDisp : public TForm {
public:
    TfmDisp();
    ~TfmDisp() override;

    TImage* Image1;

    // Sizes, centres and titles the window from the loaded picture.
    void FormShow(TControl& sender);
    void Image1Click(TControl& sender);
};

// The one preview window, while it exists.
extern TfmDisp* fmDisp;

struct WindowSize {
    int Width, Height;
};

// The preview window's outer size for a picture: 480 pixels wide for a
// picture wider than high, 360 high for any other, the other side in the
// picture's proportion (in extended precision, rounded to nearest, ties to
// even). A picture of no size is shown at 480 × 360.
WindowSize PreviewWindowSize(int pictureWidth, int pictureHeight);
