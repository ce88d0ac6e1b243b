#include "ProgramRunner.h"

#include <windows.h>

#include <vector>

#include "common/Cp932.h"

namespace {

// Text of another process's window: WM_GETTEXT crosses processes for any
// window; the wide form avoids the ANSI marshalling's surprises.
std::string WindowText(HWND window) {
    wchar_t text[4096] = {};
    GetWindowTextW(window, text, 4096);
    char bytes[8192] = {};
    WideCharToMultiByte(932, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    return bytes;
}

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM parameter) {
    Search* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    search->found = window;
    return FALSE;
}

// The static control of a message box shows its text.
std::string MessageBoxText(HWND box) {
    HWND text = GetDlgItem(box, 0xFFFF);
    return text ? WindowText(text) : "";
}

}  // namespace

ProgramResult RunProgram(const std::string& path, bool answerBox, unsigned long timeoutMs) {
    ProgramResult result;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string folder = ExtractFilePath(path);
    std::vector<char> commandLine(path.begin(), path.end());
    commandLine.push_back('\0');
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process))
        return result;
    result.Started = true;

    DWORD waited = 0;
    const DWORD step = 50;
    while (WaitForSingleObject(process.hProcess, step) == WAIT_TIMEOUT) {
        waited += step;
        if (waited >= timeoutMs) break;
        if (!answerBox || result.BoxShown) continue;
        Search search = {process.dwProcessId, nullptr};
        EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found) continue;
        Sleep(100);  // let the box finish laying itself out
        result.BoxShown = true;
        result.Box.Caption = WindowText(search.found);
        result.Box.Text = MessageBoxText(search.found);
        // Posted, not sent: a click on a modal box must not block the driver.
        PostMessageA(GetDlgItem(search.found, IDOK), BM_CLICK, 0, 0);
    }
    result.Ended = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    if (!result.Ended) TerminateProcess(process.hProcess, 99);
    GetExitCodeProcess(process.hProcess, &result.ExitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}
