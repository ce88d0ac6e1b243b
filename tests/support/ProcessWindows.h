#pragma once
// The windows of another program, as the Wine tests and the tools that
// drive programs from outside look for them.

#include <windows.h>

#include <string>

inline std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

namespace process_windows {

struct Search {
    DWORD ProcessId;
    const std::string& WindowClass;
    HWND Found;
};

inline BOOL CALLBACK MatchVisible(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->ProcessId || !IsWindowVisible(window) || ClassOf(window) != search->WindowClass) return TRUE;
    search->Found = window;
    return FALSE;
}

}  // namespace process_windows

// A visible top-level window of that class owned by the process, or nullptr.
inline HWND FindVisibleWindow(DWORD processId, const std::string& windowClass) {
    process_windows::Search search = {processId, windowClass, nullptr};
    EnumWindows(process_windows::MatchVisible, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}
