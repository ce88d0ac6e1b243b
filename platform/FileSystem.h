#pragma once
// Port: the files the programs read and write. Every call that can fail
// gives back the system's error code (GetLastError's; 0 for success) rather than throwing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/ByteStreams.h"

// What FindFirstFileA tells of the entry it found.
struct FindData {
    std::uint32_t Attributes = 0;
    std::string FileName;         // cFileName: the entry's own spelling
    std::uint64_t Size = 0;       // nFileSizeHigh and nFileSizeLow
    std::uint64_t LastWrite = 0;  // ftLastWriteTime: later times are larger
};

inline constexpr std::uint32_t FileAttributeDirectory = 0x10;

// System error codes that callers of the port tell apart.
inline constexpr int ErrorFileNotFound = 2;
inline constexpr int ErrorAlreadyExists = 183;
inline constexpr int ErrorCallNotImplemented = 120;  // a call the Windows 95 family has only as a stub

// What opening a file gives: the open file, or none and the system's code.
struct OpenedSource {
    std::unique_ptr<ByteSource> File;
    int Error = 0;
};
struct OpenedSink {
    std::unique_ptr<ByteSink> File;
    int Error = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // True when path names a directory entry that is not a folder and whose
    // last-write time, in local time, is an MS-DOS date and time.
    virtual bool FileExists(const std::string& path) = 0;

    // Opens an existing file for reading, allowing others only to read it too.
    virtual OpenedSource OpenForReading(const std::string& path) = 0;

    // Creates the file anew, replacing one of that name, allowing others only to read it.
    virtual OpenedSink CreateForWriting(const std::string& path) = 0;

    // FindFirstFileA, then FindClose: what the lookup of path finds first,
    // "*" and "?" acting as wildcards; nullopt when nothing matches. Unlike
    // FileExists, a folder or a file of any date counts.
    virtual std::optional<FindData> FindFirstFileA(const std::string& path) = 0;

    // Opens an existing file for writing, as a writer would, and closes it
    // again at once, changing nothing: the code where a writer could not open
    // it (another program reads it, it is read-only); no file is no error.
    virtual int TestWritable(const std::string& path) = 0;
    // MoveFileExA, replacing and writing through: puts the file from in the
    // place of the file to in one step. The Windows 95 family has the call
    // only as a stub: always ErrorCallNotImplemented there.
    virtual int MoveReplacing(const std::string& from, const std::string& to) = 0;
    // MoveFileA: gives the file from the name to, which must not exist yet.
    virtual int MoveFileA(const std::string& from, const std::string& to) = 0;
    // DeleteFileA: 2 when there is no file, 5 when a folder stands there.
    virtual int DeleteFileA(const std::string& path) = 0;

    // GetShortPathNameA: the length of the short form copied to buffer, the
    // size it needs (NUL included) when buffer is too small, 0 on failure.
    virtual std::uint32_t GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) = 0;
};

// What FindFirstFileA finds at path when it is a file, whatever its date
// (unlike FileExists); nullopt for nothing or a folder.
inline std::optional<FindData> FileEntryAt(FileSystem& files, const std::string& path) {
    std::optional<FindData> found = files.FindFirstFileA(path);
    if (found && (found->Attributes & FileAttributeDirectory)) return std::nullopt;
    return found;
}

// MS-DOS dates count years from 1980 in seven bits.
constexpr bool IsDosDateTimeYear(int year) { return year >= 1980 && year <= 2107; }

// "*" and "?" are wildcards to the system, never part of a file's name, so a
// path holding one names no file. The "\\?\" prefix of long paths is no wildcard.
constexpr bool HasWildcard(std::string_view path) {
    if (path.substr(0, 4) == "\\\\?\\") path.remove_prefix(4);
    return path.find_first_of("*?") != std::string_view::npos;
}
