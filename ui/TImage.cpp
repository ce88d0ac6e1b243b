#include "ui/TImage.h"

#include "ui/TApplication.h"

TImage::TImage(TForm* owner, TControl* parent, const ControlSpec& spec) : TControl(owner, parent, spec) {
    auto peer = Application().Backend.CreateImage(*this);
    image_ = peer.get();
    SetPeer(std::move(peer));
}
