// The commands of the category panels: play or show the selected entry,
// remove it after a question, add one through the panel's file dialog.

#include "base/Category.h"
#include "base/Cp932.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"
#include "common/SettingsReader.h"
#include "common/SystemText.h"
#include "editor/Disp.h"
#include "editor/Main.h"
#include "editor/SystemErrors.h"
#include "ui/TApplication.h"

namespace {

// The selected entry of a list; false when none is selected.
bool Selected(const TListBox& list, std::string* entry) {
    int index = list.ItemIndex();
    if (index < 0) return false;
    *entry = list.Item(index);
    return true;
}

}  // namespace

// The play and show buttons, and a double click on a list.
void TfmMain::btPlayClick(TControl& sender) { PlayOrShow(PanelOf(sender)); }
void TfmMain::btPlay3Click(TControl& sender) { PlayOrShow(PanelOf(sender)); }
void TfmMain::btPlay4Click(TControl& sender) { PlayOrShow(PanelOf(sender)); }

void TfmMain::PlayOrShow(const CategoryControls& category) {
    std::string entry;
    if (!Selected(*category.List, &entry) || !CheckFile(category, entry)) return;
    const std::string path = FolderOnDisk(category) + "\\" + entry;
    // What the system could not do is said, naming the file as its list does.
    auto report = [&](const char* what, const std::string& reason) {
        Application().Backend.MessageDlg(UserText::FileBelow + std::string(what) + "。\r【" + category.Folder->Caption() +
                                             "\\" + entry + "】\r" + reason,
                                         DialogKind::Error, DialogButtons::Ok);
    };
    switch (category.Row->Play) {
    case PanelAction::PlaySound: {
        ShellResult played = platform_.Desktop.PlaySoundFile(path);
        if (!played.Done) report(UserText::CouldNotPlay, PlayFailureReason(played));
        break;
    }
    // The whole path goes to the shell, however long: a cut path would start another file.
    case PanelAction::OpenFile: {
        ShellResult opened = platform_.Desktop.OpenFile(Handle(), path);
        if (!opened.Done) report(UserText::CouldNotOpen, OpenFailureReason(opened));
        break;
    }
    case PanelAction::ShowPicture:
        fmDisp->Image1->LoadFromFile(path);
        fmDisp->ShowModal();
        break;
    }
}

void TfmMain::Remove(const CategoryControls& category) {
    TListBox& list = *category.List;
    std::string entry;
    if (!Selected(list, &entry)) return;
    ModalResult answer = Application().Backend.MessageDlg("\"" + entry + "\"" + UserText::RemoveQuestion,
                                                          DialogKind::Warning, DialogButtons::OkCancel);
    if (answer != ModalResult::Ok) return;
    list.Delete(list.ItemIndex());
    category.Add->SetEnabled(true);
}

void TfmMain::btDel1Click(TControl& sender) { Remove(PanelOf(sender)); }
void TfmMain::btDel2Click(TControl& sender) { Remove(PanelOf(sender)); }
void TfmMain::btDel3Click(TControl& sender) { Remove(PanelOf(sender)); }
void TfmMain::btDel4Click(TControl& sender) { Remove(PanelOf(sender)); }

void TfmMain::Append(const CategoryControls& category, const std::string& name) {
    TListBox& list = *category.List;
    list.Add(name);
    list.SetItemIndex(list.Count() - 1);
    if (list.Count() == MaxEntries) category.Add->SetEnabled(false);
}

bool TfmMain::ChooseAddableFile(TOpenDialog& dialog, const std::string& folder) {
    dialog.InitialDir = folder;
    if (!dialog.Execute()) return false;
    // A look-alike of the chosen name would add another file, or one that is not there.
    if (!dialog.FileNameExact) {
        Application().Backend.MessageDlg(std::string(UserText::ChosenNameUncarried) + "\r【" + dialog.FileName + "】\r" +
                                             UserText::RenameAndChooseAgain,
                                         DialogKind::Error, DialogButtons::Ok);
        return false;
    }
    // Saved, such a name would read back as an unused slot: gone from the list, never picked.
    if (IsEmptySlot(ExtractFileName(dialog.FileName))) {
        Application().Backend.MessageDlg(std::string(UserText::ChosenNameNotUse) + "\r【" + dialog.FileName + "】\r" +
                                             UserText::NotUseNameVanishes,
                                         DialogKind::Error, DialogButtons::Ok);
        return false;
    }
    return true;
}

// A sound may come from any folder: it becomes the folder of both sound lists.
void TfmMain::AddSound(const CategoryControls& category) {
    TOpenDialog& dialog = *category.Dialog;
    if (!ChooseAddableFile(dialog, category.Folder->Caption())) return;
    const std::string& file = dialog.FileName;
    Append(category, ExtractFileName(file));
    std::string folder = ExtractFilePath(file);
    if (!folder.empty()) folder.pop_back();  // its last "\" or ":", a single byte
    category.Folder->SetCaption(folder);
}

void TfmMain::btAdd1Click(TControl& sender) { AddCandidate(PanelOf(sender)); }
void TfmMain::btAdd2Click(TControl& sender) { AddCandidate(PanelOf(sender)); }
void TfmMain::btAdd3Click(TControl& sender) { AddCandidate(PanelOf(sender)); }
void TfmMain::btAdd4Click(TControl& sender) { AddCandidate(PanelOf(sender)); }

void TfmMain::AddCandidate(const CategoryControls& category) {
    if (AddsFromAnyFolder(category.Row->Folder)) AddSound(category);
    else AddFromItsFolder(category);
}

// Screen savers and wallpapers live in a folder of the system's: another folder is refused.
void TfmMain::AddFromItsFolder(const CategoryControls& category) {
    TOpenDialog& dialog = *category.Dialog;
    const std::string& labelFolder = category.Folder->Caption();
    if (!ChooseAddableFile(dialog, labelFolder)) return;
    const std::string& file = dialog.FileName;
    std::size_t separator = LastDelimiter(file, "\\");
    std::string chosenFolder = AnsiUpperCase(platform_.System, separator == std::string::npos ? "" : file.substr(0, separator + 1));
    const std::string onDisk = FolderOnDisk(category);
    const bool inOnDisk = chosenFolder == AnsiUpperCase(platform_.System, onDisk + "\\");
    if (!inOnDisk && chosenFolder != AnsiUpperCase(platform_.System, labelFolder + "\\")) {
        Application().Backend.MessageDlg(UserText::KeepTheFolder, DialogKind::Error, DialogButtons::Ok);
        return;
    }
    // A 32-bit editor on 64-bit Windows: the dialog shows the system folder
    // as 32-bit programs see it (SysWOW64). The system runs screen savers
    // from its own folder, so a name only the 32-bit view holds is refused.
    const std::string name = ExtractFileName(file);
    if (!inOnDisk && onDisk != labelFolder && !platform_.Files.FileExists(onDisk + "\\" + name)) {
        Application().Backend.MessageDlg(std::string(UserText::ScreenSaverOnlyFor32Bit) + "\r【" + file + "】\r" +
                                             UserText::ChooseWith64BitEditor,
                                         DialogKind::Error, DialogButtons::Ok);
        return;
    }
    Append(category, name);
}
