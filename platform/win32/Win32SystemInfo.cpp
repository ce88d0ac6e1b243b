#include "platform/win32/Win32Ports.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "base/win32/SystemFunctions.h"
#include "base/win32/TrueNames.h"

static_assert(sizeof(OsVersionInfo) == sizeof(OSVERSIONINFOA), "the port's record is the system's");
static_assert(sizeof(SystemTime) == sizeof(SYSTEMTIME), "the port's time is the system's");

namespace {

std::string Directory(UINT(WINAPI* get)(LPSTR, UINT), std::uint32_t bufferSize) {
    std::vector<char> buffer(bufferSize + 1, '\0');
    UINT length = get(buffer.data(), bufferSize);
    return length > 0 && length < bufferSize ? std::string(buffer.data(), length) : std::string();
}

std::string AnsiProgramPath() {
    std::vector<char> buffer(32768);
    return std::string(buffer.data(), ::GetModuleFileNameA(nullptr, buffer.data(), 32768));
}

}  // namespace

std::string Win32SystemInfo::GetWindowsDirectoryA(std::uint32_t bufferSize) {
    return Directory(::GetWindowsDirectoryA, bufferSize);
}

std::string Win32SystemInfo::GetSystemDirectoryA(std::uint32_t bufferSize) {
    return Directory(::GetSystemDirectoryA, bufferSize);
}

// The answer asked once at start, which every other part of the program reads too.
bool Win32SystemInfo::GetVersionExA(OsVersionInfo* info) {
    static_assert(sizeof *info == sizeof(OSVERSIONINFOA), "the same layout");
    const OSVERSIONINFOA& reported = ThisWindows().Reported;
    // As the call itself: a record not sized as this one is refused.
    if (info->Size != sizeof reported || reported.dwOSVersionInfoSize == 0) return false;
    std::memcpy(info, &reported, sizeof reported);
    return true;
}

std::uint32_t Win32SystemInfo::GetModuleFileNameA(char* buffer, std::uint32_t size) {
    return ::GetModuleFileNameA(nullptr, buffer, size);
}

AnsiName Win32SystemInfo::TrueProgramPath() {
    if (!ThisWindows().TrueNames) return {AnsiProgramPath()};
    auto* getWide = system_function::GetModuleFileNameW.Get();  // non-null: the facts found it
    for (std::vector<wchar_t> buffer(MAX_PATH + 1);; buffer.resize(buffer.size() * 2)) {
        DWORD length = getWide(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0 || (length >= buffer.size() && buffer.size() >= 32768)) {
            // Nothing to check the ANSI path against.
            int error = static_cast<int>(GetLastError());
            return UnknownName(AnsiProgramPath(), error);
        }
        if (length < buffer.size()) return ToAnsiName(std::wstring_view(buffer.data(), length));
    }
}

std::uint32_t Win32SystemInfo::AnsiCodePage() { return GetACP(); }

bool Win32SystemInfo::IsWow64() {
    auto* isWow64 = system_function::IsWow64Process.Get();
    BOOL wow64 = FALSE;
    return isWow64 && isWow64(GetCurrentProcess(), &wow64) && wow64;
}

SystemTime Win32SystemInfo::GetSystemTime() {
    SYSTEMTIME now;
    ::GetSystemTime(&now);
    return {now.wYear, now.wMonth, now.wDayOfWeek, now.wDay, now.wHour, now.wMinute, now.wSecond,
            now.wMilliseconds};
}

void Win32SystemInfo::CharUpperBuffA(char* text, std::uint32_t length) { ::CharUpperBuffA(text, length); }
