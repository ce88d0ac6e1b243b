// The profile contract against the real Win32 calls, on files in a folder
// of the system's temporary folder.

#include "Fixtures.h"
#include "ProfileContract.h"
#include "platform/win32/Win32Ports.h"

namespace {

class Win32ProfileFixture : public ProfileFixture {
public:
    Win32ProfileFixture() : files_(MakeWin32FileSystemFixture()) {}

    ProfileFile& Profile() override { return profile_; }
    FileSystemFixture& Files() override { return *files_; }

private:
    std::unique_ptr<FileSystemFixture> files_;
    Win32ProfileFile profile_;
};

std::unique_ptr<ProfileFixture> MakeWin32ProfileFixture() { return std::make_unique<Win32ProfileFixture>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Win32, ProfileContract, testing::Values(&MakeWin32ProfileFixture));
