#pragma once
// The one way the component layer loads a bitmap file: checked against its
// own headers first, then decoded from a copy in memory with a margin after
// its data, since the system's decoders trust a file's headers and read past
// the end of one that is cut short.

#include <windows.h>

#include "base/IoError.h"

// What reading a bitmap file gives: the picture, as a DIB section of the
// file's depth where the system can make one, else a bitmap of the screen's
// format; null when the file is no whole bitmap, or cannot be opened or read
// (another program holding it, say), for the system's code in Error. The
// caller deletes the bitmap.
struct LoadedBitmap {
    HBITMAP Bitmap = nullptr;
    int Error = 0;
};
LoadedBitmap ReadBitmapFile(const char* path);

// The picture of ReadBitmapFile, for a component that ends its action on a
// failure: throws EInOutError with the code.
HBITMAP LoadBitmapFile(const char* path);
