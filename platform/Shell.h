#pragma once
// Port: the shell and multimedia calls of the editor's commands.

#include <cstdint>
#include <string>

// What a call did: done, or why not.
struct ShellResult {
    bool Done = true;
    const char* MissingDll = nullptr;  // the system's DLL that could not be loaded
    int Code = 0;                      // the call's own result where it tells why (ShellExecuteA: 32 or less)
};

class Shell {
public:
    virtual ~Shell() = default;

    // sndPlaySoundA(path, 0): plays a WAV file and returns when it has ended;
    // the system's default sound when the file cannot be played. Not Done
    // when the call fails (it tells no reason) or WINMM cannot be loaded.
    virtual ShellResult PlaySoundFile(const std::string& path) = 0;

    // ShellExecuteA(owner, "OPEN", file, "", "", SW_SHOWNORMAL): starts the
    // file as its type prescribes. Not Done when it gives 32 or less (Code)
    // or SHELL32 cannot be loaded.
    virtual ShellResult OpenFile(std::uintptr_t ownerWindow, const std::string& file) = 0;
};
