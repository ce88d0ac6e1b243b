#include "SystemReport.h"

#include "support/RunningOnWine.h"

#include <windows.h>

#include <cstdio>

namespace {

// A function of a DLL, loaded if it is not yet; null where this Windows has none.
template <typename Function> Function Lookup(const char* dll, const char* name) {
    HMODULE module = GetModuleHandleA(dll);
    if (!module) module = LoadLibraryA(dll);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// RtlGetVersion tells the true version, where GetVersionExA answers as the
// program's manifest allows (8.1 and later).
OSVERSIONINFOEXW TrueVersion() {
    OSVERSIONINFOEXW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    auto get = Lookup<LONG(WINAPI*)(OSVERSIONINFOEXW*)>("ntdll.dll", "RtlGetVersion");
    if (!get || get(&version) != 0) {
        version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        OSVERSIONINFOA ansi = {};
        ansi.dwOSVersionInfoSize = sizeof ansi;
        GetVersionExA(&ansi);
        version.dwMajorVersion = ansi.dwMajorVersion;
        version.dwMinorVersion = ansi.dwMinorVersion;
        version.dwBuildNumber = ansi.dwBuildNumber & 0xFFFF;
        version.dwPlatformId = ansi.dwPlatformId;
    }
    return version;
}

// A value of a key of the machine, its 64-bit view where there is one; "" when it is missing.
std::string MachineValue(const char* key, const char* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS &&
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return "";
    char data[256] = {};
    DWORD type = 0, size = sizeof data - 1;
    LONG result = RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(opened);
    if (result != ERROR_SUCCESS) return "";
    if (type == REG_DWORD) return std::to_string(*reinterpret_cast<DWORD*>(data));
    return type == REG_SZ ? std::string(data) : "";
}

std::string CurrentVersionValue(const char* name) {
    return MachineValue("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", name);
}

// The name the user knows: Windows 11 keeps "Windows 10" in its
// ProductName, and only its build tells it apart (22000 and later).
std::string ProductName(const OSVERSIONINFOEXW& version) {
    std::string product = CurrentVersionValue("ProductName");
    const bool workstation = version.wProductType == 0 || version.wProductType == VER_NT_WORKSTATION;
    if (workstation && version.dwMajorVersion == 10 && version.dwBuildNumber >= 22000 &&
        product.compare(0, 10, "Windows 10") == 0)
        product.replace(0, 10, "Windows 11");
    return product.empty() ? "(not reported)" : product;
}

// The system's own dots per inch: the runner asks for them unscaled first
// (Vista and later scale a program that does not).
std::string DisplayScale() {
    if (auto aware = Lookup<BOOL(WINAPI*)()>("user32.dll", "SetProcessDPIAware")) aware();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return std::to_string(dpi * 100 / 96) + "% (" + std::to_string(dpi) + " dpi)";
}

// Visual styles (XP and later, always on from 8), or the classic look;
// and high contrast, which replaces either.
std::string Theme() {
    auto active = Lookup<BOOL(WINAPI*)()>("uxtheme.dll", "IsThemeActive");
    std::string theme = active && active() ? "styled (visual styles on)" : "classic";
    HIGHCONTRASTA contrast = {sizeof contrast, 0, nullptr};
    if (SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) && (contrast.dwFlags & HCF_HIGHCONTRASTON))
        theme += ", high contrast on";
    return theme;
}

// Windows 11's Smart App Control, as Microsoft's "Test your app with Smart
// App Control" gives its registry value: 0 off, 1 on, 2 evaluating.
std::string SmartAppControl() {
    const std::string state = MachineValue("SYSTEM\\CurrentControlSet\\Control\\CI\\Policy", "VerifiedAndReputablePolicyState");
    if (state == "0") return "off";
    if (state == "1") return "ON (it blocks unsigned programs: see TESTING.txt)";
    if (state == "2") return "evaluating (blocks nothing)";
    return state.empty() ? "not on this Windows" : "reported as " + state;
}

const char* Architecture() {
    SYSTEM_INFO system = {};
    auto native = Lookup<void(WINAPI*)(SYSTEM_INFO*)>("kernel32.dll", "GetNativeSystemInfo");
    if (native) native(&system);
    else GetSystemInfo(&system);
    switch (system.wProcessorArchitecture) {
    case PROCESSOR_ARCHITECTURE_AMD64: return "x64";
    case PROCESSOR_ARCHITECTURE_ARM64: return "ARM64";
    case PROCESSOR_ARCHITECTURE_INTEL: return "x86";
    default: return "other";
    }
}

bool UnderWow64() {
    auto isWow64 = Lookup<BOOL(WINAPI*)(HANDLE, BOOL*)>("kernel32.dll", "IsWow64Process");
    BOOL wow64 = FALSE;
    return isWow64 && isWow64(GetCurrentProcess(), &wow64) && wow64;
}

}  // namespace

std::string SystemReport() {
    OSVERSIONINFOEXW version = TrueVersion();
    std::string build = std::to_string(version.dwBuildNumber);
    if (std::string revision = CurrentVersionValue("UBR"); !revision.empty()) build += "." + revision;
    std::string edition = CurrentVersionValue("EditionID"), release = CurrentVersionValue("DisplayVersion");
    SYSTEMTIME now;
    GetLocalTime(&now);
    char date[32];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u %02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute);
    std::string report = "Windows: " + std::to_string(version.dwMajorVersion) + "." +
                         std::to_string(version.dwMinorVersion) + ", build " + build;
    if (!release.empty()) report += " (" + release + ")";
    report += "\r\nProduct: " + ProductName(version);
    report += "\r\nEdition: " + (edition.empty() ? std::string("(not reported)") : edition);
    report += std::string("\r\nArchitecture: ") + Architecture() + (UnderWow64() ? ", this kit under WOW64" : "");
    report += "\r\nANSI code page of the runner: " + std::to_string(GetACP()) + " (the system's: " +
              MachineValue("SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage", "ACP") + ")";
    report += "\r\nDisplay scale: " + DisplayScale();
    report += "\r\nTheme: " + Theme();
    report += "\r\nSmart App Control: " + SmartAppControl();
    report += std::string("\r\nDate: ") + date + "\r\n";
    if (RunningOnWine()) report += "Wine: yes, not Windows itself\r\n";
    return report;
}
