#include "ui/win32/Win32Backend.h"

#include <cstring>

#include "ui/win32/FormWindow.h"
#include "ui/win32/Gdi.h"

namespace {

HookHandle hook;

// Catches the box as it is about to show: renames its buttons and centres it.
LRESULT CALLBACK OnActivate(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        char windowClass[16] = {};
        GetClassNameA(box, windowClass, sizeof windowClass);
        if (std::strcmp(windowClass, "#32770") == 0) {
            SetDlgItemTextA(box, IDOK, OkText);
            SetDlgItemTextA(box, IDCANCEL, CancelText);
            RECT outer;
            GetWindowRect(box, &outer);
            Bounds centred = CentredIn(ScreenBounds(), outer.right - outer.left, outer.bottom - outer.top);
            SetWindowPos(box, nullptr, centred.Left, centred.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            hook.reset();
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

int Show(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
    hook.reset(SetWindowsHookExA(WH_CBT, OnActivate, nullptr, GetCurrentThreadId()));
    int answer = MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
    hook.reset();  // when the box was never caught
    return answer;
}

UINT IconOf(DialogKind kind) {
    switch (kind) {
    case DialogKind::Warning: return MB_ICONWARNING;
    case DialogKind::Error: return MB_ICONERROR;
    case DialogKind::Information: return MB_ICONINFORMATION;
    }
    return 0;
}

}  // namespace

// Centred, buttons "OK" and "ｷｬﾝｾﾙ" whatever the system's language.
ModalResult Win32Backend::MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) {
    UINT flags = IconOf(kind) | MB_DEFBUTTON1 | (buttons == DialogButtons::OkCancel ? MB_OKCANCEL : MB_OK);
    int answer = Show(OwnerOfNewModal(), text, DialogCaption(kind), flags);
    // Esc on a box with OK alone gives IDOK on Windows, as a box without
    // "ｷｬﾝｾﾙ" should answer; Wine gives IDCANCEL there.
    return answer == IDOK ? ModalResult::Ok : ModalResult::Cancel;
}

void Win32Backend::ShowException(const std::string& title, const std::string& text) {
    Show(OwnerOfNewModal(), text, title, MB_OK | MB_ICONERROR);
}

// Windows 95 has MessageBoxW too, one of the few wide calls it carries.
void Win32Backend::ShowUtf16Error(const char16_t* caption, const char16_t* text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 as the system takes it");
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text), reinterpret_cast<const wchar_t*>(caption),
                MB_OK | MB_ICONERROR);
}
