#include "platform/win32/Win32Shell.h"

#include <windows.h>

#include "base/win32/SystemFunctions.h"
#include "platform/win32/ComApartment.h"

bool Win32Shell::PlaySoundFile(const std::string& path) {
    auto* play = system_function::sndPlaySoundA.Get();
    return play && play(path.c_str(), 0) != FALSE;
}

void Win32Shell::OpenFile(std::uintptr_t ownerWindow, const std::string& file) {
    auto* execute = system_function::ShellExecuteA.Get();
    if (!execute) return;
    ComApartment com;  // the file's handler may be a shell extension
    execute(reinterpret_cast<HWND>(ownerWindow), "OPEN", file.c_str(), "", "", SW_SHOWNORMAL);
}
