/*
 * Draws a check mark or a cross into a new screen-compatible bitmap, from points on a 16 × 16 grid
 * scaled to the screen's density.
 */
#include "ui/win32/Glyphs.h"

#include "ui/win32/Dpi.h"

HBITMAP MakeGlyph(Glyph glyph) {
    int size = ScaleToScreen(16);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);

    RECT all = {0, 0, size, size};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    bool check = glyph == Glyph::Check;
    // At 96 dpi the pen is 16 / 6 + 1 = 3 pixels wide.
    HPEN pen = CreatePen(PS_SOLID, size / 6 + 1, check ? RGB(0, 128, 0) : RGB(192, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    auto line = [dc, size](int x1, int y1, int x2, int y2) {
        MoveToEx(dc, x1 * size / 16, y1 * size / 16, nullptr);
        LineTo(dc, x2 * size / 16, y2 * size / 16);
    };
    if (check) {
        line(3, 8, 7, 12);
        line(7, 12, 13, 4);
    } else {
        line(4, 4, 12, 12);
        line(12, 4, 4, 12);
    }
    // The pen must leave the DC before it is deleted.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    return bitmap;
}
