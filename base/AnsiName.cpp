#include "base/AnsiName.h"

#include "base/Exception.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"

std::string UnknownNameReason(const AnsiName& name) {
    return name.Unknown && name.Error != 0 ? UserText::Reason + IoErrorMessage(name.Error) + "\r" : "";
}

std::string UnrepresentableProgramFolderText(const AnsiName& programPath) {
    const std::string folder = ExtractFilePath(programPath.Text);
    if (programPath.Unknown)
        return AboutPath(UserText::ProgramFolderUnknown, folder,
                         UnknownNameReason(programPath) + UserText::MoveToAsciiFolder);
    return AboutPath(UserText::ProgramFolderUnrepresentable, folder, UserText::MoveToRepresentableFolder);
}
