#pragma once
// The stock glyphs of the bitmap buttons, drawn at the screen's density.

#include <windows.h>

enum class Glyph { Check, Cross };

// A bitmap the button shows left of its caption; it lives as long as the program.
HBITMAP MakeGlyph(Glyph glyph);
