#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "FileSystemBench.h"
#include "platform/ShellLinks.h"

// What the shortcut contract needs: the port, and files to work on.
class ShellLinksBench {
public:
    virtual ~ShellLinksBench() = default;
    virtual ShellLinks& Links() = 0;
    virtual FileSystemBench& Files() = 0;
};

using ShellLinksBenchFactory = std::unique_ptr<ShellLinksBench> (*)();

// One suite of cases for every implementation of the shortcut port; each
// row makes a bench of its own.
class ShellLinksContract : public testing::TestWithParam<ShellLinksBenchFactory> {};
