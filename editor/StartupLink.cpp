#include "editor/StartupLink.h"

#include "base/FileNames.h"
#include "base/IoError.h"
#include "base/NumberText.h"
#include "base/PathNames.h"

std::string OleErrorMessage(ShellLinks& links, std::int32_t result) {
    std::string message = links.SystemMessage(result);
    while (!message.empty() && (message.back() == ' ' || message.back() == '\r' || message.back() == '\n' ||
                                message.back() == '.'))
        message.pop_back();
    if (!message.empty()) return message;
    return "OLE ｴﾗｰ " + HexText(static_cast<std::uint32_t>(result), 8, HexCase::Lower);
}

namespace {

// The shortcut's path in the given special folder; throws when the shell cannot name the folder.
std::string LinkPath(ShellLinks& links, int folder) {
    std::string folderPath;
    if (!links.SpecialFolderPath(folder, &folderPath)) throw Exception("ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが見つかりません");
    return folderPath + "\\" + StartupLinkName;
}

}  // namespace

void CreateStartupLink(ShellLinks& links, FileSystem& files, const std::string& target, int folder) {
    bool interfaceMissing = false;
    std::int32_t result = links.CreateLink(&interfaceMissing);
    if (result < 0)
        throw EOleError(interfaceMissing ? "Interface はｻﾎﾟｰﾄされていません" : OleErrorMessage(links, result));
    // The link object goes on every path from here.
    struct Release {
        ShellLinks& links;
        ~Release() { links.ReleaseLink(); }
    } release{links};

    std::string linkPath = LinkPath(links, folder);
    result = links.SaveLink(target, ExtractFilePath(target), linkPath);
    if (result < 0) throw EOleError(OleErrorMessage(links, result));
    // A save that reports success has still written nothing Windows can start if no file is there.
    if (!files.FileExists(linkPath)) throw Exception("ｼｮｰﾄｶｯﾄを作成できませんでした");
}

void DeleteStartupLink(ShellLinks& links, FileSystem& files, int folder) {
    std::string linkPath = LinkPath(links, folder);
    int error = links.DeleteLinkFile(linkPath);
    // A failed delete with nothing at the path (there was no shortcut) leaves what was asked for.
    if (error != 0 && FindEntry(files, linkPath).has_value()) throw EInOutError(error);
}
