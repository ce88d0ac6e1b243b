/*
 * Declares the shell port's implementation for playing sounds and opening files.
 */
#pragma once

#include "platform/Shell.h"

class Win32Shell : public Shell {
public:
    ShellResult PlaySoundFile(const std::string& path) override;
    ShellResult OpenFile(std::uintptr_t ownerWindow, const std::string& file) override;
};
