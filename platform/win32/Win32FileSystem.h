#pragma once
// The file system port over the Win32 "A" calls.

#include "platform/FileSystem.h"

class Win32FileSystem : public FileSystem {
public:
    bool FileExists(const std::string& path) override;
    std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override;
    std::unique_ptr<ByteSink> CreateForWriting(const std::string& path) override;
    void TestWritable(const std::string& path) override;
    void MoveReplacing(const std::string& from, const std::string& to) override;
    void MoveFileA(const std::string& from, const std::string& to) override;
    int DeleteFileA(const std::string& path) override;
    std::optional<FindData> FindFirstFileA(const std::string& path) override;
    std::uint32_t GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) override;
};
