#pragma once
// Answers that a test sets.

#include <optional>
#include <string>

#include "platform/Ports.h"

class FakeSystemInfo : public SystemInfo {
public:
    std::string WindowsDirectory = "C:\\WINDOWS";
    std::string SystemDirectory = "C:\\WINDOWS\\SYSTEM32";
    std::string ModuleFileName = "C:\\Shufflo\\Shufflo.exe";
    // A path the code page cannot represent: TrueProgramPath gives it, not Representable.
    std::optional<std::string> UnrepresentableModuleFileName;
    // GetModuleFileNameW fails with this code: TrueProgramPath gives the ANSI path as Unknown.
    std::optional<int> TrueNameError;
    std::uint32_t PlatformId = PlatformWin32Nt;
    bool Wow64 = false;
    bool VersionFails = false;
    SystemTime Now = {2026, 12, 2, 15, 9, 30, 0, 0};
    std::uint32_t CodePage = 932;

    std::string GetWindowsDirectoryA(std::uint32_t bufferSize) override;
    std::string GetSystemDirectoryA(std::uint32_t bufferSize) override;
    bool GetVersionExA(OsVersionInfo* info) override;
    std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t size) override;
    AnsiName TrueProgramPath() override {
        if (TrueNameError) return UnknownName(ModuleFileName, *TrueNameError);
        return UnrepresentableModuleFileName ? AnsiName{*UnrepresentableModuleFileName, false} : AnsiName{ModuleFileName, true};
    }
    bool IsWow64() override { return Wow64; }
    SystemTime GetSystemTime() override { return Now; }
    void CharUpperBuffA(char* text, std::uint32_t length) override;
    std::uint32_t AnsiCodePage() override { return CodePage; }
};
