#pragma once
// The file system fixtures, for contracts of other ports that need files.

#include <memory>

#include "FileSystemFixture.h"

std::unique_ptr<FileSystemFixture> MakeFakeFileSystemFixture();
#ifdef _WIN32
std::unique_ptr<FileSystemFixture> MakeWin32FileSystemFixture();
#endif
