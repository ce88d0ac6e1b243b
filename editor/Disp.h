#pragma once
// Unit Disp: the preview window of a wallpaper, created hidden at start.

#include "ui/TForm.h"
#include "ui/TImage.h"

class TfmDisp : public TForm {
public:
    TfmDisp();

    TImage* Image1;

    void Image1Click(TControl& sender);
};
