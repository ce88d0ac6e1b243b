#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "FileSystemBench.h"
#include "platform/ProfileFile.h"

// What the profile contract needs: the port, and files to work on.
class ProfileBench {
public:
    virtual ~ProfileBench() = default;
    virtual ProfileFile& Profile() = 0;
    virtual FileSystemBench& Files() = 0;
};

using ProfileBenchFactory = std::unique_ptr<ProfileBench> (*)();

class ProfileContract : public testing::TestWithParam<ProfileBenchFactory> {
protected:
    void SetUp() override { bench = GetParam()(); }

    std::unique_ptr<ProfileBench> bench;
};
