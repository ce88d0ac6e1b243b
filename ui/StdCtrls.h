#pragma once
// The standard controls: group box, label, push button, button with a
// stock glyph, list box. Each is made on its form's backend; IsKind says
// which kinds of row a component is made for.

#include <string>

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
