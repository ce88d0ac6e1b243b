#pragma once
// Every system function the programs look up at run time instead of
// importing it, for one of two reasons:
// - not every Windows has it (a name marked "run-time:" in the import list):
//   its caller does without it where the lookup finds none;
// - its DLL costs the editor's start a load it may never need: the file
//   dialogs, the shell, COM and sound are loaded on first use.
// Each DLL comes from the system folder (LoadSystemDll, SystemFunction.cpp).
// scripts/check-imports.sh reads the rows below and holds each name to
// tests/imports/windows95-imports.txt, as it holds the import tables, and
// fails on a lookup written anywhere else. A failed lookup takes the path a
// failed call takes.

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include "base/win32/SystemFunction.h"

// One row per function: its DLL without ".dll", and its name, written once
// for both the type and the name looked up, so that the two cannot differ.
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
