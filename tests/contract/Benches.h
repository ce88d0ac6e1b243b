#pragma once
// The file system benches, for contracts of other ports that need files.

#include <memory>

#include "FileSystemBench.h"

std::unique_ptr<FileSystemBench> MakeFakeFileSystemBench();
#ifdef _WIN32
std::unique_ptr<FileSystemBench> MakeWin32FileSystemBench();
#endif
