#pragma once
// The controls and the file dialog. IsKind says which table rows a class is made for.

#include <cstdint>
#include <string>

#include "base/Exception.h"
#include "base/UserTexts.h"
#include "ui/UiTexts.h"
#include "ui/TControl.h"

class TCaptioned : public TControl {
public:
    TCaptioned(TForm* owner, TControl* parent, const ControlLayout& row);
};

// A captioned control made for rows of these kinds.
template <ControlKind... Kinds> class TCaptionedOf : public TCaptioned {
public:
    using TCaptioned::TCaptioned;
    static constexpr bool IsKind(ControlKind kind) { return ((kind == Kinds) || ...); }
};

using TGroupBox = TCaptionedOf<ControlKind::GroupBox>;
using TLabel = TCaptionedOf<ControlKind::Label>;
using TButton = TCaptionedOf<ControlKind::Button>;
// BitBtnOk: check-mark glyph, default button (Enter); BitBtnCancel: cross, Esc.
using TBitBtn = TCaptionedOf<ControlKind::BitBtnOk, ControlKind::BitBtnCancel>;

// Single selection, unsorted.
class TListBox : public TControl {
public:
    TListBox(TForm* owner, TControl* parent, const ControlLayout& row);
    static constexpr bool IsKind(ControlKind kind) { return kind == ControlKind::ListBox; }

    int Count() const { return list_->Count(); }
    std::string Item(int index) const { return list_->Item(index); }
    void Add(const std::string& item) { list_->Add(item); }
    void Delete(int index) { list_->Delete(index); }
    void Clear() { list_->Clear(); }
    int ItemIndex() const { return list_->ItemIndex(); }
    // Selecting an item of an empty list selects nothing.
    void SetItemIndex(int index) { list_->SetItemIndex(index < Count() ? index : -1); }

private:
    ListBoxPeer* list_;  // owned as the control's peer
};

class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic() : Exception(UserText::InvalidBitmap) {}
    const char* ClassName() const override { return "EInvalidGraphic"; }
};

// A whole picture that memory cannot hold for the preview; the changer sets it all the same.
class EPictureTooLarge : public Exception {
public:
    EPictureTooLarge(std::uint64_t width, std::uint64_t height);
    const char* ClassName() const override { return "EPictureTooLarge"; }
};

// Stretched over the whole control.
class TImage : public TControl {
public:
    TImage(TForm* owner, TControl* parent, const ControlLayout& row);
    static constexpr bool IsKind(ControlKind kind) { return kind == ControlKind::Image; }

    // Throws EInvalidGraphic or EInOutError, keeping the picture shown before.
    void LoadFromFile(const std::string& path) { image_->LoadPicture(path); }
    int PictureWidth() const { return image_->PictureWidth(); }
    int PictureHeight() const { return image_->PictureHeight(); }

private:
    ImagePeer* image_;  // owned as the control's peer
};

// Optionally with a picture preview; no read-only box, existing files only.
class TOpenDialog {
public:
    TOpenDialog(std::string name, std::string title, std::string filterText, std::string filterPattern,
                std::string defaultExtension, bool picturePreview = false)
        : Name(std::move(name)), Title(std::move(title)), FilterText(std::move(filterText)),
          FilterPattern(std::move(filterPattern)), DefaultExtension(std::move(defaultExtension)),
          PicturePreview(picturePreview) {}

    const std::string Name, Title, FilterText, FilterPattern, DefaultExtension;
    const bool PicturePreview;
    std::string InitialDir;
    std::string FileName;  // the file chosen by the last Execute
    // False when the code page cannot represent the name: FileName has best-fit substitutes.
    bool FileNameRepresentable = true;

    // False when the user cancelled.
    bool Execute();
};
