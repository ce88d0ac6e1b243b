#pragma once
// The one way the component layer loads a bitmap file: checked against its
// own headers first, then decoded from a copy in memory with a margin after
// its data, since the system's decoders trust a file's headers and read past
// the end of one that is cut short.

#include <windows.h>

#include "base/IoError.h"

// The picture in the file, as a DIB section of the file's depth where the
// system can make one, else a bitmap of the screen's format; null when the file is no
// whole bitmap. Throws EInOutError with the system's code when the file
// cannot be opened or read (another program holding it, say). The caller
// deletes the bitmap.
HBITMAP LoadBitmapFile(const char* path);
