#pragma once
// The components: group box, label, push button, button with a stock
// glyph, list box, picture, and the file dialogs. Each control is made on
// its form's backend; IsKind says which kinds of row it is made for.

#include <string>

#include "base/Exception.h"
#include "base/UserTexts.h"
#include "ui/TControl.h"

// A control whose window the backend makes from its kind and caption.
class TCaptioned : public TControl {
public:
    TCaptioned(TForm* owner, TControl* parent, const ControlLayout& row);
};

class TGroupBox : public TCaptioned {
public:
    using TCaptioned::TCaptioned;
    static constexpr bool IsKind(ControlKind kind) { return kind == ControlKind::GroupBox; }
};

// A label as wide as its text.
class TLabel : public TCaptioned {
public:
    using TCaptioned::TCaptioned;
    static constexpr bool IsKind(ControlKind kind) { return kind == ControlKind::Label; }
};

class TButton : public TCaptioned {
public:
    using TCaptioned::TCaptioned;
    static constexpr bool IsKind(ControlKind kind) { return kind == ControlKind::Button; }
};

// A button with the stock check-mark glyph (kind BitBtnOk: the form's
// default button, Enter) or cross glyph (BitBtnCancel: the cancel button, Esc).
class TBitBtn : public TCaptioned {
public:
    using TCaptioned::TCaptioned;
    static constexpr bool IsKind(ControlKind kind) {
        return kind == ControlKind::BitBtnOk || kind == ControlKind::BitBtnCancel;
    }
};

// A single-selection, unsorted list of texts.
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

// A file that the picture loader cannot read as a bitmap.
class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic() : Exception(UserText::InvalidBitmap) {}
    const char* ClassName() const override { return "EInvalidGraphic"; }
};

// A picture stretched over the whole control.
class TImage : public TControl {
public:
    TImage(TForm* owner, TControl* parent, const ControlLayout& row);
    static constexpr bool IsKind(ControlKind kind) { return kind == ControlKind::Image; }

    // Throws EInvalidGraphic when the file holds no whole bitmap, EInOutError when
    // it cannot be read; the picture shown before stays then.
    void LoadFromFile(const std::string& path) { image_->LoadPicture(path); }
    int PictureWidth() const { return image_->PictureWidth(); }
    int PictureHeight() const { return image_->PictureHeight(); }

private:
    ImagePeer* image_;  // owned as the control's peer
};

// An open dialog, or one with a preview pane of the selected picture. Both
// hide the read-only box and take only existing files.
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
    // False when the code page cannot represent the chosen file's name:
    // FileName then holds Windows' best-fit or "?" substitutes.
    bool FileNameExact = true;

    // Runs the dialog modally; false when the user cancelled.
    bool Execute();
};
