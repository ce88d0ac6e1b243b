#pragma once
// The screen's density: the layout is designed for 96 pixels per inch.

#include <windows.h>

inline int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// Pixels on this screen for design pixels at 96 dpi.
inline int ScaleToScreen(int designPixels) { return MulDiv(designPixels, ScreenDpi(), 96); }
