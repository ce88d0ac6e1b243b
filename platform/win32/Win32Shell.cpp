#include "platform/win32/Win32Shell.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

bool Win32Shell::PlaySoundFile(const std::string& path) { return sndPlaySoundA(path.c_str(), 0) != FALSE; }

void Win32Shell::OpenFile(std::uintptr_t ownerWindow, const std::string& file) {
    ShellExecuteA(reinterpret_cast<HWND>(ownerWindow), "OPEN", file.c_str(), "", "", SW_SHOWNORMAL);
}
