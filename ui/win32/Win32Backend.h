#pragma once
// Controls are children of their form's window, created in tab order and
// scaled from 96 dpi; one message loop gives forms dialog keys (Tab, Enter, Esc).

#include <windows.h>

#include <memory>
#include <string>

#include "ui/Backend.h"
#include "ui/win32/Gdi.h"

// "" for no such item. LB_GETTEXTLEN only sizes the buffer: with double-byte
// text it may count more than LB_GETTEXT copies, which would leave zero bytes.
std::string ListItemText(HWND list, int index);

class Win32Backend : public UiBackend {
public:
    explicit Win32Backend(HINSTANCE instance);
    ~Win32Backend() override;

    std::unique_ptr<FormPeer> CreateForm(TForm& form) override;
    std::unique_ptr<ControlPeer> CreateControl(TControl& control, const std::string& caption) override;
    std::unique_ptr<ListBoxPeer> CreateListBox(TListBox& list) override;
    std::unique_ptr<ImagePeer> CreateImage(TImage& image) override;  // ImageWindow.cpp
    Bounds Screen() override { return ScreenBounds(); }
    ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) override;  // MessageBoxes.cpp
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;                                             // FileDialogs.cpp
    void ShowException(const std::string& title, const std::string& text) override;                   // MessageBoxes.cpp
    void ShowUtf16Error(const char16_t* caption, const char16_t* text) override;                      // MessageBoxes.cpp
    void ShowMain(TForm& mainForm) override;
    void PumpMessages() override;

private:
    // Bound to control; a width of 0 or more replaces the design width.
    HWND MakeChild(TControl& control, const char* windowClass, DWORD style, DWORD extendedStyle,
                   const std::string& text, int width = -1);
    HICON Glyph(bool check);

    HINSTANCE instance_;
    HWND application_;  // the application window: the taskbar button, owner of the forms
    OwnedIcon checkGlyph_, crossGlyph_;  // shown by the default and cancel buttons
};
