#pragma once
// Starts a Windows program, waits for it, and answers its error box the
// way a user would: finds the box, reads its caption and text, presses OK.

#include <string>

struct ErrorBoxSeen {
    std::string Caption;  // code page 932 bytes
    std::string Text;
};

struct ProgramResult {
    bool Started = false;
    bool Ended = false;      // within the time allowed
    unsigned long ExitCode = 0;
    bool BoxShown = false;
    ErrorBoxSeen Box;
};

// Runs path with its own folder as the working folder. With answerBox, an
// error box of the program is read and closed by pressing OK.
ProgramResult RunProgram(const std::string& path, bool answerBox, unsigned long timeoutMs = 20000);
