#pragma once
// The one way the component layer loads a bitmap file: checked against its
// own headers first, since the system's loader reads past the end of a file
// that is cut short.

#include <windows.h>

// The picture in the file, as a DIB section where the system can make one
// (compressed bitmaps load as device bitmaps); null when the file cannot be
// read or is no whole bitmap. The caller deletes it.
HBITMAP LoadBitmapFile(const char* path);
