/*
 * Declares the classes that reach Windows for message boxes, files, INI settings, the registry,
 * the shell, shortcuts and system facts. Each derives from a port class, so callers can work with
 * the port and be given another implementation. The reading calls sit in a template over the port
 * type, which lets the read-only class and the full one share one body without the first gaining
 * the writing methods.
 */
#pragma once
// The ports over the Win32 "A" calls, one class each; the programs' WinMain
// makes them, the contract tests hold them to the fakes.

#include "platform/Ports.h"

class Win32ErrorBox : public ErrorBox {
public:
    void Show(const std::string& caption, const std::string& text) override;
    void ShowUtf16(const char16_t* caption, const char16_t* text) override;
};

// The reading calls, for either kind of file port.
template <typename Port>
class Win32Reading : public Port {
public:
    // A directory or a name with wildcards gives false.
    bool FileExists(const std::string& path) override;
    OpenedSource OpenForReading(const std::string& path) override;
    FoundEntry FindEntry(const std::string& path) override;
    std::uint32_t GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) override;
};

// The changer's: none of the writing calls is linked into it.
class Win32FileReader final : public Win32Reading<FileReader> {};

class Win32FileSystem final : public Win32Reading<FileSystem> {
public:
    // Fails if the file already exists, so it cannot overwrite one.
    OpenedSink CreateNew(const std::string& path) override;
    // Gives 0 when the file can be opened for writing or does not exist, otherwise the error code.
    int TestWritable(const std::string& path) override;
    int MoveReplacing(const std::string& from, const std::string& to) override;
    int MoveFileA(const std::string& from, const std::string& to) override;
    int DeleteFileA(const std::string& path) override;
    void Pause(std::uint32_t milliseconds) override;
};

class Win32ProfileFile : public ProfileFile {
public:
    std::uint32_t GetString(const std::string& section, const std::string& key, const std::string& fallback,
                            char* buffer, std::uint32_t size, const std::string& file) override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& file) override;
};

class Win32Registry : public Registry {
public:
    // Opens existing keys only; the result holds a key object only when its code is ErrorSuccess.
    OpenedKey OpenCurrentUserKey(const std::string& path, RegAccess access) override;
};

class Win32Shell : public Shell {
public:
    ShellResult PlaySoundFile(const std::string& path) override;
    ShellResult OpenFile(std::uintptr_t ownerWindow, const std::string& file) override;
};

class Win32ShellLinks : public ShellLinks {
public:
    // Empty when the shell gives no ANSI path for the folder.
    std::optional<AnsiName> StartupFolder() override;
    // The link keeps its own COM initialisation for life, so destroy it on the thread that created
    // it.
    CreatedLink CreateLink() override;
    std::string SystemMessage(std::int32_t result) override;
};

class Win32SystemInfo : public SystemInfo {
public:
    std::string GetWindowsDirectoryA(std::uint32_t bufferSize) override;
    std::string GetSystemDirectoryA(std::uint32_t bufferSize) override;
    bool GetVersionExA(OsVersionInfo* info) override;
    std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t size) override;
    AnsiName TrueProgramPath() override;
    bool IsWow64() override;
    std::uint32_t AnsiCodePage() override;
    SystemTime GetSystemTime() override;
    void CharUpperBuffA(char* text, std::uint32_t length) override;
};
