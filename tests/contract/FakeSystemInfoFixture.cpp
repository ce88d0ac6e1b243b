// The system information contract against the fake.

#include "SystemInfoContract.h"
#include "platform/fake/FakeSystemInfo.h"

namespace {
std::unique_ptr<SystemInfo> MakeFake() { return std::make_unique<FakeSystemInfo>(); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(Fake, SystemInfoContract, testing::Values(&MakeFake));
