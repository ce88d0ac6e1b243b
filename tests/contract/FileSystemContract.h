#pragma once

#include <gtest/gtest.h>

#include "FileSystemBench.h"

// One suite of cases for every implementation of the file system port.
class FileSystemContract : public testing::TestWithParam<FileSystemBenchFactory> {
protected:
    void SetUp() override { bench = GetParam()(); }

    std::string At(const std::string& name) { return bench->Folder() + name; }

    std::unique_ptr<FileSystemBench> bench;
};
