// The shortcut contract against the fake, over the fake file system.

#include "Fixtures.h"
#include "ShellLinksContract.h"
#include "platform/fake/FakeShellLinks.h"

namespace {

class FakeShellLinksFixture : public ShellLinksFixture {
public:
    // Shortcuts and staged files share one fake file system. The cast to reach it throws
    // std::bad_cast if the fixture held another kind.
    FakeShellLinksFixture()
        : files_(MakeFakeFileSystemFixture()), links_(dynamic_cast<FakeFileSystem&>(files_->Files())) {}

    ShellLinks& Links() override { return links_; }
    FileSystemFixture& Files() override { return *files_; }

private:
    // Has to come before links_, whose construction already uses the file system owned here.
    std::unique_ptr<FileSystemFixture> files_;
    FakeShellLinks links_;
};

std::unique_ptr<ShellLinksFixture> MakeFakeShellLinksFixture() { return std::make_unique<FakeShellLinksFixture>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Fake, ShellLinksContract, testing::Values(&MakeFakeShellLinksFixture));
