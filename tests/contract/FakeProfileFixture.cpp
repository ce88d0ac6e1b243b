// The profile contract against the fake, over the fake file system.

#include "Fixtures.h"
#include "ProfileContract.h"
#include "platform/fake/FakeProfileFile.h"

namespace {

class FakeProfileFixture : public ProfileFixture {
public:
    // FakeProfileFile needs the fake itself, not just the port, hence the cast; it throws
    // std::bad_cast if the fixture held another file system.
    FakeProfileFixture()
        : files_(MakeFakeFileSystemFixture()), profile_(dynamic_cast<FakeFileSystem&>(files_->Files())) {}

    ProfileFile& Profile() override { return profile_; }
    FileSystemFixture& Files() override { return *files_; }

private:
    // Built first and destroyed last, as profile_ is made from the file system inside it.
    std::unique_ptr<FileSystemFixture> files_;
    FakeProfileFile profile_;
};

std::unique_ptr<ProfileFixture> MakeFakeProfileFixture() { return std::make_unique<FakeProfileFixture>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Fake, ProfileContract, testing::Values(&MakeFakeProfileFixture));
