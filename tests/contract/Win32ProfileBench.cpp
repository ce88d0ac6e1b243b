// The profile contract against the real Win32 calls, on files in a folder
// of the system's temporary folder.

#include "Benches.h"
#include "ProfileContract.h"
#include "platform/win32/Win32ProfileFile.h"

namespace {

class Win32ProfileBench : public ProfileBench {
public:
    Win32ProfileBench() : files_(MakeWin32FileSystemBench()) {}

    ProfileFile& Profile() override { return profile_; }
    FileSystemBench& Files() override { return *files_; }

private:
    std::unique_ptr<FileSystemBench> files_;
    Win32ProfileFile profile_;
};

std::unique_ptr<ProfileBench> MakeWin32Bench() { return std::make_unique<Win32ProfileBench>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Win32, ProfileContract, testing::Values(&MakeWin32Bench));
