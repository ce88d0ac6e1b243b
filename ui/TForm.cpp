#include "ui/TForm.h"

#include "ui/TApplication.h"

TForm::TForm(std::string name, std::string caption, int clientWidth, int clientHeight, FontSpec font)
    : TControl(this, nullptr, ControlKind::Form, std::move(name), Bounds{0, 0, clientWidth, clientHeight}),
      ClientWidth(clientWidth), ClientHeight(clientHeight), Font(std::move(font)), InitialCaption(std::move(caption)) {
    if (!Application().MainForm) Application().MainForm = this;
    auto peer = Application().Backend.CreateForm(*this);
    formPeer_ = peer.get();
    SetPeer(std::move(peer));
}

TForm::~TForm() = default;

void TForm::Show() {
    if (OnShow) Application().HandleEvent([this] { OnShow(*this); });
    formPeer_->Show(outer_ ? &*outer_ : nullptr);
}

void TForm::ShowModal() {
    if (OnShow) Application().HandleEvent([this] { OnShow(*this); });
    formPeer_->ShowModal(outer_ ? &*outer_ : nullptr);
}
