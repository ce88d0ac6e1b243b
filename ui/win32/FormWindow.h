#pragma once
// The windows of components. Every window of ours carries its object in
// GWLP_USERDATA from its creation on, so that a message reaches it in one
// step from the handle: a child its control, a form's window its peer, this
// FormWindow. A form's window is a fixed dialog frame with system menu and
// close button, owned by the application window; bound to its peer by
// WM_NCCREATE, it holds the form's font.

#include <windows.h>

#include <string>
#include <vector>

#include "ui/Backend.h"
#include "ui/win32/Gdi.h"

class TForm;
class TControl;

class WindowPeer : public virtual ControlPeer {
public:
    explicit WindowPeer(HWND window) : owned_(window) {}

    void SetText(const std::string& text) override { SetWindowTextA(Window(), text.c_str()); }
    std::string Text() const override {
        std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(Window())) + 1);
        int length = GetWindowTextA(Window(), text.data(), static_cast<int>(text.size()));
        return std::string(text.data(), static_cast<std::size_t>(length));
    }
    // A control that has the focus hands it on first, as Tab would take it:
    // a disabled control with the focus takes no keys, and the dialog keys
    // would reach nothing ("Never leave focus on a disabled control", The Old
    // New Thing, 2004-08-04).
    void SetEnabled(bool enabled) override {
        if (!enabled && GetFocus() == Window() && (GetWindowLongA(Window(), GWL_STYLE) & WS_CHILD))
            if (HWND next = GetNextDlgTabItem(GetParent(Window()), Window(), FALSE); next && next != Window())
                SetFocus(next);
        EnableWindow(Window(), enabled);
    }
    bool Enabled() const override { return IsWindowEnabled(Window()) != FALSE; }

protected:
    HWND Window() const { return owned_.get(); }
    // For a window bound to its object as it is made (WM_NCCREATE).
    void Own(HWND window) { owned_.reset(window); }

private:
    OwnedWindow owned_;
};

// A child window bound to its control, right after CreateWindowEx: the
// system's classes (BUTTON, LISTBOX, STATIC) leave GWLP_USERDATA to us.
inline void Bind(HWND child, TControl& control) {
    SetWindowLongPtrA(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
}
// Null for a window that is not ours, or no longer bound.
inline TControl* ControlOf(HWND child) {
    return child ? reinterpret_cast<TControl*>(GetWindowLongPtrA(child, GWLP_USERDATA)) : nullptr;
}

class FormWindow : public WindowPeer, public FormPeer {
public:
    FormWindow(TForm& form, HINSTANCE instance, HWND application);

    void Show(const Bounds* placed) override;
    // The program's other windows take no input until this one is closed.
    void ShowModal(const Bounds* placed) override;
    void Close() override;
    std::uintptr_t Handle() const override { return reinterpret_cast<std::uintptr_t>(Window()); }

    static FormWindow& Of(const TForm& form);
    // Null for a window that is not a form's.
    static FormWindow* OfWindow(HWND window);
    HFONT Font() const { return font_.get(); }
    int TextWidth(const std::string& text);
    // As the dialog manager shows it: a push button with the focus is the
    // default button, with its border, and takes Enter; with the focus on
    // any other control, the button of the default id is.
    void ShowDefaultButton();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void RestoreFocus();
    void EndModal();

    TForm& form_;
    HINSTANCE instance_;
    OwnedFont font_;
    MemoryDc measure_;  // holds the font, made at the first label
    bool placed_ = false;
    HWND focus_ = nullptr;        // the control that had the focus when the window was last active
    int defaultId_ = IDOK;        // the default button's, as DM_SETDEFID sets it
    HWND modalOwner_ = nullptr;   // disabled while this window is shown modally
    FormWindow* outerModal_ = nullptr;
};

// The owner of a box, a file dialog or a modal form about to open: the form
// the user works in, that is the innermost modal form of ours, else the main
// window once it shows; none before it first shows (a box at the start
// stands alone, with a taskbar button of its own). Never the active window,
// which is another program's when the user has switched away.
HWND OwnerOfNewModal();

// Arrow cursor, the program's icon, the button face behind; extraBytes for the window's own use.
void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, int extraBytes = 0);

// The small icon from its own image, not shrunk from the large one.
void SetProgramIcon(HINSTANCE instance, HWND window);

// The program's one message loop, serving the main window and every modal
// window of ours: Tab, the arrows, Enter and Esc go through IsDialogMessage
// to the top-level window they were typed in, and the default button follows
// the focus however it moved (Tab, a click, a box closing). Until WM_QUIT, or with a modal
// window until it is hidden; a WM_QUIT that ends a modal loop is posted
// again for the loop outside it.
void PumpMessages(HWND modal = nullptr);
