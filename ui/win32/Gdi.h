#pragma once
// The screen's density and size; the owners of GDI objects are in base/win32/Handles.h.

#include <windows.h>

#include <memory>
#include <type_traits>

#include "base/win32/Handles.h"
#include "ui/Backend.h"

// Read once: the program is not told of a change of density while it runs.
inline int ScreenDpi() {
    static int dpi = 0;  // the windows are made on one thread
    if (!dpi) {
        dpi = GetDeviceCaps(GetScreenDc().get(), LOGPIXELSY);
        if (dpi <= 0) dpi = 96;
    }
    return dpi;
}

inline int ScaleToScreen(int designPixels) { return MulDiv(designPixels, ScreenDpi(), 96); }

inline Bounds ScreenBounds() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// For a picture shrunk with StretchBlt: HALFTONE averages the pixels it
// drops; the 95 family refuses it, and there COLORONCOLOR drops them whole,
// where the default BLACKONWHITE would darken and speckle a colour picture.
inline void SetShrinkMode(HDC dc) {
    if (SetStretchBltMode(dc, HALFTONE) && GetStretchBltMode(dc) == HALFTONE) SetBrushOrgEx(dc, 0, 0, nullptr);
    else SetStretchBltMode(dc, COLORONCOLOR);
}
