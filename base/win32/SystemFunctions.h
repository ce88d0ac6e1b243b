#pragma once
// System functions looked up at run time instead of imported: either not
// every Windows has them ("run-time:" in the import list), or their DLL would
// slow the editor's start (file dialogs, shell, COM, sound load on first use).
// scripts/check-imports.sh reads these rows, checks each name against
// tests/imports/windows95-imports.txt, and fails on a lookup anywhere else.

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "base/win32/SystemFunction.h"

// DLL without ".dll", and the name, which gives both the type and the lookup.
#define SHUFFLO_SYSTEM_FUNCTION(dll, name) inline SystemFunction<decltype(::name)> name{#dll ".dll", #name};

namespace system_function {

// clang-format off
SHUFFLO_SYSTEM_FUNCTION(COMCTL32, InitCommonControlsEx)
SHUFFLO_SYSTEM_FUNCTION(KERNEL32, GetModuleFileNameW)
SHUFFLO_SYSTEM_FUNCTION(KERNEL32, IsWow64Process)
SHUFFLO_SYSTEM_FUNCTION(KERNEL32, AddDllDirectory)
SHUFFLO_SYSTEM_FUNCTION(KERNEL32, SetDefaultDllDirectories)
SHUFFLO_SYSTEM_FUNCTION(KERNEL32, SetDllDirectoryA)
SHUFFLO_SYSTEM_FUNCTION(KERNEL32, FindActCtxSectionStringA)
SHUFFLO_SYSTEM_FUNCTION(SHELL32, SHGetPathFromIDListW)
SHUFFLO_SYSTEM_FUNCTION(COMDLG32, GetOpenFileNameA)
SHUFFLO_SYSTEM_FUNCTION(COMDLG32, GetOpenFileNameW)
SHUFFLO_SYSTEM_FUNCTION(COMDLG32, CommDlgExtendedError)
SHUFFLO_SYSTEM_FUNCTION(SHELL32, SHGetMalloc)
SHUFFLO_SYSTEM_FUNCTION(SHELL32, SHGetSpecialFolderLocation)
SHUFFLO_SYSTEM_FUNCTION(SHELL32, SHGetPathFromIDListA)
SHUFFLO_SYSTEM_FUNCTION(SHELL32, ShellExecuteA)
SHUFFLO_SYSTEM_FUNCTION(OLE32, CoInitialize)
SHUFFLO_SYSTEM_FUNCTION(OLE32, CoUninitialize)
SHUFFLO_SYSTEM_FUNCTION(OLE32, CoCreateInstance)
SHUFFLO_SYSTEM_FUNCTION(WINMM, sndPlaySoundA)
SHUFFLO_SYSTEM_FUNCTION(USER32, SendMessageW)
// clang-format on

}  // namespace system_function

#undef SHUFFLO_SYSTEM_FUNCTION
