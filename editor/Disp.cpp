#include "editor/Disp.h"

TfmDisp::TfmDisp() : TForm("fmDisp", "壁紙の表示", 320, 240, FontSpec{"ＭＳ Ｐゴシック", 12}) {
    Image1 = Add<TImage>(nullptr, "Image1", Bounds{0, 0, 320, 240});
    Image1->OnClick = [this](TControl& sender) { Image1Click(sender); };
}

void TfmDisp::Image1Click(TControl&) { Close(); }
