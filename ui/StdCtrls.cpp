#include "ui/StdCtrls.h"

#include "ui/TApplication.h"

TCaptioned::TCaptioned(TForm* owner, TControl* parent, ControlKind kind, std::string name, Bounds bounds,
                       const std::string& caption)
    : TControl(owner, parent, kind, std::move(name), bounds) {
    SetPeer(Application().Backend.CreateControl(*this, caption));
}

TListBox::TListBox(TForm* owner, TControl* parent, std::string name, Bounds bounds)
    : TControl(owner, parent, ControlKind::ListBox, std::move(name), bounds) {
    auto peer = Application().Backend.CreateListBox(*this);
    list_ = peer.get();
    SetPeer(std::move(peer));
}
