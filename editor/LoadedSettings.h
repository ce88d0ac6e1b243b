#pragma once
// The settings file as the window loaded it, which decides whether a save
// may replace it: never over settings the window does not show.

#include <string>

#include "common/UnreadCandidates.h"

struct LoadedSettings {
    enum class State {
        NoFile,            // nothing there: a save makes the first file
        Whole,             // the window shows all the file holds
        Unread,            // a file is there that the window does not show: the load failed, or has not run
        CandidatesUnread,  // the file holds names the reading rules did not take, for Causes
    };
    State Is = State::Unread;
    UnreadCauses Causes;
};

// Why a save must not replace the settings file at path, in a user's words
// and with what to do; empty when it may.
std::string SaveRefusal(const LoadedSettings& loaded, const std::string& path);
