#pragma once
// The settings file as the window loaded it, which decides whether a save
// may replace it: never over settings the window does not show.

#include <cstdint>
#include <string>

#include "common/UnreadCandidates.h"
#include "platform/FileSystem.h"

// What tells whether another program wrote, made or deleted the settings
// file since it was loaded: its size and last-write time, and for a write
// within the clock's step (two seconds on FAT) a hash of its bytes.
struct SettingsFileStamp {
    bool Exists = false;
    std::uint64_t Size = 0;
    std::uint64_t LastWrite = 0;
    std::uint64_t Hash = 0;
};
inline bool operator!=(const SettingsFileStamp& a, const SettingsFileStamp& b) {
    return a.Exists != b.Exists || a.Size != b.Size || a.LastWrite != b.LastWrite || a.Hash != b.Hash;
}

// The stamp of the file at path; a folder there is no file. Throws
// EInOutError when the file cannot be read.
SettingsFileStamp StampOf(FileSystem& files, const std::string& path);

struct LoadedSettings {
    enum class State {
        NoFile,            // nothing there: a save makes the first file
        Whole,             // the window shows all the file holds
        Unread,            // a file is there that the window does not show: the load failed, or has not run
        CandidatesUnread,  // the file holds names the reading rules did not take, for Causes
    };
    State Is = State::Unread;
    UnreadCauses Causes;
    SettingsFileStamp Stamp;  // as the load found the file
};

// Why a save must not replace the settings file at path, in a user's words
// and with what to do; empty when it may.
std::string SaveRefusal(const LoadedSettings& loaded, const std::string& path);
