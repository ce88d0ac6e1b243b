#pragma once
// Win32 windows, or memory where a test plays the user. Each component holds
// a peer: its window, or its state in memory.

#include <cstdint>
#include <memory>
#include <string>

#include "base/UserTexts.h"
#include "ui/UiTexts.h"

struct Bounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

constexpr Bounds CentredIn(const Bounds& area, int width, int height) {
    return {area.Left + (area.Width - width) / 2, area.Top + (area.Height - height) / 2, width, height};
}

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

class ListBoxPeer : public virtual ControlPeer {
public:
    virtual int Count() const = 0;
    virtual std::string Item(int index) const = 0;
    virtual void Add(const std::string& item) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // -1 for none.
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;
};

class FormPeer : public virtual ControlPeer {
public:
    // After the show event; at outer (screen pixels) if given, else centred by its client size.
    virtual void Show(const Bounds* outer) = 0;
    virtual void ShowModal(const Bounds* outer) = 0;
    virtual void Close() = 0;
    // For calls that want an owner; 0 where there is none.
    virtual std::uintptr_t Handle() const = 0;
};

class ImagePeer : public virtual ControlPeer {
public:
    virtual void LoadPicture(const std::string& path) = 0;
    virtual int PictureWidth() const = 0;
    virtual int PictureHeight() const = 0;
};

enum class DialogKind { Warning, Error, Information };
enum class DialogButtons { Ok, OkCancel };
enum class ModalResult { None, Ok, Cancel };

const char* DialogCaption(DialogKind kind);
inline constexpr auto& OkText = UserText::OkButton;
inline constexpr auto& CancelText = UserText::CancelButton;

// Adds "." when the message's last character sorts after ".".
std::string ExceptionBoxText(const std::string& message);

class TControl;
class TForm;
class TImage;
class TListBox;
class TOpenDialog;

class UiBackend {
public:
    virtual ~UiBackend() = default;

    virtual std::unique_ptr<FormPeer> CreateForm(TForm& form) = 0;
    // Group boxes, labels, buttons and images: a text and an enabled state.
    virtual std::unique_ptr<ControlPeer> CreateControl(TControl& control, const std::string& caption) = 0;
    virtual std::unique_ptr<ListBoxPeer> CreateListBox(TListBox& list) = 0;
    virtual std::unique_ptr<ImagePeer> CreateImage(TImage& image) = 0;
    virtual Bounds Screen() = 0;

    virtual ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) = 0;
    // Fills FileName; false when the user cancelled.
    virtual bool ExecuteOpenDialog(TOpenDialog& dialog) = 0;
    // Caption the application title, error icon, OK.
    virtual void ShowException(const std::string& title, const std::string& text) = 0;
    // An error box before any window, in UTF-16: it reads right in any code page.
    virtual void ShowUtf16Error(const char16_t* caption, const char16_t* text) = 0;

    // The main form shown, then the messages until it closes (at once for a backend without a user).
    virtual void ShowMain(TForm& mainForm) = 0;
    virtual void PumpMessages() = 0;
};
