#pragma once
// Unit main: the editor's main window. Its controls are the editing state:
// four lists of candidates, the folder labels, and the add buttons' state.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Category.h"
#include "editor/CategoryPanels.h"
#include "editor/EditorPlatform.h"
#include "editor/LoadedSettings.h"
#include "ui/StdCtrls.h"
#include "ui/TForm.h"
#include "ui/TOpenDialog.h"

class TfmMain : public TForm {
public:
    explicit TfmMain(EditorPlatform& platform);

    // The controls of one category's panel, as the handlers walk them.
    struct CategoryControls {
        const CategoryPanel* Row;  // what its buttons do
        TGroupBox* Group;
        TListBox* List;
        TButton *Play, *Add, *Del;
        TLabel* FolderCaption;
        TLabel* Folder;       // where its files are: its own folder label, or the one it shares
        TOpenDialog* Dialog;  // shared with the panel it shares its folder with
    };
    std::array<CategoryControls, CategoryCount> Categories;  // by IndexOf(Category)

    // The controls by their design names, as the tests reach them; Categories
    // holds the start sounds, exit sounds, screen savers, wallpapers in that order.
    TBitBtn *BitBtn1, *BitBtn2;
    TButton *btShortCut, *btUnInstall;
    TGroupBox *&GroupBox1 = Categories[0].Group, *&GroupBox5 = Categories[1].Group, *&GroupBox2 = Categories[2].Group,
              *&GroupBox3 = Categories[3].Group;
    TListBox *&ListBox1 = Categories[0].List, *&ListBox2 = Categories[1].List, *&ListBox3 = Categories[2].List,
             *&ListBox4 = Categories[3].List;
    TButton *&btPlay1 = Categories[0].Play, *&btPlay2 = Categories[1].Play, *&btPlay3 = Categories[2].Play,
            *&btPlay4 = Categories[3].Play;
    TButton *&btAdd1 = Categories[0].Add, *&btAdd2 = Categories[1].Add, *&btAdd3 = Categories[2].Add,
            *&btAdd4 = Categories[3].Add;
    TButton *&btDel1 = Categories[0].Del, *&btDel2 = Categories[1].Del, *&btDel3 = Categories[2].Del,
            *&btDel4 = Categories[3].Del;
    TLabel *&lbFilePath1 = Categories[0].FolderCaption, *&lbFilePath2 = Categories[1].FolderCaption,
           *&lbFilePath3 = Categories[2].FolderCaption, *&lbFilePath4 = Categories[3].FolderCaption;
    TLabel *&FilePath1 = Categories[0].Folder, *&FilePath3 = Categories[2].Folder, *&FilePath4 = Categories[3].Folder;
    TOpenDialog *&OpenDlg1 = Categories[0].Dialog, *&OpenDlg3 = Categories[2].Dialog, *&OpenDlg4 = Categories[3].Dialog;

    // The design's handlers. Each panel's buttons reach one of them; the
    // handler finds its panel from the sender and does what the panel's row says.
    void FormShow(TControl& sender);
    void btQuitClick(TControl& sender);
    void btPlayClick(TControl& sender);  // both sound lists
    void btPlay3Click(TControl& sender);
    void btPlay4Click(TControl& sender);
    void btDel1Click(TControl& sender);
    void btDel2Click(TControl& sender);
    void btDel3Click(TControl& sender);
    void btDel4Click(TControl& sender);
    void btAdd1Click(TControl& sender);
    void btAdd2Click(TControl& sender);
    void btAdd3Click(TControl& sender);
    void btAdd4Click(TControl& sender);
    void btSaveClick(TControl& sender);
    void btShortCutClick(TControl& sender);
    void btUnInstallClick(TControl& sender);

    // The folder of the running program, with its final "\"; set at the first show.
    std::string ProgramFolder;
    bool SettingsLoaded = false;

private:
    // True when name exists in the panel's folder (its folder label's folder,
    // looked for where FolderOnDisk says); else shows the not-found box,
    // naming the label's folder + "\" + name, and gives false.
    bool CheckFile(const CategoryControls& category, const std::string& name);
    // Where the panel's files are on the disk as this program reaches them:
    // its folder label's folder, or for screen savers where the system runs them.
    std::string FolderOnDisk(const CategoryControls& category) const;
    void LoadSettings();
    // Says that the program's folder is a name the code page cannot carry,
    // or one whose true name the system cannot give, when it is; true then,
    // and the caller does nothing with the folder.
    bool RefuseUncarriedProgramFolder();
    // Runs the dialog from folder; false when the user cancelled, or chose a
    // file whose name the code page cannot carry or the settings file would
    // read as an unused slot, which is then said.
    bool ChooseAddableFile(TOpenDialog& dialog, const std::string& folder);
    // The panel whose list or button sender is; throws when none is.
    const CategoryControls& PanelOf(const TControl& sender) const;
    // The label of the settings file's sound folder.
    TLabel& SoundFolder() const;
    void PlayOrShow(const CategoryControls& category);
    void Remove(const CategoryControls& category);
    void AddCandidate(const CategoryControls& category);
    void AddSound(const CategoryControls& category);
    void AddFromItsFolder(const CategoryControls& category);
    void Append(const CategoryControls& category, const std::string& name);

    EditorPlatform& platform_;
    std::vector<std::unique_ptr<TOpenDialog>> dialogs_;
    LoadedSettings loaded_;
    // Where the system runs screen savers from, as this program reaches it; set at the first show.
    std::string screenSaverFolderOnDisk_;
    // The program's path as the system holds it, when the ANSI one cannot be
    // trusted; nullopt while the folder is carried exactly.
    std::optional<AnsiName> untrustedProgramPath_;
};

// The window's font: "ＭＳ Ｐゴシック", 15 pixels.
FontSpec MainFont();
