#include "ui/TImage.h"

#include "ui/TApplication.h"

TImage::TImage(TForm* owner, TControl* parent, std::string name, Bounds bounds)
    : TControl(owner, parent, ControlKind::Image, std::move(name), bounds) {
    auto peer = Application().Backend.CreateImage(*this);
    image_ = peer.get();
    SetPeer(std::move(peer));
}
