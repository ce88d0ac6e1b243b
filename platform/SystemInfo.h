#pragma once
// Port: system information and ANSI upper-casing.

#include <cstdint>
#include <cstring>
#include <string>

#include "base/AnsiName.h"

// Same layout as OSVERSIONINFOA.
struct OsVersionInfo {
    std::uint32_t Size;
    std::uint32_t MajorVersion;
    std::uint32_t MinorVersion;
    std::uint32_t BuildNumber;
    std::uint32_t PlatformId;
    char CsdVersion[128];
};
static_assert(sizeof(OsVersionInfo) == 148, "the record the system fills");

inline constexpr std::uint32_t PlatformWin32Windows = 1;  // the Windows 95 family
inline constexpr std::uint32_t PlatformWin32Nt = 2;       // the Windows NT family

// Same layout as SYSTEMTIME.
struct SystemTime {
    std::uint16_t Year, Month, DayOfWeek, Day, Hour, Minute, Second, Milliseconds;
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // Empty when the call fails or the path with its NUL exceeds bufferSize.
    virtual std::string GetWindowsDirectoryA(std::uint32_t bufferSize) = 0;
    virtual std::string GetSystemDirectoryA(std::uint32_t bufferSize) = 0;

    virtual bool GetVersionExA(OsVersionInfo* info) = 0;

    // GetModuleFileNameA(NULL, ...): returns size when the path was cut.
    virtual std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t size) = 0;

    // On the NT family from GetModuleFileNameW, so Representable tells whether the
    // GetModuleFileNameA path is usable; on the 95 family the ANSI path.
    virtual AnsiName TrueProgramPath() = 0;

    // IsWow64Process(GetCurrentProcess()); false where the call is missing or fails.
    virtual bool IsWow64() = 0;

    virtual SystemTime GetSystemTime() = 0;

    virtual void CharUpperBuffA(char* text, std::uint32_t length) = 0;

    // GetACP: the code page of every "A" call's text.
    virtual std::uint32_t AnsiCodePage() = 0;
};
