#pragma once
// The ports: the seam between the programs' logic and Windows. Each is an
// interface here, a class over the Win32 "A" calls in win32/Win32Ports.h, and
// an in-memory stand-in in fake/. A port method that mirrors one Win32 call
// keeps the call's name (GetWindowsDirectoryA, MoveFileA); one that stands
// for a few calls or a step of its own is named by what it does (FindEntry,
// TestWritable, MoveReplacing).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/AnsiName.h"
#include "base/ByteStreams.h"

// FileSystem: files. A failure comes back as GetLastError's code (0 for
// success), never thrown.

struct FindData {
    std::uint32_t Attributes = 0;
    std::string FileName;         // cFileName: the entry's own spelling
    std::uint64_t Size = 0;  // nFileSizeHigh and nFileSizeLow
};

inline constexpr std::uint32_t FileAttributeDirectory = 0x10;

inline constexpr int ErrorFileNotFound = 2;
inline constexpr int ErrorFileExists = 80;
inline constexpr int ErrorAlreadyExists = 183;
// ERROR_FILENAME_EXCED_RANGE: the "A" calls take paths of at most MAX_PATH characters.
inline constexpr int ErrorPathTooLong = 206;
inline constexpr int ErrorCallNotImplemented = 120;  // a call the Windows 95 family has only as a stub
// What another program's hold on a file gives: open there (32), or open for
// deleting or being replaced (ERROR_ACCESS_DENIED, which a read-only file
// gives too; named apart from the registry's code of the same number).
inline constexpr int ErrorSharingViolation = 32;
inline constexpr int ErrorFileAccessDenied = 5;

// FindEntry's answer: the entry, or the code of the lookup that found
// none (2 or 3 when nothing is there, ErrorPathTooLong, ...).
struct FoundEntry {
    std::optional<FindData> Entry;
    int Error = 0;
};

struct OpenedSource {
    std::unique_ptr<ByteSource> File;
    int Error = 0;
};
struct OpenedSink {
    std::unique_ptr<ByteSink> File;
    int Error = 0;
};

// What the changer needs: looking and reading, nothing that writes.
class FileReader {
public:
    virtual ~FileReader() = default;

    // Not a folder, and its local last-write time fits an MS-DOS date.
    virtual bool FileExists(const std::string& path) = 0;

    // Others may only read it meanwhile.
    virtual OpenedSource OpenForReading(const std::string& path) = 0;

    // The first entry FindFirstFileA finds, its search closed at once. Unlike
    // FileExists, a folder or a file of any date counts.
    virtual FoundEntry FindEntry(const std::string& path) = 0;

    // The length copied; the size needed (NUL included) when too small; 0 on failure.
    virtual std::uint32_t GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) = 0;
};

// The editor's: reading, and the calls of the safe save.
class FileSystem : public FileReader {
public:
    // A new file, which others may only read meanwhile; ErrorFileExists when a
    // file or folder of that name is there.
    virtual OpenedSink CreateNew(const std::string& path) = 0;

    // Opens for writing and closes at once, changing nothing: the code a writer
    // would meet (file open elsewhere, read-only); no file is no error.
    virtual int TestWritable(const std::string& path) = 0;
    // A stub on the 95 family: always ErrorCallNotImplemented there.
    virtual int MoveReplacing(const std::string& from, const std::string& to) = 0;
    virtual int MoveFileA(const std::string& from, const std::string& to) = 0;
    // 2 when there is no file, 5 when a folder stands there.
    virtual int DeleteFileA(const std::string& path) = 0;

    // A moment for another program to let go of a file before a step is tried again.
    virtual void Pause(std::uint32_t milliseconds) = 0;
};

// A file of any date (unlike FileExists); nullopt for nothing or a folder.
inline std::optional<FindData> FileEntryAt(FileReader& files, const std::string& path) {
    std::optional<FindData> found = files.FindEntry(path).Entry;
    if (found && (found->Attributes & FileAttributeDirectory)) return std::nullopt;
    return found;
}

// Asked after a lookup found nothing: the system refused the path for its length.
inline bool IsPathTooLong(FileReader& files, const std::string& path) {
    return files.FindEntry(path).Error == ErrorPathTooLong;
}

// MS-DOS dates count years from 1980 in seven bits.
constexpr bool IsDosDateTimeYear(int year) { return year >= 1980 && year <= 2107; }

// A path holding "*" or "?" names no file; the "\\?\" prefix is no wildcard.
constexpr bool HasWildcard(std::string_view path) {
    if (path.substr(0, 4) == "\\\\?\\") path.remove_prefix(4);
    return path.find_first_of("*?") != std::string_view::npos;
}

// Registry: HKEY_CURRENT_USER through the four calls the changer makes.
// Results are Win32 error codes.

// The one right a step needs: KEY_QUERY_VALUE to read, KEY_SET_VALUE to write.
enum class RegAccess { Query, SetValue };

inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;

inline constexpr long ErrorSuccess = 0;
inline constexpr long ErrorAccessDenied = 5;

// Closed with RegCloseKey on destruction.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;

    // RegQueryValueExA: with data null, only the type and size; 5 on a key opened to set values.
    virtual long QueryValue(const std::string& name, std::uint32_t* type, char* data, std::uint32_t* size) = 0;

    // RegSetValueExA as REG_SZ, the NUL included; 5 on a key opened to query.
    virtual long SetStringValue(const std::string& name, const std::string& text) = 0;
};

struct OpenedKey {
    std::unique_ptr<RegistryKey> Key;
    long Result = ErrorSuccess;
};

class Registry {
public:
    virtual ~Registry() = default;

    // RegOpenKeyExA: never creates the key.
    virtual OpenedKey OpenCurrentUserKey(const std::string& path, RegAccess access) = 0;
};

// ProfileFile: the private profile calls, for SYSTEM.INI.

class ProfileFile {
public:
    virtual ~ProfileFile() = default;

    // GetPrivateProfileStringA: returns the length copied, at most size - 1.
    virtual std::uint32_t GetString(const std::string& section, const std::string& key,
                                    const std::string& fallback, char* buffer, std::uint32_t size,
                                    const std::string& file) = 0;

    virtual bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                             const std::string& file) = 0;
};

// SystemInfo: system information and ANSI upper-casing.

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

// ErrorBox: the error box that ends a failed changer run.

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // MessageBoxA(NULL, text, caption, MB_OK | MB_ICONERROR | MB_TASKMODAL).
    virtual void Show(const std::string& caption, const std::string& text) = 0;
    // MessageBoxW with the same flags: a text that reads right in any code page.
    virtual void ShowUtf16(const char16_t* caption, const char16_t* text) = 0;
};

// Shell: playing and opening files for the editor's commands.

struct ShellResult {
    bool Done = true;
    const char* MissingDll = nullptr;  // set when the DLL would not load
    int Code = 0;                      // ShellExecuteA's result when 32 or less
};

class Shell {
public:
    virtual ~Shell() = default;

    // sndPlaySoundA(path, 0): synchronous; plays the default sound when the
    // file cannot be played. Gives no reason on failure.
    virtual ShellResult PlaySoundFile(const std::string& path) = 0;

    // ShellExecuteA(owner, "OPEN", file, "", "", SW_SHOWNORMAL).
    virtual ShellResult OpenFile(std::uintptr_t ownerWindow, const std::string& file) = 0;
};

// ShellLinks: shortcut files through the shell's COM objects. Results are HRESULTs.

struct LinkTarget {
    std::string Path;         // as the file stores it
    std::int32_t Result = 0;  // of the first step that failed, else 0
};

class ShellLink {
public:
    virtual ~ShellLink() = default;
    // SetPath, SetWorkingDirectory, IPersistFile::Save(fRemember FALSE): the
    // first failure, else the save's result. A folder at linkPath gives E_ACCESSDENIED.
    virtual std::int32_t Save(const std::string& target, const std::string& workingDirectory,
                              const std::string& linkPath) = 0;
    // IPersistFile::Load, then GetPath with SLGP_RAWPATH.
    virtual LinkTarget Target(const std::string& linkPath) = 0;
};

struct CreatedLink {
    std::unique_ptr<ShellLink> Link;
    std::int32_t Result = 0;
    bool InterfaceMissing = false;     // a QueryInterface failed
    const char* MissingDll = nullptr;  // set when the failure was a DLL that would not load
};

class ShellLinks {
public:
    virtual ~ShellLinks() = default;

    // The current user's Startup folder (CSIDL_STARTUP); nullopt when a step
    // fails. On the NT family SHGetPathFromIDListW also runs, and the result is
    // not Representable when the code page cannot represent the folder's name.
    virtual std::optional<AnsiName> StartupFolder() = 0;

    // CoCreateInstance(CLSID_ShellLink); COM stays initialised while the link lives.
    virtual CreatedLink CreateLink() = 0;

    // FormatMessageA text for result; empty when the system has none.
    virtual std::string SystemMessage(std::int32_t result) = 0;
};
