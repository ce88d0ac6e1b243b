/*
 * Carries out file reading, writing, moving and deleting through the Win32 ANSI calls, reporting
 * most failures as system error codes with 0 for success. The opening methods share one template
 * that creates a stream object, opens the file and hands the handle over to the stream. The
 * reading methods are written once as a template and instantiated here for both port types.
 */
#include "platform/win32/Win32Ports.h"

#include <windows.h>

#include "base/Exception.h"
#include "base/win32/Handles.h"

namespace {

class Win32Source : public ByteSource {
public:
    FileHandle& File() { return file_; }

    BytesRead Read(char* buffer, std::size_t capacity) override {
        DWORD count = 0;
        // ReadFile takes a 32-bit count, so a larger capacity is cut to MAXDWORD and the caller
        // must go by the returned count.
        DWORD wanted = capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity);
        if (!ReadFile(file_.get(), buffer, wanted, &count, nullptr)) return {0, LastErrorCode()};
        // With a nonzero capacity, a count of 0 and no error means the end of the file.
        return {count, 0};
    }

private:
    FileHandle file_;
};

class Win32Sink : public ByteSink {
public:
    FileHandle& File() { return file_; }

    int Write(std::string_view bytes) override {
        // Whatever one call leaves unwritten is offered again; an empty view succeeds without a
        // call.
        while (!bytes.empty()) {
            DWORD wanted = bytes.size() > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes.size());
            DWORD written = 0;
            if (!WriteFile(file_.get(), bytes.data(), wanted, &written, nullptr)) return LastErrorCode();
            // A write that stops short without a reason means the disk is full.
            if (written == 0) return ErrorDiskFull;
            bytes.remove_prefix(written);
        }
        return 0;
    }

    int Flush() override { return FlushFileBuffers(file_.get()) ? 0 : LastErrorCode(); }

    // An explicit close can return its error, which a destructor could not.
    int Close() override { return CloseOwned(file_) ? 0 : LastErrorCode(); }

private:
    FileHandle file_;
};

// The stream is made first, so no allocation can fail with the file open and no owner.
template <typename Stream, typename Result>
Result OpenFile(const std::string& path, DWORD access, DWORD disposition) {
    auto stream = std::make_unique<Stream>();
    // FILE_SHARE_READ only: a reader shuts out writers, a writer other writers.
    HANDLE handle = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {nullptr, LastErrorCode()};
    stream->File().reset(handle);
    return {std::move(stream), 0};
}

// True when the time, converted to local time, fits the DOS format, whose years run from 1980 to
// 2107.
bool IsDosDateTime(const FILETIME& utc) {
    FILETIME local;
    SYSTEMTIME time;
    WORD dosDate, dosTime;
    // FileTimeToDosDateTime wraps years after 2107 on some systems instead of failing.
    return FileTimeToLocalFileTime(&utc, &local) && FileTimeToSystemTime(&local, &time) &&
           IsDosDateTimeYear(time.wYear) && FileTimeToDosDateTime(&local, &dosDate, &dosTime);
}

}  // namespace

template <typename Port>
bool Win32Reading<Port>::FileExists(const std::string& path) {
    // FindFirstFileA would treat the name as a pattern and answer for some other file.
    if (HasWildcard(path)) return false;
    WIN32_FIND_DATAA entry;
    if (!FindHandle(Opened(::FindFirstFileA(path.c_str(), &entry)))) return false;
    // A directory, or a file dated outside the DOS range, counts as absent.
    return !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsDosDateTime(entry.ftLastWriteTime);
}

template <typename Port>
OpenedSource Win32Reading<Port>::OpenForReading(const std::string& path) {
    return OpenFile<Win32Source, OpenedSource>(path, GENERIC_READ, OPEN_EXISTING);
}

OpenedSink Win32FileSystem::CreateNew(const std::string& path) {
    return OpenFile<Win32Sink, OpenedSink>(path, GENERIC_WRITE, CREATE_NEW);
}

// Unlike FileExists, this accepts directories and patterns, giving the first match for a pattern.
template <typename Port>
FoundEntry Win32Reading<Port>::FindEntry(const std::string& path) {
    WIN32_FIND_DATAA entry;
    if (!FindHandle(Opened(::FindFirstFileA(path.c_str(), &entry)))) return {std::nullopt, LastErrorCode()};
    // The high half is widened before the shift, or its bits would be lost: high 1 and low 5 give
    // 4294967301.
    return {FindData{entry.dwFileAttributes, entry.cFileName, std::uint64_t(entry.nFileSizeHigh) << 32 | entry.nFileSizeLow}, 0};
}

template <typename Port>
std::uint32_t Win32Reading<Port>::GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) {
    return ::GetShortPathNameA(path.c_str(), buffer, size);
}

// The template bodies are visible only in this source, so both instantiations must be made here
// for others to link.
template class Win32Reading<FileReader>;
template class Win32Reading<FileSystem>;

// OPEN_EXISTING neither creates nor truncates, so the test leaves the contents as they were.
int Win32FileSystem::TestWritable(const std::string& path) {
    FileHandle file(Opened(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (file) return 0;
    int error = LastErrorCode();
    // A file that is not there yet counts as writable, but a missing folder is a different code
    // and is returned.
    return error == ERROR_FILE_NOT_FOUND ? 0 : error;
}

int Win32FileSystem::MoveReplacing(const std::string& from, const std::string& to) {
    // Write-through delays the return until the move has reached the disk. Copying is not enabled,
    // so a move to another volume fails.
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : LastErrorCode();
}

int Win32FileSystem::MoveFileA(const std::string& from, const std::string& to) {
    // Without the replace flag, an existing target makes this fail.
    return ::MoveFileA(from.c_str(), to.c_str()) ? 0 : LastErrorCode();
}

int Win32FileSystem::DeleteFileA(const std::string& path) {
    return ::DeleteFileA(path.c_str()) ? 0 : LastErrorCode();
}

void Win32FileSystem::Pause(std::uint32_t milliseconds) { Sleep(milliseconds); }
