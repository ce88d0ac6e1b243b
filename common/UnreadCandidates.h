#pragma once
// A settings file edited in a text editor may change encoding, line ends or
// line count; the rules then miss names, and a save would remove them.

#include <optional>
#include <string_view>

#include "common/SettingsReader.h"

// Any, all or none may hold.
struct UnreadCauses {
    bool OtherEncoding = false;  // a byte-order mark, or headers in UTF-8
    bool OtherLineEnds = false;  // a line among the first 26 ends in LF alone
    bool CtrlZ = false;          // a Ctrl-Z among the first 26 lines
    int HeaderLine = 0;          // the first of lines 1, 3, 9, 15, 21 that is not its header, for no cause above; 0 if none
    int PastLayoutLine = 0;      // the first line after 26 that shows a name, which a save does not write; 0 if none
    int NotUseLine = 0;          // the first line but the folder's with text after "Not use", which a save drops; 0 if none
};

// A file saved as UTF-16 (Notepad's "UTF-16 LE" or "BE"), by its byte-order
// mark or, without one, by its line ends, CR LF as two-byte characters:
// Shift-JIS text holds no zero byte. Every name read from it is garbled.
bool LooksLikeUtf16(std::string_view bytes);

// Rereads the file's bytes by LineRules::TextEditor for a name a save of read
// would not write back (headers and notes are rewritten, so are no names), or
// text after "Not use" in a slot line; nullopt when nothing would be lost.
std::optional<UnreadCauses> FindUnreadCandidates(std::string_view bytes, const SelectionLists& read);
