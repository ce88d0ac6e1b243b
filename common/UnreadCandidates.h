#pragma once
// Candidates a file holds that the reading rules did not take. A person who
// edits the settings file in a text editor may save it in another encoding
// or with other line ends; the rules then stop early and take less than the
// file holds, and a save of what was taken would remove the rest.

#include <optional>
#include <string>

#include "common/SettingsReader.h"
#include "platform/FileSystem.h"

// What the file shows that explains the difference; any, all or none may hold.
struct UnreadCauses {
    bool OtherEncoding = false;    // a byte-order mark, or headers in UTF-8
    bool OtherLineEnds = false;    // a line among the first 26 ends in LF alone
    bool CtrlZ = false;            // a Ctrl-Z among the first 26 lines
    bool WallpaperHeader = false;  // line 21 is another text than the wallpaper header, for no cause above
};

// Reads the first 26 lines of the settings file at path again as a text
// editor shows them (LineRules::TextEditor) and looks for a name shown there
// that a save of what the rules took (read) would not write back: the
// folder, or a candidate of the same category. The headers are written
// anew, so they and their pieces are no names. nullopt when nothing the
// file holds is lost by saving what was read.
std::optional<UnreadCauses> FindUnreadCandidates(FileSystem& files, const std::string& path,
                                                 const SettingsContent& read);
