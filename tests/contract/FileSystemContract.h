#pragma once

#include <gtest/gtest.h>

#include "FileSystemFixture.h"

// One suite of cases for every implementation of the file system port.
class FileSystemContract : public testing::TestWithParam<FileSystemFixtureFactory> {
protected:
    void SetUp() override { fixture = GetParam()(); }

    std::string At(const std::string& name) { return fixture->Folder() + name; }

    std::unique_ptr<FileSystemFixture> fixture;
};
