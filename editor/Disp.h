#pragma once
// Unit Disp: the preview window of a wallpaper, created hidden at start.

#include "ui/StdCtrls.h"
#include "ui/TForm.h"

class TImage : public TCaptioned {
public:
    TImage(TForm* owner, TControl* parent, std::string name, Bounds bounds)
        : TCaptioned(owner, parent, ControlKind::Image, std::move(name), bounds, "") {}
};

class TfmDisp : public TForm {
public:
    TfmDisp();

    TImage* Image1;

    void Image1Click(TControl& sender);
};
