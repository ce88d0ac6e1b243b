// The profile contract against the fake, over the fake file system.

#include "Benches.h"
#include "ProfileContract.h"
#include "platform/fake/FakeProfileFile.h"

namespace {

class FakeProfileBench : public ProfileBench {
public:
    // The cast holds because the bench made here keeps a FakeFileSystem; any other kind would
    // throw std::bad_cast.
    FakeProfileBench()
        : files_(MakeFakeFileSystemBench()), profile_(dynamic_cast<FakeFileSystem&>(files_->Files())) {}

    ProfileFile& Profile() override { return profile_; }
    FileSystemBench& Files() override { return *files_; }

private:
    // Must stay declared before profile_, which is built from the file system that files_ owns.
    std::unique_ptr<FileSystemBench> files_;
    FakeProfileFile profile_;
};

std::unique_ptr<ProfileBench> MakeFakeBench() { return std::make_unique<FakeProfileBench>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Fake, ProfileContract, testing::Values(&MakeFakeBench));
