#pragma once
// Keeps what the editor played and started.

#include <string>
#include <vector>

#include "platform/Shell.h"

class FakeShell : public Shell {
public:
    bool PlaySoundFile(const std::string& path) override {
        Played.push_back(path);
        return true;
    }
    void OpenFile(std::uintptr_t, const std::string& file) override { Opened.push_back(file); }

    std::vector<std::string> Played, Opened;
};
