#include "ui/win32/Win32Backend.h"

#include <commctrl.h>

#include <vector>

#include "base/win32/SystemFunctions.h"
#include "ui/StdCtrls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/win32/FormWindow.h"

namespace {

// The first Windows 95's COMCTL32 has no InitCommonControlsEx.
void InitControls() {
    auto* initEx = system_function::InitCommonControlsEx.Get();
    if (!initEx) {
        InitCommonControls();
        return;
    }
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    initEx(&controls);
}

// No size, owner of every form: the taskbar button shows the application title.
LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        // The taskbar button was pressed: the window the user last worked in comes up.
        HWND last = GetLastActivePopup(window);
        if (last && last != window) SetActiveWindow(last);
        return 0;
    }
    if (message == WM_CLOSE) {
        // Closed from the taskbar.
        if (auto main = reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_USERDATA)))
            PostMessageA(main, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The check mark or the cross in ink on a size × size square of background.
void DrawGlyph(HDC dc, HBITMAP on, int size, bool check, COLORREF background, COLORREF ink) {
    HGDIOBJ oldBitmap = SelectObject(dc, on);
    RECT all = {0, 0, size, size};
    SetBkColor(dc, background);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);  // fills with the background colour
    OwnedPen pen(CreatePen(PS_SOLID, size / 6 + 1, ink));
    HGDIOBJ oldPen = SelectObject(dc, pen.get());
    auto line = [dc, size](int x1, int y1, int x2, int y2) {
        MoveToEx(dc, x1 * size / 16, y1 * size / 16, nullptr);
        LineTo(dc, x2 * size / 16, y2 * size / 16);
    };
    if (check) {
        line(3, 8, 7, 12);
        line(7, 12, 13, 4);
    } else {
        line(4, 4, 12, 12);
        line(12, 4, 4, 12);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBitmap);
}

// The stock check mark or cross of a glyph button, at the screen's density:
// an icon, whose mask leaves the face the button draws (a theme's gradient,
// or the classic grey) around the strokes.
OwnedIcon MakeGlyph(bool check) {
    int size = ScaleToScreen(16);
    const ScreenDc screen = GetScreenDc();
    MemoryDc dc(CreateCompatibleDC(screen.get()));
    OwnedBitmap colour(CreateCompatibleBitmap(screen.get(), size, size));
    OwnedBitmap mask(CreateBitmap(size, size, 1, 1, nullptr));  // white: the face shows through
    DrawGlyph(dc.get(), colour.get(), size, check, RGB(0, 0, 0), check ? RGB(0, 128, 0) : RGB(192, 0, 0));
    DrawGlyph(dc.get(), mask.get(), size, check, RGB(255, 255, 255), RGB(0, 0, 0));
    ICONINFO info = {TRUE, 0, 0, mask.get(), colour.get()};
    return OwnedIcon(CreateIconIndirect(&info));  // copies both bitmaps
}

POINT DesignOrigin(const TControl& control) {
    POINT origin = {control.Design.Left, control.Design.Top};
    for (const TControl* parent = control.Parent; parent; parent = parent->Parent) {
        origin.x += parent->Design.Left;
        origin.y += parent->Design.Top;
    }
    return origin;
}

// As wide as its text, also after a new one.
class LabelPeer : public WindowPeer {
public:
    LabelPeer(HWND window, FormWindow& form, int height) : WindowPeer(window), form_(form), height_(height) {}
    void SetText(const std::string& text) override {
        WindowPeer::SetText(text);
        SetWindowPos(Window(), nullptr, 0, 0, form_.TextWidth(text), height_, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    FormWindow& form_;
    int height_;
};

class ListPeer : public WindowPeer, public ListBoxPeer {
public:
    explicit ListPeer(HWND window) : WindowPeer(window) {}

    int Count() const override { return static_cast<int>(SendMessageA(Window(), LB_GETCOUNT, 0, 0)); }
    std::string Item(int index) const override { return ListItemText(Window(), index); }
    void Add(const std::string& item) override {
        SendMessageA(Window(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    void Delete(int index) override { SendMessageA(Window(), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
    void Clear() override { SendMessageA(Window(), LB_RESETCONTENT, 0, 0); }
    int ItemIndex() const override { return static_cast<int>(SendMessageA(Window(), LB_GETCURSEL, 0, 0)); }
    void SetItemIndex(int index) override { SendMessageA(Window(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
};

}  // namespace

std::string ListItemText(HWND list, int index) {
    LRESULT room = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (room == LB_ERR) return "";
    std::vector<char> text(static_cast<std::size_t>(room) + 1, '\0');
    LRESULT copied = SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    if (copied == LB_ERR) return "";
    return std::string(text.data(), static_cast<std::size_t>(copied));
}

Win32Backend::Win32Backend(HINSTANCE instance) : instance_(instance) {
    InitControls();
    RegisterWindowClass(instance_, "TApplication", ApplicationProc);
    Bounds centre = CentredIn(ScreenBounds(), 0, 0);
    application_ = CreateWindowExA(0, "TApplication", "", WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU,
                                   centre.Left, centre.Top, 0, 0, nullptr, nullptr, instance_, nullptr);
}

Win32Backend::~Win32Backend() { DestroyWindow(application_); }

std::unique_ptr<FormPeer> Win32Backend::CreateForm(TForm& form) {
    return std::make_unique<FormWindow>(form, instance_, application_);
}

HWND Win32Backend::MakeChild(TControl& control, const char* windowClass, DWORD style, DWORD extendedStyle,
                             const std::string& text, int width) {
    FormWindow& form = FormWindow::Of(*control.Owner);
    POINT origin = DesignOrigin(control);
    HWND child = CreateWindowExA(extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                 ScaleToScreen(origin.x), ScaleToScreen(origin.y),
                                 width >= 0 ? width : ScaleToScreen(control.Design.Width),
                                 ScaleToScreen(control.Design.Height), reinterpret_cast<HWND>(control.Owner->Handle()),
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.Id)), instance_, nullptr);
    Bind(child, control);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font()), FALSE);
    return child;
}

HICON Win32Backend::Glyph(bool check) {
    OwnedIcon& glyph = check ? checkGlyph_ : crossGlyph_;
    if (!glyph) glyph = MakeGlyph(check);
    return glyph.get();
}

std::unique_ptr<ControlPeer> Win32Backend::CreateControl(TControl& control, const std::string& caption) {
    switch (control.Kind) {
    case ControlKind::GroupBox: return std::make_unique<WindowPeer>(MakeChild(control, "BUTTON", BS_GROUPBOX, 0, caption));
    case ControlKind::Label: {
        FormWindow& form = FormWindow::Of(*control.Owner);
        HWND label = MakeChild(control, "STATIC", SS_LEFT | SS_NOPREFIX, 0, caption, form.TextWidth(caption));
        return std::make_unique<LabelPeer>(label, form, ScaleToScreen(control.Design.Height));
    }
    case ControlKind::BitBtnOk:
    case ControlKind::BitBtnCancel: {
        bool ok = control.Kind == ControlKind::BitBtnOk;
        HWND button = MakeChild(control, "BUTTON", WS_TABSTOP | (ok ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0, caption);
        SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(Glyph(ok)));
        return std::make_unique<WindowPeer>(button);
    }
    default: return std::make_unique<WindowPeer>(MakeChild(control, "BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, caption));
    }
}

std::unique_ptr<ListBoxPeer> Win32Backend::CreateListBox(TListBox& list) {
    return std::make_unique<ListPeer>(
        MakeChild(list, "LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE, ""));
}

void Win32Backend::ShowMain(TForm& mainForm) {
    SetWindowTextA(application_, Application().Title.c_str());
    SetWindowLongPtrA(application_, GWLP_USERDATA, static_cast<LONG_PTR>(mainForm.Handle()));
    mainForm.Show();
    // The taskbar button comes once the window is up, and leaves it active.
    SetProgramIcon(instance_, application_);
    ShowWindow(application_, SW_SHOWNA);
}

void Win32Backend::PumpMessages() { ::PumpMessages(); }
