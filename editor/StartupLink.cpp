#include "editor/StartupLink.h"

#include <cstdio>

#include "common/Cp932.h"

const char StartupLinkName[] = "Windows動作変更.lnk";

std::string OleErrorMessage(ShellLinks& links, std::int32_t result) {
    std::string message = links.SystemMessage(result);
    while (!message.empty() && (message.back() == ' ' || message.back() == '\r' || message.back() == '\n' ||
                                message.back() == '.'))
        message.pop_back();
    if (!message.empty()) return message;
    char text[32];
    std::snprintf(text, sizeof text, "OLE ｴﾗｰ %.8lx", static_cast<unsigned long>(static_cast<std::uint32_t>(result)));
    return text;
}

void CreateStartupLink(ShellLinks& links, const std::string& target, int folder) {
    bool interfaceMissing = false;
    std::int32_t result = links.CreateLink(&interfaceMissing);
    if (result < 0)
        throw EOleError(interfaceMissing ? "Interface はｻﾎﾟｰﾄされていません" : OleErrorMessage(links, result));
    // The link object goes on every path from here.
    struct Release {
        ShellLinks& links;
        ~Release() { links.ReleaseLink(); }
    } release{links};

    std::string folderPath;
    if (!links.SpecialFolderPath(folder, &folderPath)) return;
    links.SaveLink(target, ExtractFilePath(target), folderPath + "\\" + StartupLinkName);
}

void DeleteStartupLink(ShellLinks& links, int folder) {
    std::string folderPath;
    if (!links.SpecialFolderPath(folder, &folderPath)) return;
    links.DeleteLinkFile(folderPath + "\\" + StartupLinkName);
}
