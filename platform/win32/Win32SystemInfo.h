/*
 * Declares the Windows implementation of the SystemInfo interface. Its members override the
 * interface's virtual methods, so code that holds a SystemInfo can run without naming this class.
 */
#pragma once

#include "platform/SystemInfo.h"

class Win32SystemInfo : public SystemInfo {
public:
    std::string GetWindowsDirectoryA(std::uint32_t bufferSize) override;
    std::string GetSystemDirectoryA(std::uint32_t bufferSize) override;
    bool GetVersionExA(OsVersionInfo* info) override;
    std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t size) override;
    AnsiName TrueProgramPath() override;
    bool IsWow64() override;
    SystemTime GetSystemTime() override;
    void CharUpperBuffA(char* text, std::uint32_t length) override;
};
