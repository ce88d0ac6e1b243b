/*
 * Declares INI string reads and writes over a FakeFileSystem that the object borrows, with a flag
 * a test can raise beforehand.
 */
#pragma once
// The profile functions over INI files in a FakeFileSystem, as Windows handles them.

#include "platform/Ports.h"
#include "platform/fake/FakeFileSystem.h"

class FakeProfileFile : public ProfileFile {
public:
    explicit FakeProfileFile(FakeFileSystem& files) : files_(files) {}

    void FailNextWrite() { failNextWrite_ = true; }

    std::uint32_t GetString(const std::string& section, const std::string& key, const std::string& fallback,
                            char* buffer, std::uint32_t size, const std::string& file) override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& file) override;

private:
    // Kept by reference, so the file system must outlive this object.
    FakeFileSystem& files_;
    bool failNextWrite_ = false;
};
