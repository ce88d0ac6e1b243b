#pragma once
// The editor's settings file: the load, the stamp that tells at the save
// whether another program changed it since, and the safe save. A save never
// replaces settings the window does not show, and the new file replaces the
// old one only when whole.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/SettingsReader.h"
#include "common/UnreadCandidates.h"
#include "platform/Ports.h"

// What the load found: its bytes, not its date (a text editor saving the
// file unchanged, or a sync tool rewriting it, moves the date and loses nothing).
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
    std::optional<SelectionLists> Content;  // nullopt where nothing of the file is listed
    // Said once the window shows, when it lists none of what stands there: a
    // file dated outside 1980 to 2107, a folder, a file saved as UTF-16.
    std::optional<std::string> Notice;
};

// Opens the file once. Throws EInOutError when it cannot be read, and for a
// path too long for the system.
SettingsFileLoad ReadSettingsForTheWindow(FileSystem& files, const std::string& path);

// What a save came to, for the window to say.
struct SaveResult {
    enum class Outcome {
        Saved,    // the file holds the window's lists
        Refused,  // nothing was written, for the reason in Text
        Stopped,  // nothing was written, at a box the user has seen: a missing candidate, or Cancel to the question
        Failed,   // the disk failed the save, as Text says; the old file is whole and nothing of the save's own stays
    };
    Outcome Is = Outcome::Saved;
    std::string Text;
};

// The writing alone: Shufflo.tmp beside path, then put in its place (on the 95
// family the old file waits as Shufflo.bak meanwhile). A file or folder of
// either name that this save did not make is never replaced or deleted: the
// save refuses, naming it. Throws EInOutError as Failed says.
SaveResult WriteSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                             const CandidateLists& lists);

// The window's part in a save.
class SaveDialogue {
public:
    // The lists' names, each file checked; nullopt once a missing one's box has been shown.
    virtual std::optional<CandidateLists> CheckedCandidates() = 0;
    // Asked when another program changed the file since the load.
    virtual bool ReplaceAnyway(const std::string& question) = 0;

protected:
    ~SaveDialogue() = default;
};

// The whole save, in the order the user meets it: a refusal for a file the
// window does not show or a folder in its place; the candidates; the
// question; then the writing.
SaveResult SaveSettings(FileSystem& files, const LoadedSettings& loaded, const std::string& path,
                        std::string_view soundFolder, SaveDialogue& dialogue);
