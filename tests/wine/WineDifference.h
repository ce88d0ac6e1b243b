#pragma once
// A check that Windows passes and this Wine does not, marked the way Wine's
// own conformance tests mark one (todo_wine): on Windows it must hold; under
// Wine it is expected to fail, and a pass there means Wine has caught up and
// the mark should go. Each mark says what Windows does and where that is
// documented.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

inline bool RunningOnWine() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

inline void ExpectAsOnWindows(bool holds, const std::string& check, const char* windowsDoes) {
    if (!RunningOnWine()) {
        EXPECT_TRUE(holds) << check << " (Windows: " << windowsDoes << ")";
    } else if (holds) {
        ADD_FAILURE() << check << " now holds under Wine: remove its mark";
    } else {
        std::printf("Wine differs from Windows: %s fails here; Windows: %s\n", check.c_str(), windowsDoes);
    }
}
