#pragma once
// Unit Disp: the preview window of a wallpaper, created hidden at start and
// shown modally over the main window; a click on the picture closes it.

#include "ui/TForm.h"
#include "ui/TImage.h"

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
