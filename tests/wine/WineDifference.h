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

#include "support/RunningOnWine.h"


// Wine reports another Windows to a program through its AppDefaults key;
// Windows itself cannot be told so.
inline constexpr const char* NeedsWineVersions =
    "needs Wine to report another Windows version to the programs (HKCU\\Software\\Wine\\AppDefaults), "
    "which Windows cannot be told";

// Why the programs cannot be driven on this Windows as these tests drive
// them; "" when they can. Their texts are Shift-JIS, and the tests lay
// candidate files in the Windows folder, which takes administrator rights
// from Vista on.
inline std::string UnsuitableWindows() {
    if (GetACP() != 932)
        return "the programs' texts are Shift-JIS (code page 932); this Windows's ANSI code page is " +
               std::to_string(GetACP());
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    const std::string probe = std::string(windows) + "\\ShuffloTest rights.tmp";
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "needs administrator rights: the tests lay candidate files in " + std::string(windows) +
               " (start run-tests.cmd as administrator)";
    CloseHandle(file);
    return "";
}

// A result that only an older Windows gives, accepted the way Wine's own
// tests accept one with broken(): it counts on Windows, never under Wine,
// which must give what today's Windows gives.
inline bool Broken(bool condition) { return !RunningOnWine() && condition; }

// Whether this Windows is older than major.minor, as GetVersion reports it
// (true to the version below 6.2, where the tests ask).
inline bool WindowsBefore(unsigned major, unsigned minor) {
    const DWORD version = GetVersion();
    const unsigned reported[2] = {LOBYTE(LOWORD(version)), HIBYTE(LOWORD(version))};
    return reported[0] < major || (reported[0] == major && reported[1] < minor);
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
