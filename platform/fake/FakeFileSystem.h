#pragma once
// In-memory files and folders that behave as Windows does for the calls the
// programs make: names compare without regard to case, a writer shuts out
// readers and readers shut out a writer, errors carry the system's codes.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

// A last-write time as the local clock shows it.
struct LocalStamp {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

class FakeFileSystem : public FileSystem {
public:
    // Both make the folders above path that are missing.
    void AddFolder(const std::string& path);
    void AddFile(const std::string& path, std::string content, LocalStamp stamp = {});
    // The content of a file; nullopt when there is none of that name.
    std::optional<std::string> Content(const std::string& path) const;

    // The next open of path, for reading or writing, fails with code.
    void FailNextOpen(const std::string& path, int code);
    // Reads of files opened from now on return at most this many bytes per call.
    void SetReadChunk(std::size_t bytes) { readChunk_ = bytes; }

    bool FileExists(const std::string& path) override;
    std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override;
    std::unique_ptr<ByteSink> CreateForWriting(const std::string& path) override;

    struct Entry {
        bool Folder = false;
        std::string Content;
        LocalStamp Stamp;
        int Readers = 0;
        bool Writing = false;
    };

private:
    void AddParents(const std::string& path);
    Entry* Find(const std::string& path);
    bool ParentExists(const std::string& path) const;
    void ThrowOnInjectedFailure(const std::string& key);

    std::map<std::string, std::shared_ptr<Entry>> entries_;  // by upper-cased path
    std::map<std::string, int> failures_;
    std::size_t readChunk_ = 64 * 1024;
};
