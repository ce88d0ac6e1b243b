#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "FileSystemFixture.h"
#include "platform/Ports.h"

// What the shortcut contract needs: the port, and files to work on.
class ShellLinksFixture {
public:
    virtual ~ShellLinksFixture() = default;
    virtual ShellLinks& Links() = 0;
    virtual FileSystemFixture& Files() = 0;
};

using ShellLinksFixtureFactory = std::unique_ptr<ShellLinksFixture> (*)();

// One suite of cases for every implementation of the shortcut port; each
// row makes a fixture of its own.
class ShellLinksContract : public testing::TestWithParam<ShellLinksFixtureFactory> {};
