// Loads system DLLs from the system folder only. A DLL loaded by bare name is
// searched in the program's folder first (and in the current one before XP
// SP2) unless it is a KnownDLL, which WINMM and COMCTL32 are not: a stray
// winmm.dll in a download folder would otherwise run when a sound plays.
// https://learn.microsoft.com/windows/win32/dlls/dynamic-link-library-search-order
// How each Windows does it: the README, "Windows families and WOW64".

#include "base/win32/SystemFunction.h"

#include <string>

#include "base/win32/SystemFunctions.h"

namespace {

// Always loaded in every process, so never searched for.
bool IsKernel32(const char* dll) { return lstrcmpiA(dll, "KERNEL32.dll") == 0; }

// Whether the manifest redirects dll to a side-by-side assembly (the editor's
// COMCTL32 version 6). A full path would bypass that and load version 5.
bool RedirectedByManifest(const char* dll) {
    auto* find = system_function::FindActCtxSectionStringA.Get();
    if (!find) return false;
    ACTCTX_SECTION_KEYED_DATA data = {};
    data.cbSize = sizeof data;
    return find(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, dll, &data) != FALSE;
}

std::string InSystemFolder(const char* dll) {
    char folder[MAX_PATH];
    UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::string path(folder, length);
    if (path.back() != '\\') path += '\\';
    return path + dll;
}

}  // namespace

// AddDllDirectory (Windows 8, or Vista/7 with KB2533623) is the documented
// sign that LoadLibraryEx accepts LOAD_LIBRARY_SEARCH_SYSTEM32, which keeps the
// manifest's redirection. Before that: a redirected DLL by name, any other by
// full path (Windows before XP has no side-by-side assemblies).
HMODULE LoadSystemDll(const char* dll) {
    if (IsKernel32(dll)) return GetModuleHandleA(dll);
    if (system_function::AddDllDirectory.Get()) return LoadLibraryExA(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (RedirectedByManifest(dll)) return LoadLibraryA(dll);
    if (std::string path = InSystemFolder(dll); !path.empty()) return LoadLibraryA(path.c_str());
    return nullptr;
}

// SetDllDirectory("") (XP SP1 on) drops the current folder, which the open
// dialog changes; child processes inherit that. SetDefaultDllDirectories keeps
// only the system folder; skipped on Vista, where creating the shell link
// object has been reported to fail after it.
void SearchDllsInSystemFolder() {
    if (auto* setDirectory = system_function::SetDllDirectoryA.Get()) setDirectory("");
    auto* setDefault = system_function::SetDefaultDllDirectories.Get();
    if (setDefault && !ThisWindows().Vista) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// Asked on the first call, which the programs' start makes; a plain flag, not a
// guarded static: the programs have one thread, and no guard code to carry.
const WindowsFacts& ThisWindows() {
    static WindowsFacts known;
    static bool asked = false;
    if (asked) return known;
    asked = true;
    known.Reported.dwOSVersionInfoSize = sizeof known.Reported;
    if (!GetVersionExA(&known.Reported)) known.Reported.dwOSVersionInfoSize = 0;
    const OSVERSIONINFOA& reported = known.Reported;
    known.Family95 = reported.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    known.Before2000 = known.Family95 || reported.dwMajorVersion < 5;
    known.Vista = reported.dwPlatformId == VER_PLATFORM_WIN32_NT && reported.dwMajorVersion == 6 && reported.dwMinorVersion == 0;
    // The 95 family's stub fails with ERROR_CALL_NOT_IMPLEMENTED; any other
    // result, even another failure, means NT.
    auto* getWide = system_function::GetModuleFileNameW.Get();
    wchar_t path[MAX_PATH + 1];
    SetLastError(ERROR_SUCCESS);
    known.TrueNames = getWide && (getWide(nullptr, path, MAX_PATH + 1) != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED);
    return known;
}
