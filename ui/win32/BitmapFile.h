#pragma once
// Uncompressed pixels are read straight into a section of the file's depth;
// any other bitmap is read once into memory of the size its headers give,
// checked there, and decoded in place with a margin after the pixels: the
// system's decoders read past the end of a truncated file.

#include <windows.h>

#include <cstdint>

#include "base/Exception.h"
#include "ui/win32/Gdi.h"

// A DIB section of the file's depth, else a screen-format bitmap; null on a
// bad or unreadable file (Error has the code), or when memory runs out (Error
// is ERROR_NOT_ENOUGH_MEMORY). Never throws: the file dialog's hook calls it.
struct LoadedBitmap {
    OwnedBitmap Bitmap;
    int Error = 0;
    // A whole picture that memory cannot hold beside its file, with its size; 0 otherwise.
    std::uint64_t TooLargeWidth = 0, TooLargeHeight = 0;
};
LoadedBitmap ReadBitmapFile(const char* path);

// Null for a bad file; throws EPictureTooLarge for a whole picture memory
// cannot hold, EOutOfMemory when memory runs out otherwise, EInOutError when
// the file cannot be read.
OwnedBitmap LoadBitmapFile(const char* path);
