// The shortcut contract against the shell's own link object, on files in a
// folder of the system's temporary folder.

#include <objbase.h>

#include "Benches.h"
#include "ShellLinksContract.h"
#include "platform/win32/Win32ShellLinks.h"

namespace {

// COM on this thread for as long as the bench lives.
struct ComThread {
    ComThread() : result(CoInitialize(nullptr)) {}
    ~ComThread() {
        if (SUCCEEDED(result)) CoUninitialize();
    }
    HRESULT result;
};

class Win32ShellLinksBench : public ShellLinksBench {
public:
    Win32ShellLinksBench() : files_(MakeWin32FileSystemBench()) {}

    ShellLinks& Links() override { return links_; }
    FileSystemBench& Files() override { return *files_; }

private:
    ComThread com_;  // made first, ended last
    std::unique_ptr<FileSystemBench> files_;
    Win32ShellLinks links_;
};

std::unique_ptr<ShellLinksBench> MakeWin32Bench() { return std::make_unique<Win32ShellLinksBench>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Win32, ShellLinksContract, testing::Values(&MakeWin32Bench));
