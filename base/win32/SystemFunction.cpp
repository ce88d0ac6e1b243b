// Where the system DLLs come from. Windows looks for a DLL named without a
// folder in the program's folder first, and (before XP SP2, or with
// SafeDllSearchMode off) in the current one, unless it is one of its known
// DLLs (WINMM.dll, COMCTL32.dll and others are not): a download folder's
// stray winmm.dll beside the editor would run when a sound plays.
// https://learn.microsoft.com/windows/win32/dlls/dynamic-link-library-search-order

#include "base/win32/SystemFunction.h"

#include <string>

#include "base/win32/SystemFunctions.h"

namespace {

// In every process from its first instruction on: found, never searched for.
bool IsKernel32(const char* dll) { return lstrcmpiA(dll, "KERNEL32.dll") == 0; }

// Whether the program's manifest sends dll to an assembly of its own
// (COMCTL32 version 6 for the editor). That redirection is the first step of
// the search, before any folder; a full path skips the search and with it
// the redirection, and would load the system folder's version 5 beside it.
// Windows before XP has neither manifests nor this function.
bool RedirectedByManifest(const char* dll) {
    auto* find = system_function::FindActCtxSectionStringA.Get();
    if (!find) return false;
    ACTCTX_SECTION_KEYED_DATA data = {};
    data.cbSize = sizeof data;
    return find(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, dll, &data) != FALSE;
}

// The system folder and the name, or empty when the folder is not known.
std::string InSystemFolder(const char* dll) {
    char folder[MAX_PATH];
    UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::string path(folder, length);
    if (path.back() != '\\') path += '\\';
    return path + dll;
}

}  // namespace

// Three forms, the first this Windows has:
// - Windows 8 on, and Vista and 7 with KB2533623 (which adds AddDllDirectory,
//   the documented sign that LoadLibraryEx takes the LOAD_LIBRARY_SEARCH_
//   flags; without it they fail with ERROR_INVALID_PARAMETER): the system
//   folder only, after the manifest's redirection, which this search keeps.
//   https://learn.microsoft.com/windows/win32/api/libloaderapi/nf-libloaderapi-loadlibraryexa
// - a DLL the manifest redirects (XP on): by its name, which the redirection
//   resolves before any folder is searched;
// - any other, and every DLL on 95, 98, Me, NT 4.0 and 2000, which have no
//   side-by-side assemblies: by its full path in the system folder.
HMODULE LoadSystemDll(const char* dll) {
    if (IsKernel32(dll)) return GetModuleHandleA(dll);
    if (system_function::AddDllDirectory.Get()) return LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (RedirectedByManifest(dll)) return LoadLibraryA(dll);
    if (std::string path = InSystemFolder(dll); !path.empty()) return LoadLibraryA(path.c_str());
    return nullptr;
}

// What the system loads by name for the program (a sound driver, the theme
// DLL, the file dialog's helpers) takes the same search:
// - XP SP1 on: the current folder, which the open dialog moves to wherever
//   the user browsed, leaves the search; children started from here (the
//   picture's viewer) inherit that.
//   https://learn.microsoft.com/windows/win32/api/winbase/nf-winbase-setdlldirectorya
// - 7 with KB2533623, and 8 on: the system folder alone, program folder and
//   PATH left out. Shell extensions and COM servers (the file dialog's, the
//   shell link's) are loaded by the full path registered for them, as
//   before; only what such a one loads by a bare name of its own is no
//   longer looked for along PATH, so a carelessly installed extension may
//   lose an icon in the file dialog, never one of our calls. Not on Vista,
//   where the shell link object (the Startup shortcut) has been reported
//   failing to be created after this call.
//   https://learn.microsoft.com/windows/win32/api/libloaderapi/nf-libloaderapi-setdefaultdlldirectories
void SearchDllsInSystemFolder() {
    if (auto* setDirectory = system_function::SetDllDirectoryA.Get()) setDirectory("");
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    bool vista = GetVersionExA(&version) && version.dwMajorVersion == 6 && version.dwMinorVersion == 0;
    auto* setDefault = system_function::SetDefaultDllDirectories.Get();
    if (setDefault && !vista) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}
