/*
 * Reads one list box item in two steps, its length and then its text, and keeps just the
 * characters that were copied.
 */
#include "ui/win32/ListText.h"

#include <vector>

std::string ListItemText(HWND list, int index) {
    LRESULT room = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (room == LB_ERR) return "";
    std::vector<char> text(static_cast<std::size_t>(room) + 1, '\0');
    LRESULT copied = SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    if (copied == LB_ERR) return "";
    return std::string(text.data(), static_cast<std::size_t>(copied));
}
