#include "changer/LoadSettings.h"

#include "base/FileNames.h"
#include "base/PathNames.h"
#include "common/SettingsReader.h"
#include "platform/SystemPaths.h"
#include "base/AnsiName.h"
#include "base/Exception.h"

SelectionLists LoadSettings(Platform& platform) {
    // The ANSI name of a folder the code page cannot represent may open another user's folder.
    AnsiName truePath = platform.System.TrueProgramPath();
    if (!truePath.Representable) throw Exception(UnrepresentableProgramFolderText(truePath));
    std::string path = ChangeFileExt(ProgramPath(platform.System), SettingsExtension);
    std::optional<SelectionLists> read = LoadSettingsFile(platform.Files, path);
    if (!read) return {};
    // A final "\" is added unless there is one (a trail byte 5C is none); an
    // empty or missing line becomes "\".
    if (!EndsWithSeparator(read->SoundFolder)) read->SoundFolder += '\\';
    return std::move(*read);
}
