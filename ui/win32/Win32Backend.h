#pragma once
// Components as real windows and controls. All controls of a form are
// children of the form's window, created in tab order, placed at their
// design bounds scaled to the screen's density; the message loop gives the
// forms the keys of a dialog (Tab, Enter to the default button, Esc to the
// cancel button).

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "ui/Backend.h"

class Win32Backend : public UiBackend {
public:
    explicit Win32Backend(HINSTANCE instance);
    ~Win32Backend() override;

    std::unique_ptr<FormPeer> CreateForm(TForm& form) override;
    std::unique_ptr<ControlPeer> CreateControl(TControl& control, const std::string& caption) override;
    std::unique_ptr<ListBoxPeer> CreateListBox(TListBox& list) override;
    std::unique_ptr<ImagePeer> CreateImage(TImage& image) override;
    Bounds Screen() override;
    ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowException(const std::string& title, const std::string& text) override;
    void Run(TForm& mainForm) override;

    HINSTANCE Instance() const { return instance_; }
    struct FormWindow;  // a form's window, font and controls
    void Forget(TForm& form);

private:
    // A control's window at its design place; a width not negative replaces the design width.
    HWND MakeChild(TControl& control, const char* windowClass, DWORD style, DWORD extendedStyle,
                   const std::string& text, int id, int width = -1);
    FormWindow& WindowOf(TForm& form);

    HINSTANCE instance_;
    HWND application_;  // the application window: the taskbar button, owner of the forms
    std::map<TForm*, FormWindow*> forms_;
};

// The backend's parts in files of their own.

// ImageWindow.cpp: the window of an image control; paints its bitmap
// stretched over its whole area (smooth stretch mode) and reports clicks.
extern const char ImageClassName[];
void RegisterImageClass(HINSTANCE instance);
std::unique_ptr<ImagePeer> MakeImagePeer(HWND window, TControl& control);

// FileDialogs.cpp: the system's open dialog with the read-only box hidden
// and existing files only; the picture dialog previews the selected bitmap.
bool RunOpenDialog(HWND owner, TOpenDialog& dialog);

// MessageBoxes.cpp: the system's message box, centred on the screen, with
// the button texts "OK" and "ｷｬﾝｾﾙ" whatever the system's own language.
ModalResult ShowMessageBox(HWND owner, const std::string& text, DialogKind kind, DialogButtons buttons);
void ShowExceptionBox(HWND owner, const std::string& title, const std::string& text);
