#pragma once
// The shell and multimedia port over sndPlaySoundA and ShellExecuteA.

#include "platform/Shell.h"

class Win32Shell : public Shell {
public:
    bool PlaySoundFile(const std::string& path) override;
    void OpenFile(std::uintptr_t ownerWindow, const std::string& file) override;
};
