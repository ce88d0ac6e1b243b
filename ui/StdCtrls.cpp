#include "ui/StdCtrls.h"

#include "ui/TApplication.h"

TCaptioned::TCaptioned(TForm* owner, TControl* parent, const ControlSpec& spec) : TControl(owner, parent, spec) {
    SetPeer(Application().Backend.CreateControl(*this, spec.Caption));
}

TListBox::TListBox(TForm* owner, TControl* parent, const ControlSpec& spec) : TControl(owner, parent, spec) {
    auto peer = Application().Backend.CreateListBox(*this);
    list_ = peer.get();
    SetPeer(std::move(peer));
}
