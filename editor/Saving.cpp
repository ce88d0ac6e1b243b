// Every listed file is checked first; then the settings file is written and the program ends.

#include <array>

#include "base/FileNames.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"
#include "editor/LoadedSettings.h"
#include "editor/Main.h"
#include "editor/SettingsSave.h"
#include "ui/TApplication.h"

void TfmMain::btSaveClick(TControl&) {
    if (RefuseUnrepresentableProgramFolder()) return;
    // Never overwrite settings the window does not show.
    const std::string path = ProgramFolder + SettingsFileName;
    const std::string refusal = SaveRefusal(loaded_, path);
    if (!refusal.empty()) {
        ShowError(refusal);
        return;
    }
    // There at the load or put there since, before any question: the save would only fail on it.
    if (FindSettingsFile(platform_.Files, path) == SettingsEntry::Folder) {
        ShowError(SettingsFolderText(path));
        return;
    }
    CandidateLists names;
    for (Category category : AllCategories) {
        const TListBox& list = View(category).List;
        for (int item = 0; item < list.Count() && item < MaxEntries; ++item) {
            std::string name = list.Item(item);
            if (!CheckFile(category, name)) return;  // one box, at the first missing file
            names[IndexOf(category)].push_back(name);
        }
    }
    // Another program wrote, made or deleted the file since the load: ask before replacing what it did.
    const std::string question = ReplaceQuestion(ChangeSince(loaded_.Stamp, StampOf(platform_.Files, path)), path);
    if (!question.empty() &&
        Application().Backend.MessageDlg(question, DialogKind::Warning, DialogButtons::OkCancel) != ModalResult::Ok)
        return;
    const std::string inTheWay = SaveSettingsFile(platform_.Files, path, FilePath1->Caption(), names);
    if (!inTheWay.empty()) {
        ShowError(AboutPath(UserText::WorkingNameTaken, inTheWay, UserText::MoveItAndSaveAgain));
        return;
    }
    Close();
}
