/*
 * Notes each path it is given and hands back an answer fixed beforehand, so nothing is really
 * played or opened.
 */
#pragma once
// Records the calls; a test sets the answers.

#include <string>
#include <vector>

#include "platform/Ports.h"

class FakeShell : public Shell {
public:
    ShellResult PlaySoundFile(const std::string& path) override {
        Played.push_back(path);
        return PlayAnswer;
    }
    // The owner window is ignored and not recorded.
    ShellResult OpenFile(std::uintptr_t, const std::string& file) override {
        Opened.push_back(file);
        return OpenAnswer;
    }

    std::vector<std::string> Played, Opened;
    ShellResult PlayAnswer, OpenAnswer;
};
