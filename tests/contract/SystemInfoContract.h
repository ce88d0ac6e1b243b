#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/Ports.h"

using SystemInfoFactory = std::unique_ptr<SystemInfo> (*)();

// One suite of cases for every implementation of the system information port.
class SystemInfoContract : public testing::TestWithParam<SystemInfoFactory> {
protected:
    void SetUp() override { info = GetParam()(); }

    std::unique_ptr<SystemInfo> info;
};
