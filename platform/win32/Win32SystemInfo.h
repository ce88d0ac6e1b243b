#pragma once
// The system information port over the Win32 "A" calls.

#include "platform/SystemInfo.h"

class Win32SystemInfo : public SystemInfo {
public:
    std::uint32_t GetWindowsDirectoryA(char* buffer, std::uint32_t size) override;
    std::uint32_t GetSystemDirectoryA(char* buffer, std::uint32_t size) override;
    bool GetVersionExA(OsVersionInfo* info) override;
    std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t size) override;
    SystemTime GetSystemTime() override;
    void CharUpperBuffA(char* text, std::uint32_t length) override;
};
