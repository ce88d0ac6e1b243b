// Saving: every listed file is tested first, then the settings file is
// written whole and the program ends.

#include <array>

#include "base/FileNames.h"
#include "common/SettingsTexts.h"
#include "common/UncarriedNames.h"
#include "editor/Main.h"
#include "editor/SettingsSave.h"
#include "ui/TApplication.h"

namespace {

// Why the file holds more than the window shows, in a user's words, and what to do.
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

void TfmMain::btSaveClick(TControl&) {
    if (RefuseUncarriedProgramFolder() || RefuseToReplaceUnreadSettings()) return;
    CandidateLists names;
    for (int category = 0; category < CategoryCount; ++category) {
        const CategoryControls& controls = Categories[category];
        for (int item = 0; item < controls.List->Count() && item < MaxEntries; ++item) {
            std::string name = controls.List->Item(item);
            if (!CheckFile(controls.Folder->Caption(), name)) return;  // one box, at the first missing file
            names[category].push_back(name);
        }
    }
    SaveSettingsFile(platform_.Files, ProgramFolder + SettingsFileName, SoundFolder().Caption(), names);
    Close();
}

bool TfmMain::RefuseUncarriedProgramFolder() {
    if (uncarriedProgramFolder_.empty()) return false;
    Application().Backend.MessageDlg(UncarriedProgramFolderText(uncarriedProgramFolder_), DialogKind::Error,
                                     DialogButtons::Ok);
    return true;
}

// Saving would replace settings the user has not seen with the lists the
// window shows: the file stays as it is, and the window stays open.
bool TfmMain::RefuseToReplaceUnreadSettings() {
    if (unreadCandidates_) {
        Application().Backend.MessageDlg(UnreadCandidatesText(ProgramFolder + SettingsFileName, *unreadCandidates_),
                                         DialogKind::Error, DialogButtons::Ok);
        return true;
    }
    if (!settingsUnread_) return false;
    Application().Backend.MessageDlg("設定ファイルを読み込めなかったため、保存できません。\r【" + ProgramFolder + SettingsFileName +
                                         "】\r原因を取り除いてから、起動し直して下さい。",
                                     DialogKind::Error, DialogButtons::Ok);
    return true;
}
