#pragma once

#include <windows.h>

#include <string>

// "" for no such item. LB_GETTEXTLEN only sizes the buffer: with double-byte
// text it may count more than LB_GETTEXT copies, which would leave zero bytes.
std::string ListItemText(HWND list, int index);
