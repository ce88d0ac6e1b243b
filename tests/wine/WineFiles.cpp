#include "WineFiles.h"

#include <gtest/gtest.h>

std::string EditorBuild, ChangerBuild;

std::string Directory(UINT(WINAPI* get)(LPSTR, UINT)) {
    char buffer[MAX_PATH] = {};
    get(buffer, MAX_PATH);
    return buffer;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ReadFileBytes(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<none>";
    std::string bytes;
    char block[4096];
    DWORD count = 0;
    while (ReadFile(file, block, sizeof block, &count, nullptr) && count > 0) bytes.append(block, count);
    CloseHandle(file);
    return bytes;
}


std::string WindowsPath(std::string hostPath) {
    if (!hostPath.empty() && hostPath[0] == '/') hostPath = "Z:" + hostPath;
    for (char& c : hostPath)
        if (c == '/') c = '\\';
    return hostPath;
}

std::string RealSystemFolder() {
    BOOL wow64 = FALSE;
    if (IsWow64Process(GetCurrentProcess(), &wow64) && wow64) return Directory(GetWindowsDirectoryA) + "\\Sysnative";
    return Directory(GetSystemDirectoryA);
}
