#include "platform/win32/Win32Ports.h"

#include <windows.h>

void Win32ErrorBox::Show(const std::string& caption, const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

// Windows 95 has MessageBoxW too, one of the few wide calls it carries.
void Win32ErrorBox::ShowUtf16(const char16_t* caption, const char16_t* text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 as the system takes it");
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text), reinterpret_cast<const wchar_t*>(caption),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
