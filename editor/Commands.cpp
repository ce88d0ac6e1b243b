// The commands of the four lists: play or show the selected entry, remove
// it after a question, add one through the list's file dialog.

#include "base/Category.h"
#include "base/Cp932.h"
#include "base/PathNames.h"
#include "common/SystemText.h"
#include "editor/Disp.h"
#include "editor/Main.h"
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

void TfmMain::btPlayClick(TControl& sender) {
    TListBox& list = sender.Tag == 1 ? *ListBox1 : *ListBox2;
    std::string entry;
    if (!Selected(list, &entry) || !CheckFile(FilePath1->Caption(), entry)) return;
    platform_.Desktop.PlaySoundFile(FilePath1->Caption() + "\\" + entry);
}

// The whole path goes to the shell, however long: a cut path would start another file.
void TfmMain::btPlay3Click(TControl&) {
    std::string entry;
    if (!Selected(*ListBox3, &entry) || !CheckFile(FilePath3->Caption(), entry)) return;
    platform_.Desktop.OpenFile(Handle(), FilePath3->Caption() + "\\" + entry);
}

void TfmMain::btPlay4Click(TControl&) {
    std::string entry;
    if (!Selected(*ListBox4, &entry) || !CheckFile(FilePath4->Caption(), entry)) return;
    fmDisp->Image1->LoadFromFile(FilePath4->Caption() + "\\" + entry);
    fmDisp->ShowModal();
}

void TfmMain::Remove(TListBox& list, TButton& add) {
    std::string entry;
    if (!Selected(list, &entry)) return;
    ModalResult answer = Application().Backend.MessageDlg("\"" + entry + "\"を除外しても良いですか？",
                                                          DialogKind::Warning, DialogButtons::OkCancel);
    if (answer != ModalResult::Ok) return;
    list.Delete(list.ItemIndex());
    add.SetEnabled(true);
}

void TfmMain::btDel1Click(TControl&) { Remove(*ListBox1, *btAdd1); }
void TfmMain::btDel2Click(TControl&) { Remove(*ListBox2, *btAdd2); }
void TfmMain::btDel3Click(TControl&) { Remove(*ListBox3, *btAdd3); }
void TfmMain::btDel4Click(TControl&) { Remove(*ListBox4, *btAdd4); }

void TfmMain::Append(TListBox& list, TButton& add, const std::string& name) {
    list.Add(name);
    list.SetItemIndex(list.Count() - 1);
    if (list.Count() == MaxEntries) add.SetEnabled(false);
}

// A sound may come from any folder: it becomes the folder of both sound lists.
void TfmMain::AddSound(TListBox& list, TButton& add) {
    OpenDlg1->InitialDir = FilePath1->Caption();
    if (!OpenDlg1->Execute()) return;
    const std::string& file = OpenDlg1->FileName;
    Append(list, add, ExtractFileName(file));
    std::string folder = ExtractFilePath(file);
    if (!folder.empty()) folder.pop_back();  // its last "\" or ":", a single byte
    FilePath1->SetCaption(folder);
}

void TfmMain::btAdd1Click(TControl&) { AddSound(*ListBox1, *btAdd1); }
void TfmMain::btAdd2Click(TControl&) { AddSound(*ListBox2, *btAdd2); }

// Screen savers and wallpapers live in a folder of the system's: another folder is refused.
void TfmMain::AddFromItsFolder(TListBox& list, TLabel& folder, TOpenDialog& dialog, TButton& add) {
    dialog.InitialDir = folder.Caption();
    if (!dialog.Execute()) return;
    const std::string& file = dialog.FileName;
    std::size_t separator = LastDelimiter(file, "\\");
    std::string chosenFolder = separator == std::string::npos ? "" : file.substr(0, separator + 1);
    if (AnsiUpperCase(platform_.System, chosenFolder) != AnsiUpperCase(platform_.System, folder.Caption() + "\\")) {
        Application().Backend.MessageDlg("フォルダを変更しないで下さい。", DialogKind::Error, DialogButtons::Ok);
        return;
    }
    Append(list, add, ExtractFileName(file));
}

void TfmMain::btAdd3Click(TControl&) { AddFromItsFolder(*ListBox3, *FilePath3, *OpenDlg3, *btAdd3); }
void TfmMain::btAdd4Click(TControl&) { AddFromItsFolder(*ListBox4, *FilePath4, *OpenDlg4, *btAdd4); }
