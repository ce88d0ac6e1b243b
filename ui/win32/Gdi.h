#pragma once
// The screen's density and size, and owners of GDI objects and memory DCs.

#include <windows.h>

#include <memory>
#include <type_traits>

#include "ui/Backend.h"

// Read once: the program is not told of a change of density while it runs.
inline int ScreenDpi() {
    static int dpi = 0;  // the windows are made on one thread
    if (!dpi) {
        HDC screen = GetDC(nullptr);
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (dpi <= 0) dpi = 96;
    }
    return dpi;
}

inline int ScaleToScreen(int designPixels) { return MulDiv(designPixels, ScreenDpi(), 96); }

inline Bounds ScreenBounds() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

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
