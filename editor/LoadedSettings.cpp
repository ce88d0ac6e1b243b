#include "editor/LoadedSettings.h"

#include "common/SettingsTexts.h"

namespace {

// Why the file holds more than the window shows, and what to do.
std::string UnreadCandidatesText(const std::string& path, const UnreadCauses& causes) {
    std::string text = "設定ファイルに、読み込めなかった候補があります。\r【" + path + "】\r";
    if (causes.OtherEncoding) text += "・文字コードが Shift-JIS ではありません（UTF-8 など）。\r";
    if (causes.OtherLineEnds) text += "・改行が CR LF ではありません（LF だけなど）。\r";
    if (causes.CtrlZ) text += "・途中に Ctrl-Z (1A) の文字があります。\r";
    if (causes.WallpaperHeader)
        text.append("・21行目が壁紙の見出し「").append(SettingsText::SectionHeader(Category::Wallpaper)).append("」と違います。\r");
    return text + "このまま保存すると、それらの候補が消えるため、保存しません。\r"
                  "設定ファイルを Shift-JIS（ANSI）、改行 CR LF で保存し直すか、削除してから、起動し直して下さい。";
}

}  // namespace

std::string SaveRefusal(const LoadedSettings& loaded, const std::string& path) {
    switch (loaded.Is) {
    case LoadedSettings::State::NoFile:
    case LoadedSettings::State::Whole: return "";
    case LoadedSettings::State::CandidatesUnread: return UnreadCandidatesText(path, loaded.Causes);
    case LoadedSettings::State::Unread: break;
    }
    return "設定ファイルを読み込めなかったため、保存できません。\r【" + path + "】\r原因を取り除いてから、起動し直して下さい。";
}
