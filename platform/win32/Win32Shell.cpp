/*
 * Plays sounds and opens files through system calls looked up at run time; if one cannot be found,
 * the result names its DLL.
 */
#include "platform/win32/Win32Ports.h"

#include <windows.h>

#include "base/win32/SystemFunctions.h"
#include "platform/win32/ComApartment.h"

ShellResult Win32Shell::PlaySoundFile(const std::string& path) {
    auto* play = system_function::sndPlaySoundA.Get();
    if (!play) return {false, "WINMM.dll"};
    // With no flags set the sound plays synchronously, so the call returns after it has ended.
    return {play(path.c_str(), 0) != FALSE};
}

ShellResult Win32Shell::OpenFile(std::uintptr_t ownerWindow, const std::string& file) {
    auto* execute = system_function::ShellExecuteA.Get();
    if (!execute) return {false, "SHELL32.dll"};
    ComApartment com;  // the file's handler may be a shell extension
    auto result = reinterpret_cast<INT_PTR>(
        execute(reinterpret_cast<HWND>(ownerWindow), "OPEN", file.c_str(), "", "", SW_SHOWNORMAL));
    // ShellExecuteA signals success by a value above 32: 42 becomes code 0, while 2 is passed on
    // as the failure's code.
    return {result > 32, nullptr, static_cast<int>(result > 32 ? 0 : result)};
}
