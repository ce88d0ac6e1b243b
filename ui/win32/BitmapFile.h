#pragma once
// Bitmaps are checked against their headers, then decoded from a copy in memory
// with a margin: the system's decoders read past the end of a truncated file.

#include <windows.h>

#include "base/IoError.h"

// A DIB section of the file's depth, else a screen-format bitmap; null on a
// bad or unreadable file (Error has the code). The caller deletes it.
struct LoadedBitmap {
    HBITMAP Bitmap = nullptr;
    int Error = 0;
};
LoadedBitmap ReadBitmapFile(const char* path);

// Throws EInOutError on failure.
HBITMAP LoadBitmapFile(const char* path);
