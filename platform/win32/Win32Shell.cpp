/*
 * Plays sounds and opens files through functions looked up when needed, so a missing one becomes a
 * failed result that names its DLL. It also shows error boxes.
 */
#include "platform/win32/Win32Ports.h"

#include <windows.h>

#include "base/win32/SystemFunctions.h"
#include "platform/win32/ComApartment.h"

ShellResult Win32Shell::PlaySoundFile(const std::string& path) {
    auto* play = system_function::sndPlaySoundA.Get();
    if (!play) return {false, "WINMM.dll"};
    // Flags of 0 make the call synchronous: it returns once the sound has ended.
    return {play(path.c_str(), 0) != FALSE};
}

ShellResult Win32Shell::OpenFile(std::uintptr_t ownerWindow, const std::string& file) {
    auto* execute = system_function::ShellExecuteA.Get();
    if (!execute) return {false, "SHELL32.dll"};
    ComApartment com;  // the file's handler may be a shell extension
    auto result = reinterpret_cast<INT_PTR>(
        execute(reinterpret_cast<HWND>(ownerWindow), "OPEN", file.c_str(), "", "", SW_SHOWNORMAL));
    // ShellExecuteA signals success by a value above 32: 42 gives success with code 0, while 2
    // gives failure with code 2.
    return {result > 32, nullptr, static_cast<int>(result > 32 ? 0 : result)};
}

void Win32ErrorBox::Show(const std::string& caption, const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

// Windows 95 has MessageBoxW too, one of the few wide calls it carries.
void Win32ErrorBox::ShowUtf16(const char16_t* caption, const char16_t* text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 as the system takes it");
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text), reinterpret_cast<const wchar_t*>(caption),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
