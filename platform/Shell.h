#pragma once
// Port: playing and opening files for the editor's commands.

#include <cstdint>
#include <string>

struct ShellResult {
    bool Done = true;
    const char* MissingDll = nullptr;  // set when the DLL would not load
    int Code = 0;                      // ShellExecuteA's result when 32 or less
};

class Shell {
public:
    virtual ~Shell() = default;

    // sndPlaySoundA(path, 0): synchronous; plays the default sound when the
    // file cannot be played. Gives no reason on failure.
    virtual ShellResult PlaySoundFile(const std::string& path) = 0;

    // ShellExecuteA(owner, "OPEN", file, "", "", SW_SHOWNORMAL).
    virtual ShellResult OpenFile(std::uintptr_t ownerWindow, const std::string& file) = 0;
};
