#include "ui/StdCtrls.h"

#include "base/NumberText.h"
#include "ui/TApplication.h"
#include "ui/UiTexts.h"

TCaptioned::TCaptioned(TForm* owner, TControl* parent, const ControlLayout& row) : TControl(owner, parent, row) {
    SetPeer(Application().Backend.CreateControl(*this, row.Caption));
}

TListBox::TListBox(TForm* owner, TControl* parent, const ControlLayout& row) : TControl(owner, parent, row) {
    auto peer = Application().Backend.CreateListBox(*this);
    list_ = peer.get();
    SetPeer(std::move(peer));
}

TImage::TImage(TForm* owner, TControl* parent, const ControlLayout& row) : TControl(owner, parent, row) {
    auto peer = Application().Backend.CreateImage(*this);
    image_ = peer.get();
    SetPeer(std::move(peer));
}

bool TOpenDialog::Execute() { return Application().Backend.ExecuteOpenDialog(*this); }

EPictureTooLarge::EPictureTooLarge(std::uint64_t width, std::uint64_t height)
    : Exception(FormatText(UserText::PictureTooLarge, DecimalText(static_cast<long long>(width)) + UserText::PictureSizeBy +
                                                          DecimalText(static_cast<long long>(height))) +
                "\r" + UserText::WallpaperUsedAsItIs) {}
