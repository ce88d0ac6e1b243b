#include "WineFiles.h"

#include <gtest/gtest.h>


#include "kit/TouchedState.h"

std::string EditorBuild, ChangerBuild;

std::string Directory(UINT(WINAPI* get)(LPSTR, UINT)) {
    char buffer[MAX_PATH] = {};
    get(buffer, MAX_PATH);
    return buffer;
}

void NoteLaid(const std::wstring& path) {
    // Read wide, as the runner sets it: the kit may lie in a folder no code page carries.
    wchar_t laid[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(LaidFilesVariable, laid, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || path.empty()) return;
    std::string line(path.size() * 3, '\0');
    line.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                                             &line[0], static_cast<int>(line.size()), nullptr, nullptr)));
    line += "\r\n";
    HANDLE file = CreateFileW(laid, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    FlushFileBuffers(file);
    CloseHandle(file);
}

void NoteLaid(const std::string& path) {
    std::wstring wide(path.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()),
                                                            &wide[0], static_cast<int>(wide.size()))));
    NoteLaid(wide);
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    NoteLaid(path);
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
