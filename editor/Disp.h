#pragma once
// Unit Disp: the wallpaper preview, shown modally; a click on it closes it.

#include "ui/StdCtrls.h"
#include "ui/TForm.h"

class TfmDisp : public TForm {
public:
    TfmDisp();
    ~TfmDisp() override;

    TImage* Image1;

    void FormShow(TControl& sender);
    void Image1Click(TControl& sender);
};

extern TfmDisp* fmDisp;

struct WindowSize {
    int Width, Height;
};

// Outer size: 480 wide for a landscape picture, else 360 high, the other side
// in proportion (long double, ties to even); 480 × 360 for an empty picture.
WindowSize PreviewWindowSize(int pictureWidth, int pictureHeight);
