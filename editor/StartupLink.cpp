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

// The shortcut's path in the Startup folder; throws when the shell cannot name the folder.
std::string LinkPath(ShellLinks& links) {
    std::optional<std::string> folder = links.StartupFolder();
    if (!folder) throw Exception("ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが見つかりません");
    return *folder + "\\" + StartupLinkName;
}

}  // namespace

void CreateStartupLink(ShellLinks& links, FileSystem& files, const std::string& target) {
    CreatedLink made = links.CreateLink();
    if (!made.Link)
        throw EOleError(made.InterfaceMissing ? "Interface はｻﾎﾟｰﾄされていません" : OleErrorMessage(links, made.Result));
    std::string linkPath = LinkPath(links);
    std::int32_t result = made.Link->Save(target, ExtractFilePath(target), linkPath);
    if (result < 0) throw EOleError(OleErrorMessage(links, result));
    // A save that reports success has still written nothing Windows can start if no file is there.
    if (!files.FileExists(linkPath)) throw Exception("ｼｮｰﾄｶｯﾄを作成できませんでした");
}

void DeleteStartupLink(ShellLinks& links, FileSystem& files) {
    std::string linkPath = LinkPath(links);
    int error = files.DeleteFileA(linkPath);
    // A failed delete with nothing at the path (there was no shortcut) leaves what was asked for.
    if (error != 0 && files.FindFirstFileA(linkPath).has_value()) throw EInOutError(error);
}
