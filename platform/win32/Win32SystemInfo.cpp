#include "platform/win32/Win32SystemInfo.h"

#include <windows.h>

static_assert(sizeof(OsVersionInfo) == sizeof(OSVERSIONINFOA), "the port's record is the system's");
static_assert(sizeof(SystemTime) == sizeof(SYSTEMTIME), "the port's time is the system's");

std::uint32_t Win32SystemInfo::GetWindowsDirectory(char* buffer, std::uint32_t size) {
    return GetWindowsDirectoryA(buffer, size);
}

std::uint32_t Win32SystemInfo::GetSystemDirectory(char* buffer, std::uint32_t size) {
    return GetSystemDirectoryA(buffer, size);
}

bool Win32SystemInfo::GetVersionEx(OsVersionInfo* info) {
    return GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(info)) != FALSE;
}

std::uint32_t Win32SystemInfo::GetModuleFileName(char* buffer, std::uint32_t size) {
    return GetModuleFileNameA(nullptr, buffer, size);
}

SystemTime Win32SystemInfo::GetSystemTime() {
    SYSTEMTIME now;
    ::GetSystemTime(&now);
    return {now.wYear, now.wMonth, now.wDayOfWeek, now.wDay, now.wHour, now.wMinute, now.wSecond,
            now.wMilliseconds};
}

void Win32SystemInfo::CharUpperBuff(char* text, std::uint32_t length) { CharUpperBuffA(text, length); }
