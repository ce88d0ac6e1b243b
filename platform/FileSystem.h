#pragma once
// Port: files. A failure comes back as GetLastError's code (0 for success), never thrown.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/ByteStreams.h"

struct FindData {
    std::uint32_t Attributes = 0;
    std::string FileName;         // cFileName: the entry's own spelling
    std::uint64_t Size = 0;       // nFileSizeHigh and nFileSizeLow
    std::uint64_t LastWrite = 0;  // ftLastWriteTime: later times are larger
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
    // Replaces a file of that name; others may only read it meanwhile.
    virtual OpenedSink CreateForWriting(const std::string& path) = 0;
    // The same, but ErrorFileExists when a file or folder of that name is there.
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
