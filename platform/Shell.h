#pragma once
// Port: the shell and multimedia calls of the editor's commands.

#include <cstdint>
#include <string>

class Shell {
public:
    virtual ~Shell() = default;

    // sndPlaySoundA(path, 0): plays a WAV file and returns when it has ended;
    // the system's default sound when the file cannot be played.
    virtual bool PlaySoundFile(const std::string& path) = 0;

    // ShellExecuteA(owner, "OPEN", file, "", "", SW_SHOWNORMAL): starts the file as its type prescribes.
    virtual void OpenFile(std::uintptr_t ownerWindow, const std::string& file) = 0;
};
