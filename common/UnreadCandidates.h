#pragma once
// Candidates a file holds that the reading rules did not take. A person who
// edits the settings file in a text editor may save it in another encoding
// or with other line ends, or add or delete a line; the rules then take
// less than the file holds, or take it from the wrong line, and a save of
// what was taken would remove the rest.

#include <optional>
#include <string>

#include "common/SettingsReader.h"
#include "platform/FileSystem.h"

// What the file shows that explains the difference; any, all or none may hold.
struct UnreadCauses {
    bool OtherEncoding = false;  // a byte-order mark, or headers in UTF-8
    bool OtherLineEnds = false;  // a line among the first 26 ends in LF alone
    bool CtrlZ = false;          // a Ctrl-Z among the first 26 lines
    int HeaderLine = 0;          // the first of lines 1, 3, 9, 15, 21 that is not its header, for no cause above; 0 if none
    int PastLayoutLine = 0;      // the first line after 26 that shows a name, which a save does not write; 0 if none
};

// Reads the settings file at path again as a text editor shows it
// (LineRules::TextEditor) and looks for a name shown there that a save of
// what the rules took (read) would not write back: the folder, or a
// candidate of the same category, on lines 1 to 26; nothing but the notes
// after them. The headers and notes are written anew, so they and their
// pieces are no names. nullopt when nothing the file holds is lost by
// saving what was read. Throws EInOutError when the file cannot be read.
std::optional<UnreadCauses> FindUnreadCandidates(FileSystem& files, const std::string& path,
                                                 const SettingsContent& read);
