#pragma once
// The shortcut in the current user's Startup folder through which Windows
// starts the changer at each logon.

#include <string>

#include "base/Exception.h"
#include "platform/FileSystem.h"
#include "platform/ShellLinks.h"
#include "platform/SystemInfo.h"


// A failure of the shell's COM objects.
class EOleError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EOleSysError"; }
};

// The system's text for an HRESULT without trailing blanks, line breaks and
// full stops, or "OLE ｴﾗｰ %.8x" when it has none.
std::string OleErrorMessage(ShellLinks& links, std::int32_t result);

// Writes the shortcut to target, its working folder target's folder; throws
// Exception and writes nothing when no file stands at target. Returns
// only when the shortcut file on the disk names target (compared after the
// system's ANSI upper-casing); otherwise throws EOleError with the system's
// text when the link object cannot be made or a step of the save fails, and
// Exception when the folder cannot be found, the file is missing after the
// save, or it names another target (it is then deleted again).
void CreateStartupLink(ShellLinks& links, FileSystem& files, SystemInfo& system, const std::string& target);
// Deletes the shortcut. Returns only when nothing is left at its path (also
// when there was nothing); throws EInOutError with the delete's code when the
// delete failed and the entry is still there, Exception when it is there
// after a delete that reported success, or the folder cannot be found.
void DeleteStartupLink(ShellLinks& links, FileSystem& files);
