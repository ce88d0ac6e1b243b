#pragma once
// The primary screen: its density, for which the layout designed at 96
// dpi is scaled, and its size, on which windows are centred.

#include <windows.h>

#include "ui/Peers.h"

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

// Pixels on this screen for design pixels at 96 dpi.
inline int ScaleToScreen(int designPixels) { return MulDiv(designPixels, ScreenDpi(), 96); }

inline Bounds ScreenBounds() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
