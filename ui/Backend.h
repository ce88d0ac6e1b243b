#pragma once
// The window system behind the components: real Win32 windows, or memory
// where a test plays the user. Each component holds a peer, the backend's
// object that keeps its window (or its state in memory).

#include <cstdint>
#include <memory>
#include <string>

#include "base/UserTexts.h"

// A rectangle in pixels.
struct Bounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// A width by height rectangle in the middle of area; the division truncates toward zero.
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
    // The selected item, -1 for none.
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;
};

class FormPeer : public virtual ControlPeer {
public:
    // Makes the window visible (after its show event) and keeps it until Close:
    // at outer, in screen pixels, when given, else sized by its client area and centred.
    virtual void Show(const Bounds* outer) = 0;
    // Shows the window as Show does and returns when it has been closed.
    virtual void ShowModal(const Bounds* outer) = 0;
    virtual bool Visible() const = 0;
    virtual void Close() = 0;
    // The window's handle, for calls that want an owner; 0 where there is none.
    virtual std::uintptr_t Handle() const = 0;
};

class ImagePeer : public virtual ControlPeer {
public:
    // Loads a bitmap file, replacing the picture shown; throws when it is none.
    virtual void LoadPicture(const std::string& path) = 0;
    virtual int PictureWidth() const = 0;
    virtual int PictureHeight() const = 0;
};

enum class DialogKind { Warning, Error, Information };
enum class DialogButtons { Ok, OkCancel };
enum class ModalResult { None, Ok, Cancel };

// "警告", "ｴﾗｰ" or "情報".
const char* DialogCaption(DialogKind kind);
// "OK" and "ｷｬﾝｾﾙ".
inline constexpr auto& OkText = UserText::OkButton;
inline constexpr auto& CancelText = UserText::CancelButton;

// The exception box's text: the message, with "." added when its last
// character sorts after ".".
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
    // Group boxes, labels, buttons and images: controls with a text and an enabled state.
    virtual std::unique_ptr<ControlPeer> CreateControl(TControl& control, const std::string& caption) = 0;
    virtual std::unique_ptr<ListBoxPeer> CreateListBox(TListBox& list) = 0;
    virtual std::unique_ptr<ImagePeer> CreateImage(TImage& image) = 0;
    // The primary screen's size in pixels.
    virtual Bounds Screen() = 0;

    // A modal message dialog of the editor's own; what the user answered.
    virtual ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) = 0;
    // Runs a file dialog; fills its FileName and gives true when the user chose a file.
    virtual bool ExecuteOpenDialog(TOpenDialog& dialog) = 0;
    // The exception box: caption the application title, error icon, OK.
    virtual void ShowException(const std::string& title, const std::string& text) = 0;

    // Shows the main form and runs until it is closed.
    virtual void Run(TForm& mainForm) = 0;
};
