// The shortcut contract against the shell's own link object, on files in a
// folder of the system's temporary folder.

#include <objbase.h>

#include "Fixtures.h"
#include "ShellLinksContract.h"
#include "platform/win32/Win32Ports.h"

namespace {

// COM on this thread for as long as the fixture lives.
struct ComThread {
    ComThread() : result(CoInitialize(nullptr)) {}
    ~ComThread() {
        if (SUCCEEDED(result)) CoUninitialize();
    }
    HRESULT result;
};

class Win32ShellLinksFixture : public ShellLinksFixture {
public:
    Win32ShellLinksFixture() : files_(MakeWin32FileSystemFixture()) {}

    ShellLinks& Links() override { return links_; }
    FileSystemFixture& Files() override { return *files_; }

private:
    ComThread com_;  // made first, ended last
    std::unique_ptr<FileSystemFixture> files_;
    Win32ShellLinks links_;
};

std::unique_ptr<ShellLinksFixture> MakeWin32ShellLinksFixture() { return std::make_unique<Win32ShellLinksFixture>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Win32, ShellLinksContract, testing::Values(&MakeWin32ShellLinksFixture));
