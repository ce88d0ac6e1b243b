#pragma once
// A new, empty folder of a test's own in the system's temporary folder.

#include <windows.h>

#include <string>

// "<temp>\<prefix>-<process>-<serial>", created; empty when it could not be.
inline std::string NewTempFolder(const std::string& prefix) {
    char temp[MAX_PATH] = {};
    if (GetTempPathA(MAX_PATH, temp) == 0) return "";
    static int serial = 0;
    std::string folder =
        std::string(temp) + prefix + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
    return CreateDirectoryA(folder.c_str(), nullptr) ? folder : "";
}
