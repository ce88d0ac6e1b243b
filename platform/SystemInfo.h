#pragma once
// Port: what the system tells about itself, and its ANSI upper-casing.

#include <cstdint>
#include <cstring>
#include <string>

#include "base/AnsiName.h"

// OSVERSIONINFOA, field for field.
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

// SYSTEMTIME, field for field.
struct SystemTime {
    std::uint16_t Year, Month, DayOfWeek, Day, Hour, Minute, Second, Milliseconds;
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    // GetWindowsDirectoryA / GetSystemDirectoryA into a buffer of bufferSize
    // bytes: the directory, or empty when it did not fit with its NUL or the
    // call failed.
    virtual std::string GetWindowsDirectoryA(std::uint32_t bufferSize) = 0;
    virtual std::string GetSystemDirectoryA(std::uint32_t bufferSize) = 0;

    // GetVersionExA: fills the record whose Size the caller set; false on failure.
    virtual bool GetVersionExA(OsVersionInfo* info) = 0;

    // GetModuleFileNameA(NULL, ...): the running program's full path; the
    // length copied, size when it was cut.
    virtual std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t size) = 0;

    // The running program's path as the system holds it: on the Windows NT
    // family from GetModuleFileNameW, so that Exact tells whether the path
    // GetModuleFileNameA gives is the true one; on the Windows 95 family,
    // which has no such call and no other names, the ANSI path.
    virtual AnsiName TrueProgramPath() = 0;

    // IsWow64Process(GetCurrentProcess()), looked up at run time: true for a
    // 32-bit program on 64-bit Windows, whose view of the system folder is
    // redirected to SysWOW64; false where the call is missing or fails.
    virtual bool IsWow64() = 0;

    // GetSystemTime: the clock in UTC.
    virtual SystemTime GetSystemTime() = 0;

    // CharUpperBuffA: upper-cases length bytes in place, in the ANSI code page.
    virtual void CharUpperBuffA(char* text, std::uint32_t length) = 0;
};
