#pragma once
// The screen's density and size, and owners of GDI objects, memory DCs and the screen's DC.

#include <windows.h>

#include <memory>
#include <type_traits>

#include "ui/Backend.h"

// The screen's DC, given back when it goes out of scope: the 95 family has only
// five common DCs, and one kept can stop other programs drawing. Null when
// the system gave none.
struct ScreenDcRelease {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
using ScreenDc = std::unique_ptr<std::remove_pointer_t<HDC>, ScreenDcRelease>;
inline ScreenDc GetScreenDc() { return ScreenDc(GetDC(nullptr)); }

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

struct GdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
template <typename Handle> using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using OwnedBitmap = GdiObject<HBITMAP>;
using OwnedFont = GdiObject<HFONT>;
using OwnedPen = GdiObject<HPEN>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;
struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;
