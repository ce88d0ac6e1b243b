#pragma once
// Reading a list box item's text.

#include <windows.h>

#include <string>

// The item's bytes as LB_GETTEXT copies them, "" for no such item.
// LB_GETTEXTLEN only gives room enough: with double-byte text it may count
// more than LB_GETTEXT copies (the system says so for programs that also
// use the common dialogs), and sizing by it would leave zero bytes behind.
std::string ListItemText(HWND list, int index);
