// The system information contract against the real Win32 calls.

#include "SystemInfoContract.h"
#include "platform/win32/Win32Ports.h"

namespace {
std::unique_ptr<SystemInfo> MakeWin32() { return std::make_unique<Win32SystemInfo>(); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(Win32, SystemInfoContract, testing::Values(&MakeWin32));
