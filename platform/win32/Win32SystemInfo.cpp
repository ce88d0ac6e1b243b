#include "platform/win32/Win32SystemInfo.h"

#include <windows.h>

static_assert(sizeof(OsVersionInfo) == sizeof(OSVERSIONINFOA), "the port's record is the system's");
static_assert(sizeof(SystemTime) == sizeof(SYSTEMTIME), "the port's time is the system's");

std::uint32_t Win32SystemInfo::GetWindowsDirectoryA(char* buffer, std::uint32_t size) {
    return ::GetWindowsDirectoryA(buffer, size);
}

std::uint32_t Win32SystemInfo::GetSystemDirectoryA(char* buffer, std::uint32_t size) {
    return ::GetSystemDirectoryA(buffer, size);
}

bool Win32SystemInfo::GetVersionExA(OsVersionInfo* info) {
    return ::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(info)) != FALSE;
}

std::uint32_t Win32SystemInfo::GetModuleFileNameA(char* buffer, std::uint32_t size) {
    return ::GetModuleFileNameA(nullptr, buffer, size);
}

SystemTime Win32SystemInfo::GetSystemTime() {
    SYSTEMTIME now;
    ::GetSystemTime(&now);
    return {now.wYear, now.wMonth, now.wDayOfWeek, now.wDay, now.wHour, now.wMinute, now.wSecond,
            now.wMilliseconds};
}

void Win32SystemInfo::CharUpperBuffA(char* text, std::uint32_t length) { ::CharUpperBuffA(text, length); }
