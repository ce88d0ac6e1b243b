#include "ui/win32/Win32Backend.h"

#include <commctrl.h>

#include <vector>

#include "base/win32/SystemFunctions.h"
#include "ui/StdCtrls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"
#include "ui/win32/Gdi.h"
#include "ui/win32/ListText.h"

struct Win32Backend::FormWindow {
    explicit FormWindow(TForm& form) : Form(form) {}
    TForm& Form;
    HWND Window = nullptr;
    OwnedFont Font;
    MemoryDc Measure;  // holds Font, made at the first label
    OwnedBitmap CheckGlyph, CrossGlyph;  // shown by the default and cancel buttons
    bool Placed = false;
    std::map<int, TControl*> Controls;  // by control id
};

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

// No WS_CLIPCHILDREN: the form paints the inside of its group boxes.
const DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
const DWORD FormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// No size, owner of every form: the taskbar button shows the application title.
LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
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

// The small icon from its own image, not shrunk from the large one.
void SetProgramIcon(HINSTANCE instance, HWND window) {
    HANDLE small = LoadImageA(instance, MAKEINTRESOURCEA(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                              GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIcon(instance, MAKEINTRESOURCE(1))));
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// Measured in the form's own memory DC: a label's window DC costs about
// 1 ms under Wine, on the way to the first show.
int TextWidth(Win32Backend::FormWindow& form, const std::string& text) {
    if (!form.Measure) {
        form.Measure.reset(CreateCompatibleDC(nullptr));
        SelectObject(form.Measure.get(), form.Font.get());
    }
    SIZE size = {0, 0};
    GetTextExtentPoint32A(form.Measure.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// The stock check mark or cross of a glyph button, at the screen's density.
OwnedBitmap MakeGlyph(bool check) {
    int size = ScaleToScreen(16);
    HDC screen = GetDC(nullptr);
    MemoryDc dc(CreateCompatibleDC(screen));
    OwnedBitmap bitmap(CreateCompatibleBitmap(screen, size, size));
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc.get(), bitmap.get());
    RECT all = {0, 0, size, size};
    FillRect(dc.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
    OwnedPen pen(CreatePen(PS_SOLID, size / 6 + 1, check ? RGB(0, 128, 0) : RGB(192, 0, 0)));
    HGDIOBJ oldPen = SelectObject(dc.get(), pen.get());
    auto line = [&dc, size](int x1, int y1, int x2, int y2) {
        MoveToEx(dc.get(), x1 * size / 16, y1 * size / 16, nullptr);
        LineTo(dc.get(), x2 * size / 16, y2 * size / 16);
    };
    if (check) {
        line(3, 8, 7, 12);
        line(7, 12, 13, 4);
    } else {
        line(4, 4, 12, 12);
        line(12, 4, 4, 12);
    }
    SelectObject(dc.get(), oldPen);
    SelectObject(dc.get(), oldBitmap);
    return bitmap;
}

POINT DesignOrigin(const TControl& control) {
    POINT origin = {control.Design.Left, control.Design.Top};
    for (const TControl* parent = control.Parent; parent; parent = parent->Parent) {
        origin.x += parent->Design.Left;
        origin.y += parent->Design.Top;
    }
    return origin;
}

class WindowPeer : public virtual ControlPeer {
public:
    explicit WindowPeer(HWND window) : window_(window) {}
    ~WindowPeer() override { DestroyWindow(window_); }

    void SetText(const std::string& text) override { SetWindowTextA(window_, text.c_str()); }
    std::string Text() const override {
        std::vector<char> text(static_cast<std::size_t>(GetWindowTextLengthA(window_)) + 1);
        int length = GetWindowTextA(window_, text.data(), static_cast<int>(text.size()));
        return std::string(text.data(), static_cast<std::size_t>(length));
    }
    void SetEnabled(bool enabled) override { EnableWindow(window_, enabled); }
    bool Enabled() const override { return IsWindowEnabled(window_) != FALSE; }

protected:
    HWND window_;
};

// As wide as its text, also after a new one.
class LabelPeer : public WindowPeer {
public:
    LabelPeer(HWND window, Win32Backend::FormWindow& form, int height) : WindowPeer(window), form_(form), height_(height) {}
    void SetText(const std::string& text) override {
        WindowPeer::SetText(text);
        SetWindowPos(window_, nullptr, 0, 0, TextWidth(form_, text), height_, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    Win32Backend::FormWindow& form_;
    int height_;
};

class ListPeer : public WindowPeer, public ListBoxPeer {
public:
    explicit ListPeer(HWND window) : WindowPeer(window) {}

    int Count() const override { return static_cast<int>(SendMessageA(window_, LB_GETCOUNT, 0, 0)); }
    std::string Item(int index) const override { return ListItemText(window_, index); }
    void Add(const std::string& item) override {
        SendMessageA(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    void Delete(int index) override { SendMessageA(window_, LB_DELETESTRING, static_cast<WPARAM>(index), 0); }
    void Clear() override { SendMessageA(window_, LB_RESETCONTENT, 0, 0); }
    int ItemIndex() const override { return static_cast<int>(SendMessageA(window_, LB_GETCURSEL, 0, 0)); }
    void SetItemIndex(int index) override { SendMessageA(window_, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
};

}  // namespace

class Win32FormPeer : public WindowPeer, public FormPeer {
public:
    Win32FormPeer(Win32Backend& backend, std::unique_ptr<Win32Backend::FormWindow> form)
        : WindowPeer(form->Window), backend_(backend), form_(std::move(form)) {}
    ~Win32FormPeer() override { backend_.Forget(form_->Form); }

    void Show(const Bounds* placed) override {
        HWND window = form_->Window;
        if (placed) {
            SetWindowPos(window, nullptr, placed->Left, placed->Top, placed->Width, placed->Height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            RECT outer = {0, 0, ScaleToScreen(form_->Form.ClientWidth), ScaleToScreen(form_->Form.ClientHeight)};
            AdjustWindowRectEx(&outer, FormStyle, FALSE, FormExStyle);
            Bounds centred = CentredIn(ScreenBounds(), outer.right - outer.left, outer.bottom - outer.top);
            SetWindowPos(window, nullptr, centred.Left, centred.Top, centred.Width, centred.Height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // A window that is never shown costs the start no icon.
        if (!form_->Placed) SetProgramIcon(backend_.Instance(), window);
        ShowWindow(window, SW_SHOWNORMAL);
        if (!form_->Placed) {
            form_->Placed = true;
            if (HWND first = GetNextDlgTabItem(window, nullptr, FALSE)) SetFocus(first);
        }
        UpdateWindow(window);
    }
    // The other windows of the program take no input until this one is closed.
    void ShowModal(const Bounds* placed) override {
        HWND owner = GetActiveWindow();
        if (owner) EnableWindow(owner, FALSE);
        SetWindowLongPtrA(form_->Window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
        Show(placed);
        SetForegroundWindow(form_->Window);
        MSG message;
        bool quit = false;
        while (IsWindowVisible(form_->Window)) {
            if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
                quit = true;
                break;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (owner) {
            EnableWindow(owner, TRUE);
            SetActiveWindow(owner);
        }
        if (quit) PostQuitMessage(static_cast<int>(message.wParam));
    }
    bool Visible() const override { return IsWindowVisible(form_->Window) != FALSE; }
    void Close() override {
        ShowWindow(form_->Window, SW_HIDE);
        if (&form_->Form == Application().MainForm) PostQuitMessage(0);
    }
    std::uintptr_t Handle() const override { return reinterpret_cast<std::uintptr_t>(form_->Window); }

private:
    Win32Backend& backend_;
    std::unique_ptr<Win32Backend::FormWindow> form_;
};

namespace {

// The top-level window a window belongs to: GetAncestor is missing on
// Windows 95 (README, "Windows families and WOW64").
HWND TopLevelOf(HWND window) {
    while (window && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

std::map<int, TControl*>::iterator FindKind(Win32Backend::FormWindow& form, ControlKind kind) {
    for (auto at = form.Controls.begin(); at != form.Controls.end(); ++at)
        if (at->second->Kind == kind) return at;
    return form.Controls.end();
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = reinterpret_cast<Win32Backend::FormWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!form) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND: {
        auto found = form->Controls.find(LOWORD(wParam));
        // Esc comes as IDCANCEL, whatever id the cancel button carries.
        if (found == form->Controls.end() && LOWORD(wParam) == IDCANCEL) found = FindKind(*form, ControlKind::BitBtnCancel);
        if (found == form->Controls.end()) break;
        TControl& control = *found->second;
        WORD code = HIWORD(wParam);
        if (!control.Enabled()) return 0;
        if (code == BN_CLICKED || code == STN_CLICKED) control.Fire(control.OnClick);
        else if (code == LBN_DBLCLK) control.Fire(control.OnDblClick);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case DM_GETDEFID: {
        // Enter goes to the default button.
        auto found = FindKind(*form, ControlKind::BitBtnOk);
        return found != form->Controls.end() ? MAKELRESULT(found->first, DC_HASDEFID) : 0;
    }
    case WM_CLOSE:
        form->Form.Close();
        return 0;
    case WM_SIZE:
        for (auto& control : form->Controls)
            if (control.second->Kind == ControlKind::Image)
                if (HWND image = GetDlgItem(window, control.first))
                    MoveWindow(image, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}


}  // namespace

Win32Backend::Win32Backend(HINSTANCE instance) : instance_(instance) {
    InitControls();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ApplicationProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIcon(instance_, MAKEINTRESOURCE(1));
    windowClass.lpszClassName = "TApplication";
    RegisterClassA(&windowClass);
    Bounds centre = CentredIn(ScreenBounds(), 0, 0);
    application_ = CreateWindowExA(0, "TApplication", "", WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU,
                                   centre.Left, centre.Top, 0, 0, nullptr, nullptr, instance_, nullptr);
}

Win32Backend::~Win32Backend() { DestroyWindow(application_); }

Win32Backend::FormWindow& Win32Backend::WindowOf(TForm& form) { return *forms_.at(&form); }

void Win32Backend::Forget(TForm& form) { forms_.erase(&form); }

std::unique_ptr<FormPeer> Win32Backend::CreateForm(TForm& form) {
    // One window class per form, named as its class ("TfmMain").
    std::string className = "T" + form.Name;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FormProc;
    windowClass.hInstance = instance_;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIcon(instance_, MAKEINTRESOURCE(1));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    RegisterClassA(&windowClass);

    auto window = std::make_unique<FormWindow>(form);
    forms_[&form] = window.get();
    window->Window = CreateWindowExA(FormExStyle, className.c_str(), form.InitialCaption.c_str(), FormStyle,
                                     CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, application_, nullptr, instance_, nullptr);
    SetWindowLongPtrA(window->Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window.get()));
    window->Font.reset(CreateFontA(-ScaleToScreen(form.Font.Height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               form.Font.Face.c_str()));
    SendMessageA(window->Window, WM_SETFONT, reinterpret_cast<WPARAM>(window->Font.get()), FALSE);
    return std::make_unique<Win32FormPeer>(*this, std::move(window));
}

HWND Win32Backend::MakeChild(TControl& control, const char* windowClass, DWORD style, DWORD extendedStyle,
                             const std::string& text, int id, int width) {
    FormWindow& form = WindowOf(*control.Owner);
    POINT origin = DesignOrigin(control);
    HWND child = CreateWindowExA(extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                 ScaleToScreen(origin.x), ScaleToScreen(origin.y),
                                 width >= 0 ? width : ScaleToScreen(control.Design.Width),
                                 ScaleToScreen(control.Design.Height), form.Window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font.get()), FALSE);
    form.Controls[id] = &control;
    return child;
}

std::unique_ptr<ControlPeer> Win32Backend::CreateControl(TControl& control, const std::string& caption) {
    FormWindow& form = WindowOf(*control.Owner);
    switch (control.Kind) {
    case ControlKind::GroupBox:
        return std::make_unique<WindowPeer>(MakeChild(control, "BUTTON", BS_GROUPBOX, 0, caption, control.Id));
    case ControlKind::Label:
        return std::make_unique<LabelPeer>(
            MakeChild(control, "STATIC", SS_LEFT | SS_NOPREFIX, 0, caption, control.Id, TextWidth(form, caption)), form,
            ScaleToScreen(control.Design.Height));
    case ControlKind::BitBtnOk:
    case ControlKind::BitBtnCancel: {
        bool ok = control.Kind == ControlKind::BitBtnOk;
        HWND button = MakeChild(control, "BUTTON", WS_TABSTOP | (ok ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0, caption,
                                control.Id);
        OwnedBitmap& glyph = ok ? form.CheckGlyph : form.CrossGlyph;
        if (!glyph) glyph = MakeGlyph(ok);
        SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph.get()));
        return std::make_unique<WindowPeer>(button);
    }
    default:
        return std::make_unique<WindowPeer>(
            MakeChild(control, "BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, caption, control.Id));
    }
}

std::unique_ptr<ListBoxPeer> Win32Backend::CreateListBox(TListBox& list) {
    return std::make_unique<ListPeer>(MakeChild(list, "LISTBOX",
                                                WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                                                "", list.Id));
}

std::unique_ptr<ImagePeer> Win32Backend::CreateImage(TImage& image) {
    RegisterImageClass(instance_);
    HWND window = MakeChild(image, ImageClassName, 0, 0, "", image.Id);
    return MakeImagePeer(window, image);
}

Bounds Win32Backend::Screen() { return ScreenBounds(); }

ModalResult Win32Backend::MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) {
    return ShowMessageBox(GetActiveWindow(), text, kind, buttons);
}

bool Win32Backend::ExecuteOpenDialog(TOpenDialog& dialog) { return RunOpenDialog(GetActiveWindow(), dialog); }

void Win32Backend::ShowException(const std::string& title, const std::string& text) {
    ShowExceptionBox(GetActiveWindow(), title, text);
}

void Win32Backend::Run(TForm& mainForm) {
    SetWindowTextA(application_, Application().Title.c_str());
    SetWindowLongPtrA(application_, GWLP_USERDATA, static_cast<LONG_PTR>(mainForm.Handle()));
    mainForm.Show();
    // The taskbar button comes once the window is up, and leaves it active.
    SetProgramIcon(instance_, application_);
    ShowWindow(application_, SW_SHOWNA);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        HWND root = TopLevelOf(message.hwnd);
        if (root && IsDialogMessageA(root, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    for (auto& form : forms_) SetWindowLongPtrA(form.second->Window, GWLP_USERDATA, 0);
}
