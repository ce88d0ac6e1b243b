// What a program sees of the Windows it runs on, and of the two answers the
// programs decide by, told through its exit code (VersionProbe.h). The
// Wine tests copy it under a program's name, so that it starts with that
// program's per-program settings.

#include <windows.h>

#include <string>

#include "VersionProbe.h"

namespace {

// Whether GetVersion tells the same family and version as the record.
bool SameAsGetVersion(const OSVERSIONINFOA& info) {
    DWORD version = GetVersion();
    bool family95 = (version & 0x80000000) != 0;
    return family95 == (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) &&
           LOBYTE(LOWORD(version)) == info.dwMajorVersion && HIBYTE(LOWORD(version)) == info.dwMinorVersion;
}

// The answer the programs take for "names are UTF-16": a "W" call that is
// there and not the Windows 95 family's stub.
bool WideCallAnswers() {
    wchar_t path[MAX_PATH + 1];
    SetLastError(ERROR_SUCCESS);
    return GetModuleFileNameW(nullptr, path, MAX_PATH + 1) != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED;
}

// The answer the editor's save takes: MoveFileExA replaces a file in one
// step (the Windows 95 family's stub fails with ERROR_CALL_NOT_IMPLEMENTED).
bool MoveReplaces() {
    char temp[MAX_PATH] = {};
    if (GetTempPathA(MAX_PATH, temp) == 0) return false;
    const std::string base = std::string(temp) + "version-probe-" + std::to_string(GetCurrentProcessId());
    const std::string from = base + ".new", to = base + ".old";
    for (const std::string& path : {from, to}) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        CloseHandle(file);
    }
    bool replaced = MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    DeleteFileA(from.c_str());
    DeleteFileA(to.c_str());
    return replaced;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info)) return 0;
    SeenVersion seen;
    seen.PlatformId = info.dwPlatformId;
    seen.Major = info.dwMajorVersion;
    seen.Minor = info.dwMinorVersion;
    seen.GetVersionAgrees = SameAsGetVersion(info);
    seen.WideCallAnswers = WideCallAnswers();
    seen.MoveReplaces = MoveReplaces();
    return static_cast<int>(seen.ExitCode());
}
