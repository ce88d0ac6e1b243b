#include "editor/StartupLink.h"

#include "base/FileNames.h"
#include "base/IoError.h"
#include "base/NumberText.h"
#include "base/PathNames.h"
#include "common/SystemText.h"
#include "common/UncarriedNames.h"

std::string OleErrorMessage(ShellLinks& links, std::int32_t result) {
    std::string message = links.SystemMessage(result);
    while (!message.empty() && (message.back() == ' ' || message.back() == '\r' || message.back() == '\n' ||
                                message.back() == '.'))
        message.pop_back();
    if (!message.empty()) return message;
    return "OLE ｴﾗｰ " + HexText(static_cast<std::uint32_t>(result), 8, HexCase::Lower);
}

namespace {

enum class LinkAction { Register, Remove };

// The shortcut's path in the Startup folder; throws when the shell cannot
// name the folder, or names one the code page cannot carry, whose look-alike
// is another folder or none, or cannot give its true name.
std::string LinkPath(ShellLinks& links, LinkAction action) {
    std::optional<AnsiName> folder = links.StartupFolder();
    if (!folder) throw Exception("ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが見つかりません");
    if (!folder->Exact) {
        const bool registering = action == LinkAction::Register;
        throw Exception(std::string(folder->Unknown ? "スタートアップ フォルダの名前を、Windows から確かめられなかったため、"
                                                    : "スタートアップ フォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があるため、") +
                        (registering ? "自動起動を登録できません" : "自動起動を解除できません") + "\r【" + folder->Text +
                        "】\r" + UnknownNameReason(*folder) + "エクスプローラーでスタートアップ フォルダを開き、" +
                        (registering ? "Shufflo.exe へのショートカットを手で作って下さい"
                                     : "「Windows動作変更」を手で削除して下さい"));
    }
    return folder->Text + "\\" + StartupLinkName;
}

}  // namespace

void CreateStartupLink(ShellLinks& links, FileSystem& files, SystemInfo& system, const std::string& target) {
    CreatedLink made = links.CreateLink();
    if (!made.Link)
        throw EOleError(made.MissingDll         ? MissingDllMessage(made.MissingDll)
                        : made.InterfaceMissing ? "Interface はｻﾎﾟｰﾄされていません"
                                                : OleErrorMessage(links, made.Result));
    std::string linkPath = LinkPath(links, LinkAction::Register);
    std::int32_t result = made.Link->Save(target, ExtractFilePath(target), linkPath);
    if (result < 0) throw EOleError(OleErrorMessage(links, result));
    // A save that reports success has still written nothing Windows can start if no file is there.
    if (!files.FileExists(linkPath)) throw Exception("ｼｮｰﾄｶｯﾄを作成できませんでした");
    // A shell that cannot hold the path may have stored another, such as its folder alone:
    // such a shortcut would open that at every logon, so it goes again.
    LinkTarget written = made.Link->Target(linkPath);
    if (written.Result >= 0 && AnsiUpperCase(system, written.Path) == AnsiUpperCase(system, target)) return;
    files.DeleteFileA(linkPath);
    throw Exception("作ったショートカットが Shufflo.exe を指していないため、自動起動を登録できません\r【" + linkPath + "】\r" +
                    (written.Result < 0 ? "理由：" + OleErrorMessage(links, written.Result)
                                        : "指している先：【" + written.Path + "】") +
                    "\rUtility.exe と Shufflo.exe を、パスの短いフォルダ（例：C:\\Shufflo）に移してから、登録し直して下さい");
}

void DeleteStartupLink(ShellLinks& links, FileSystem& files) {
    std::string linkPath = LinkPath(links, LinkAction::Remove);
    int error = files.DeleteFileA(linkPath);
    // Nothing at the path, also after a failed delete (there was no shortcut), is what was asked for.
    if (!files.FindFirstFileA(linkPath).has_value()) return;
    if (error != 0) throw EInOutError(error);
    throw Exception("ｼｮｰﾄｶｯﾄを削除できませんでした");
}
