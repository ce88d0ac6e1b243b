// The shortcut contract against the fake, over the fake file system.

#include "Benches.h"
#include "ShellLinksContract.h"
#include "platform/fake/FakeShellLinks.h"

namespace {

class FakeShellLinksBench : public ShellLinksBench {
public:
    // The links need the fake file system itself, so the port is cast back to it; a bench over
    // another file system would throw std::bad_cast.
    FakeShellLinksBench()
        : files_(MakeFakeFileSystemBench()), links_(dynamic_cast<FakeFileSystem&>(files_->Files())) {}

    ShellLinks& Links() override { return links_; }
    FileSystemBench& Files() override { return *files_; }

private:
    // Keep this before links_: members are built in order, and links_ takes its file system from
    // here.
    std::unique_ptr<FileSystemBench> files_;
    FakeShellLinks links_;
};

std::unique_ptr<ShellLinksBench> MakeFakeBench() { return std::make_unique<FakeShellLinksBench>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Fake, ShellLinksContract, testing::Values(&MakeFakeBench));
