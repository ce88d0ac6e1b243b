// List box texts read back byte for byte from a real list box.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ui/win32/Win32Backend.h"

namespace {

WNDPROC listProc = nullptr;

// LB_GETTEXTLEN counting more than LB_GETTEXT copies, as the system
// documents it may with double-byte text.
LRESULT CALLBACK OvercountingList(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CallWindowProcA(listProc, list, message, wParam, lParam);
    return message == LB_GETTEXTLEN && result != LB_ERR ? result + 2 : result;
}

TEST(ListItemText, IsWhatLbGetTextCopiesNotWhatLbGetTextLenCounts) {
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(list);
    listProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OvercountingList)));
    for (const std::string name : {"chime.wav", "\x83\x5C.wav", "\x97\x5b\x8f\xc4\x82\xaf.bmp"}) {
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        EXPECT_EQ(ListItemText(list, 0), name) << "no zero bytes after the name";
    }
    EXPECT_EQ(ListItemText(list, 1), "") << "no such item";
    DestroyWindow(list);
}

}  // namespace
