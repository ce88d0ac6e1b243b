#pragma once
// Drives a Windows program from outside, as a user and an inspector would:
// starts it, finds its windows, reads their controls, answers its message
// boxes, waits for its end. Texts come as code page 932 bytes.

#include <windows.h>

#include <string>
#include <vector>

#include "../support/ProcessWindows.h"

// The text of a window of any process.
std::string WindowText(HWND window);

struct ChildInfo {
    HWND Window;
    std::string Class, Text;
    RECT Bounds;  // in the parent's client coordinates
    bool Enabled, TabStop;
};

struct BoxSeen {
    std::string Caption, Text;
    std::vector<std::string> Buttons;  // their texts, in window order
};

class RunningProgram {
public:
    // Starts path with its folder as the working folder; Started() tells whether it did.
    explicit RunningProgram(const std::string& path);
    // The same for a path the code page may not carry.
    explicit RunningProgram(const std::wstring& path);
    ~RunningProgram();  // ends the program if it still runs

    bool Started() const { return process_.hProcess != nullptr; }
    // A visible top-level window of the program of that class ("#32770" for a message box).
    HWND WaitForWindow(const std::string& windowClass, DWORD timeoutMs = 15000) const;
    // Waits for the end; the exit code, or STILL_ACTIVE after the time allowed.
    DWORD WaitForExit(DWORD timeoutMs = 15000) const;

private:
    PROCESS_INFORMATION process_ = {};
};

std::vector<ChildInfo> ChildrenOf(HWND window);
std::vector<std::string> ListItems(HWND list);
// Reads a message box and presses the button with that text.
BoxSeen AnswerBox(HWND box, const std::string& button);
// Clicks button and answers OK to the box of the program's that it opens,
// once the box is gone; the caption "<no box>" when none opened.
BoxSeen PressAndAnswer(const RunningProgram& program, HWND button);
// A file dialog's file name box: the edit of the explorer-style dialog's
// combo box 0x47C, or the older one's edit 0x480.
HWND FileNameBox(HWND dialog);
// The picture dialog's preview pane, in the child dialog that holds it; null when there is none.
HWND PicturePane(HWND dialog);
// Types path into a file dialog's file name box and presses its OK button.
void ChooseFile(HWND dialog, const std::string& path);
void ChooseFile(HWND dialog, const std::wstring& path);
// A click that may open a modal window: posted, so the driver is not held.
inline void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }
// Waits until the window is hidden or gone; false after the time allowed.
bool WaitUntilHidden(HWND window, DWORD timeoutMs = 10000);
