/*
 * Declares the Win32 implementation of the file system port. The class has no data members: an
 * open file lives in the stream object that an opening call returns. Methods that return int give
 * 0 for success and an error code otherwise.
 */
#pragma once
// The file system port over the Win32 "A" calls.

#include "platform/FileSystem.h"

class Win32FileSystem : public FileSystem {
public:
    bool FileExists(const std::string& path) override;
    OpenedSource OpenForReading(const std::string& path) override;
    OpenedSink CreateForWriting(const std::string& path) override;
    int TestWritable(const std::string& path) override;
    int MoveReplacing(const std::string& from, const std::string& to) override;
    int MoveFileA(const std::string& from, const std::string& to) override;
    int DeleteFileA(const std::string& path) override;
    std::optional<FindData> FindFirstFileA(const std::string& path) override;
    std::uint32_t GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) override;
};
