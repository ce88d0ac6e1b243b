#pragma once
// The system information port over the Win32 "A" calls.

#include "platform/SystemInfo.h"

class Win32SystemInfo : public SystemInfo {
public:
    std::uint32_t GetWindowsDirectory(char* buffer, std::uint32_t size) override;
    std::uint32_t GetSystemDirectory(char* buffer, std::uint32_t size) override;
    bool GetVersionEx(OsVersionInfo* info) override;
    std::uint32_t GetModuleFileName(char* buffer, std::uint32_t size) override;
    SystemTime GetSystemTime() override;
    void CharUpperBuff(char* text, std::uint32_t length) override;
};
