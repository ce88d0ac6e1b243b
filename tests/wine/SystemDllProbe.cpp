// Where the programs' system DLLs come from: the probe starts as they do
// (SearchDllsInSystemFolder), has a DLL loaded by its bare name the way the
// system loads one for a program, and looks functions up through the
// programs' own table. It writes what it found, one "key=value" line each,
// to probe.txt beside itself.

#include <windows.h>
#include <shlwapi.h>

#include <string>

#include "base/win32/SystemFunction.h"
#include "base/win32/SystemFunctions.h"

namespace {

// The file the code at address was loaded from, or "<none>".
std::string ModuleOf(const void* address) {
    MEMORY_BASIC_INFORMATION region = {};
    if (!address || !VirtualQuery(address, &region, sizeof region)) return "<none>";
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(static_cast<HMODULE>(region.AllocationBase), path, MAX_PATH);
    return length ? std::string(path, length) : "<none>";
}

// The major version a DLL reports of itself (DllGetVersion), or 0.
DWORD DllMajorVersion(const void* address) {
    MEMORY_BASIC_INFORMATION region = {};
    if (!address || !VirtualQuery(address, &region, sizeof region)) return 0;
    auto* get = reinterpret_cast<DLLGETVERSIONPROC>(reinterpret_cast<void (*)()>(
        GetProcAddress(static_cast<HMODULE>(region.AllocationBase), "DllGetVersion")));
    DLLVERSIONINFO info = {};
    info.cbSize = sizeof info;
    return get && SUCCEEDED(get(&info)) ? info.dwMajorVersion : 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SearchDllsInSystemFolder();
    // msimg32.dll: a DLL no part of the probe has loaded yet, by bare name.
    HMODULE byName = LoadLibraryA("msimg32.dll");
    auto* play = system_function::sndPlaySoundA.Get();
    auto* initControls = system_function::InitCommonControlsEx.Get();

    std::string report;
    report += "bare-name=" + (byName ? ModuleOf(reinterpret_cast<const void*>(byName)) : "<none>") + "\n";
    report += "sndPlaySoundA=" + ModuleOf(reinterpret_cast<const void*>(play)) + "\n";
    report += "InitCommonControlsEx=" + ModuleOf(reinterpret_cast<const void*>(initControls)) + "\n";
    report += "comctl32-version=" + std::to_string(DllMajorVersion(reinterpret_cast<const void*>(initControls))) + "\n";

    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path, length);
    file = file.substr(0, file.rfind('\\') + 1) + "probe.txt";
    HANDLE out = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    BOOL wrote = WriteFile(out, report.data(), static_cast<DWORD>(report.size()), &written, nullptr);
    CloseHandle(out);
    return wrote && written == report.size() ? 0 : 1;
}
