#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "FileSystemFixture.h"
#include "platform/Ports.h"

// What the profile contract needs: the port, and files to work on.
class ProfileFixture {
public:
    virtual ~ProfileFixture() = default;
    virtual ProfileFile& Profile() = 0;
    virtual FileSystemFixture& Files() = 0;
};

using ProfileFixtureFactory = std::unique_ptr<ProfileFixture> (*)();

class ProfileContract : public testing::TestWithParam<ProfileFixtureFactory> {
protected:
    void SetUp() override { fixture = GetParam()(); }

    std::unique_ptr<ProfileFixture> fixture;
};
