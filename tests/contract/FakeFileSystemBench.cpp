// The file system contract against the in-memory fake.

#include <gtest/gtest.h>

#include "Benches.h"
#include "FileSystemContract.h"

namespace {

// The contract stages entries with the Make calls and acts through Files; both reach the same
// files_, so what is staged is visible at once.
class FakeFileSystemBench : public FileSystemBench {
public:
    FakeFileSystemBench() { files_.AddFolder("C:\\case"); }

    FileSystem& Files() override { return files_; }
    // Ends in a separator because names are appended directly, and must match the folder the
    // constructor adds.
    std::string Folder() override { return "C:\\case\\"; }
    void MakeFolder(const std::string& path) override { files_.AddFolder(path); }
    void MakeFile(const std::string& path, std::string_view content, LocalStamp stamp) override {
        files_.AddFile(path, std::string(content), stamp);
    }

private:
    FakeFileSystem files_;
};

}  // namespace

std::unique_ptr<FileSystemBench> MakeFakeFileSystemBench() { return std::make_unique<FakeFileSystemBench>(); }

INSTANTIATE_TEST_SUITE_P(Fake, FileSystemContract, testing::Values(&MakeFakeFileSystemBench));
