#pragma once
// The settings file as loaded: a save never replaces settings the window does not show.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/SettingsReader.h"
#include "common/UnreadCandidates.h"
#include "platform/FileSystem.h"

// What the load found, to tell at the save whether another program changed
// the file since: its bytes, not its date (a text editor saving it unchanged,
// or a sync tool rewriting it, moves the date and loses nothing).
struct SettingsFileStamp {
    bool Exists = false;
    std::uint64_t Size = 0;
    std::uint64_t Hash = 0;
};

enum class FileChange { None, Changed, Appeared, Gone };
FileChange ChangeSince(const SettingsFileStamp& loaded, const SettingsFileStamp& now);

// The file as it is now. A folder counts as no file. Throws EInOutError when
// the file cannot be read.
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

// The load reads the file whole and closes it before the window shows any of
// it: no box stands while the file is open.
struct SettingsFileLoad {
    LoadedSettings Loaded;
    std::optional<SettingsContent> Content;  // nullopt when the file-exists test failed
    bool Undated = false;                    // that test failed for a file dated outside 1980 to 2107
    bool Folder = false;                     // a folder stands in the file's place
    bool Utf16 = false;                      // saved as UTF-16: no name of it was read
};

// Opens the file once. Throws EInOutError when it cannot be read, and for a
// path too long for the system.
SettingsFileLoad ReadSettingsForTheWindow(FileSystem& files, const std::string& path);

// The message for the user; empty when the save may go ahead.
std::string SaveRefusal(const LoadedSettings& loaded, const std::string& path);

// The question before a save replaces what another program did; empty for FileChange::None.
std::string ReplaceQuestion(FileChange change, const std::string& path);
