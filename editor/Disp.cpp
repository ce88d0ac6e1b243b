#include "editor/Disp.h"

#include <cmath>

#include "base/NumberText.h"
#include "base/UserTexts.h"
#include "editor/EditorTexts.h"
#include "ui/UiTexts.h"
#include "ui/TApplication.h"

TfmDisp* fmDisp = nullptr;

TfmDisp::TfmDisp() : TForm("fmDisp", UserText::PreviewTitle, 320, 240, FontSpec{"ＭＳ Ｐゴシック", 12}) {
    // Fills the client area, stretched; the window driver finds it as control 100.
    Image1 = Get<TImage>(
        Add({ControlKind::Image, "Image1", 100, 0, {0, 0, 320, 240}, "", 0, Handler(&TfmDisp::Image1Click)}).Id);
    OnShow = Handler(&TfmDisp::FormShow);
    fmDisp = this;
}

TfmDisp::~TfmDisp() { fmDisp = nullptr; }

void TfmDisp::FormShow(TControl&) {
    int width = Image1->PictureWidth(), height = Image1->PictureHeight();
    WindowSize size = PreviewWindowSize(width, height);
    SetOuterBounds(CentredIn(Application().Backend.Screen(), size.Width, size.Height));
    SetCaption(UserText::PictureSizeTitle + DecimalText(width) + UserText::PictureSizeBy + DecimalText(height) + "]");
}

void TfmDisp::Image1Click(TControl&) { Close(); }

WindowSize PreviewWindowSize(int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 && pictureHeight <= 0) return {480, 360};
    // nearbyintl rounds in the default mode: to nearest, ties to even.
    if (pictureHeight < pictureWidth) {
        long double quotient = static_cast<long double>(pictureHeight) / pictureWidth;
        return {480, static_cast<int>(std::nearbyintl(quotient * 480))};
    }
    long double quotient = static_cast<long double>(pictureWidth) / pictureHeight;
    return {static_cast<int>(std::nearbyintl(quotient * 360)), 360};
}
