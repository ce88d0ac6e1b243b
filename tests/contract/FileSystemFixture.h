#pragma once
// What the file system contract needs of an implementation: the file
// system itself and a way to lay out files and folders for a case.

#include <memory>
#include <string>
#include <string_view>

#include "platform/Ports.h"
#include "platform/fake/FakeFileSystem.h"

class FileSystemFixture {
public:
    virtual ~FileSystemFixture() = default;
    virtual FileSystem& Files() = 0;
    // An empty folder of the case's own, ending in "\".
    virtual std::string Folder() = 0;
    virtual void MakeFolder(const std::string& path) = 0;
    virtual void MakeFile(const std::string& path, std::string_view content, LocalStamp stamp = {}) = 0;
    virtual void MakeReadOnly(const std::string& path) = 0;
};

using FileSystemFixtureFactory = std::unique_ptr<FileSystemFixture> (*)();
