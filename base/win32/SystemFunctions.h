#pragma once
// Every system function the programs look up at run time instead of
// importing it, for one of two reasons:
// - not every Windows has it (a name marked "run-time:" in the import list):
//   its caller does without it where the lookup finds none;
// - its DLL costs the editor's start a load it may never need: the file
//   dialogs, the shell, COM and sound are loaded on first use.
// scripts/check-imports.sh reads the rows below and holds each name to
// tests/imports/windows95-imports.txt, as it holds the import tables. A
// failed lookup takes the path a failed call takes.

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "base/win32/SystemFunction.h"

namespace system_function {

// clang-format off
inline SystemFunction<decltype(::InitCommonControlsEx)> InitCommonControlsEx{"COMCTL32.dll", "InitCommonControlsEx"};
inline SystemFunction<decltype(::GetModuleFileNameW)> GetModuleFileNameW{"KERNEL32.dll", "GetModuleFileNameW"};
inline SystemFunction<decltype(::IsWow64Process)> IsWow64Process{"KERNEL32.dll", "IsWow64Process"};
inline SystemFunction<decltype(::SHGetPathFromIDListW)> SHGetPathFromIDListW{"SHELL32.dll", "SHGetPathFromIDListW"};
inline SystemFunction<decltype(::GetOpenFileNameA)> GetOpenFileNameA{"COMDLG32.dll", "GetOpenFileNameA"};
inline SystemFunction<decltype(::GetOpenFileNameW)> GetOpenFileNameW{"COMDLG32.dll", "GetOpenFileNameW"};
inline SystemFunction<decltype(::CommDlgExtendedError)> CommDlgExtendedError{"COMDLG32.dll", "CommDlgExtendedError"};
inline SystemFunction<decltype(::SHGetMalloc)> SHGetMalloc{"SHELL32.dll", "SHGetMalloc"};
inline SystemFunction<decltype(::SHGetSpecialFolderLocation)> SHGetSpecialFolderLocation{"SHELL32.dll", "SHGetSpecialFolderLocation"};
inline SystemFunction<decltype(::SHGetPathFromIDListA)> SHGetPathFromIDListA{"SHELL32.dll", "SHGetPathFromIDListA"};
inline SystemFunction<decltype(::ShellExecuteA)> ShellExecuteA{"SHELL32.dll", "ShellExecuteA"};
inline SystemFunction<decltype(::CoInitialize)> CoInitialize{"OLE32.dll", "CoInitialize"};
inline SystemFunction<decltype(::CoUninitialize)> CoUninitialize{"OLE32.dll", "CoUninitialize"};
inline SystemFunction<decltype(::CoCreateInstance)> CoCreateInstance{"OLE32.dll", "CoCreateInstance"};
inline SystemFunction<decltype(::sndPlaySoundA)> sndPlaySoundA{"WINMM.dll", "sndPlaySoundA"};
inline SystemFunction<decltype(::SendMessageW)> SendMessageW{"USER32.dll", "SendMessageW"};
// clang-format on

}  // namespace system_function
