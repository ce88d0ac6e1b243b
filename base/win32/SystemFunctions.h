#pragma once
// Every system function the programs look up at run time instead of
// importing it. scripts/check-imports.sh reads the rows below and holds
// each name to tests/imports/windows95-imports.txt, as it holds the import
// tables: a name there marked "nt:" is one the Windows 95 family lacks, and
// its caller uses it only on the Windows NT family.

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include "base/win32/SystemFunction.h"

namespace system_function {

// clang-format off
inline SystemFunction<decltype(::InitCommonControlsEx)> InitCommonControlsEx{"COMCTL32.dll", "InitCommonControlsEx"};
inline SystemFunction<decltype(::GetModuleFileNameW)> GetModuleFileNameW{"KERNEL32.dll", "GetModuleFileNameW"};
inline SystemFunction<decltype(::SHGetPathFromIDListW)> SHGetPathFromIDListW{"SHELL32.dll", "SHGetPathFromIDListW"};
inline SystemFunction<decltype(::GetOpenFileNameW)> GetOpenFileNameW{"COMDLG32.dll", "GetOpenFileNameW"};
inline SystemFunction<decltype(::SendMessageW)> SendMessageW{"USER32.dll", "SendMessageW"};
// clang-format on

}  // namespace system_function
