#include "ui/win32/FormWindow.h"

#include "ui/TApplication.h"
#include "ui/TForm.h"

namespace {

// No WS_CLIPCHILDREN: the form paints the inside of its group boxes.
const DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
const DWORD FormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// GetAncestor is missing on Windows 95 (README, "Windows families and WOW64").
HWND TopLevelOf(HWND window) {
    while (window && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

FormWindow* innermostModal = nullptr;  // the windows are made on one thread

Bounds CentredByClientSize(const TForm& form) {
    RECT outer = {0, 0, ScaleToScreen(form.ClientWidth), ScaleToScreen(form.ClientHeight)};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, FormExStyle);
    return CentredIn(ScreenBounds(), outer.right - outer.left, outer.bottom - outer.top);
}

}  // namespace

void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, int extraBytes) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIcon(instance, MAKEINTRESOURCE(1));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);  // fails harmlessly when the class is there
}

void SetProgramIcon(HINSTANCE instance, HWND window) {
    HANDLE small = LoadImageA(instance, MAKEINTRESOURCEA(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                              GetSystemMetrics(SM_CYSMICON), LR_SHARED);
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIcon(instance, MAKEINTRESOURCE(1))));
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

FormWindow::FormWindow(TForm& form, HINSTANCE instance, HWND application)
    : WindowPeer(nullptr), form_(form), instance_(instance) {
    // One window class per form, named as its class ("TfmMain").
    const std::string className = "T" + form.Name;
    RegisterWindowClass(instance, className.c_str(), Procedure);
    // WM_NCCREATE binds the window to this object, before any other message.
    CreateWindowExA(FormExStyle, className.c_str(), form.InitialCaption.c_str(), FormStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, 0, 0, application, nullptr, instance, this);
    font_.reset(CreateFontA(-ScaleToScreen(form.Font.Height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                            form.Font.Face.c_str()));
    SendMessageA(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

FormWindow& FormWindow::Of(const TForm& form) {
    return *reinterpret_cast<FormWindow*>(GetWindowLongPtrA(reinterpret_cast<HWND>(form.Handle()), GWLP_USERDATA));
}

// A form's window is the one whose procedure is ours: any other window
// keeps what it likes in GWLP_USERDATA.
FormWindow* FormWindow::OfWindow(HWND window) {
    if (!window || reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) != Procedure) return nullptr;
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

HWND OwnerOfNewModal() {
    if (innermostModal) return reinterpret_cast<HWND>(innermostModal->Handle());
    const TForm* main = Application().MainForm;
    HWND window = main ? reinterpret_cast<HWND>(main->Handle()) : nullptr;
    return window && IsWindowVisible(window) ? window : nullptr;
}

void FormWindow::ShowDefaultButton() {
    const UINT pushButton = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;
    HWND focus = GetFocus();
    if (focus && !IsChild(Window(), focus)) return;  // the focus is in another window: nothing to follow
    HWND shown = focus && (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & pushButton) ? focus : GetDlgItem(Window(), defaultId_);
    for (HWND child = GetWindow(Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        LRESULT code = SendMessageA(child, WM_GETDLGCODE, 0, 0);
        if ((code & DLGC_DEFPUSHBUTTON) && child != shown) SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        if ((code & DLGC_UNDEFPUSHBUTTON) && child == shown) SendMessageA(child, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
}

// Measured in the form's own memory DC: a label's window DC costs about
// 1 ms under Wine, on the way to the first show.
int FormWindow::TextWidth(const std::string& text) {
    if (!measure_) {
        measure_.reset(CreateCompatibleDC(nullptr));
        SelectObject(measure_.get(), font_.get());
    }
    SIZE size = {0, 0};
    GetTextExtentPoint32A(measure_.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void FormWindow::Show(const Bounds* placed) {
    Bounds at = placed ? *placed : CentredByClientSize(form_);
    SetWindowPos(Window(), nullptr, at.Left, at.Top, at.Width, at.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Window(), SW_SHOWNORMAL);
    UpdateWindow(Window());
    // Once it is up, and only for a window that is ever shown: until then the
    // title bar draws the class's icon, whose small form the system takes from
    // the same resource (RegisterClassA leaves hIconSm to it), so nothing
    // changes to the eye, and the window is not kept waiting for the icon.
    if (!placed_) SetProgramIcon(instance_, Window());
    placed_ = true;
}

// The owner is enabled again before this window hides, so that the system
// gives the activation back to it: hidden first, the active window would
// leave an owner that is disabled, and the system would activate a window of
// another program ("The correct order for disabling and enabling windows",
// The Old New Thing, 2004-02-27).
void FormWindow::ShowModal(const Bounds* placed) {
    modalOwner_ = OwnerOfNewModal();
    outerModal_ = innermostModal;
    innermostModal = this;
    if (modalOwner_) EnableWindow(modalOwner_, FALSE);
    SetWindowLongPtrA(Window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(modalOwner_));
    Show(placed);
    PumpMessages(Window());
    EndModal();  // when WM_QUIT ended the loop
}

// Modal windows nest: the one that ends is the innermost, once.
void FormWindow::EndModal() {
    if (innermostModal == this) {
        if (modalOwner_) EnableWindow(modalOwner_, TRUE);
        innermostModal = outerModal_;
    }
    modalOwner_ = nullptr;
    ShowWindow(Window(), SW_HIDE);
}

void FormWindow::Close() {
    EndModal();
    if (&form_ == Application().MainForm) PostQuitMessage(0);
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->Own(window);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    return self ? self->OnMessage(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

// As the dialog manager does: back to the control that had the focus, else
// (gone, or disabled meanwhile) the next tab stop after it.
void FormWindow::RestoreFocus() {
    HWND target = focus_ && IsChild(Window(), focus_) ? focus_ : nullptr;
    if (!target || !IsWindowEnabled(target)) target = GetNextDlgTabItem(Window(), target, FALSE);
    if (target) SetFocus(target);
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        // A child's notice, or Enter and Esc as IDOK and IDCANCEL from the
        // dialog keys, which name the control by its id alone.
        HWND from = lParam ? reinterpret_cast<HWND>(lParam) : GetDlgItem(Window(), LOWORD(wParam));
        TControl* control = GetParent(from) == Window() ? ControlOf(from) : nullptr;
        if (control && HIWORD(wParam) == BN_CLICKED) control->Click();
        if (control && HIWORD(wParam) == LBN_DBLCLK) control->DblClick();
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNTEXT));  // the pair of the face
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    // Asked and set by IsDialogMessage, as of a dialog (DefDlgProc): Enter
    // with the focus on no push button goes to the default id, IDOK at first.
    case DM_GETDEFID: return GetDlgItem(Window(), defaultId_) ? MAKELRESULT(defaultId_, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        defaultId_ = static_cast<int>(wParam);
        ShowDefaultButton();
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(Window(), focus)) focus_ = focus;
        } else if (!HIWORD(wParam)) {
            RestoreFocus();
        }
        return 0;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    case WM_CLOSE: form_.Close(); return 0;
    case WM_SIZE:  // a picture fills the window
        for (HWND child = GetWindow(Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (TControl* control = ControlOf(child); control && control->Kind == ControlKind::Image)
                MoveWindow(child, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        break;
    }
    return DefWindowProcA(Window(), message, wParam, lParam);
}

namespace {

// After the focus moved, by whatever means: Wine's IsDialogMessage, for
// one, takes the border off every button when Tab leaves for a list.
void FollowFocus() {
    static HWND followed = nullptr;
    HWND focus = GetFocus();
    if (focus == followed) return;
    followed = focus;
    if (FormWindow* form = FormWindow::OfWindow(TopLevelOf(focus))) form->ShowDefaultButton();
}

}  // namespace

void PumpMessages(HWND modal) {
    MSG message;
    while (!modal || IsWindowVisible(modal)) {
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
            if (modal) PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        FollowFocus();  // before Enter is read, which asks the focus's style
        HWND root = TopLevelOf(message.hwnd);
        if (!root || !IsDialogMessageA(root, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        FollowFocus();
    }
}
