#include "ui/TImage.h"

#include "ui/TApplication.h"

TImage::TImage(TForm* owner, TControl* parent, const ControlLayout& row) : TControl(owner, parent, row) {
    auto peer = Application().Backend.CreateImage(*this);
    image_ = peer.get();
    SetPeer(std::move(peer));
}
