#pragma once
// Look-ups in the main window's table, for the tests that check it.

#include "editor/Main.h"

inline const ControlLayout* FindMainControl(int id) {
    for (const ControlLayout& row : MainLayout)
        if (row.Id == id) return &row;
    return nullptr;
}

// Windows tabs to buttons and list boxes; never to group boxes, labels or pictures.
constexpr bool TakesTabStop(ControlKind kind) {
    return kind != ControlKind::GroupBox && kind != ControlKind::Label && kind != ControlKind::Image;
}
