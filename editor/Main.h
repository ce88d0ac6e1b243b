#pragma once
// Unit main: the editor's main window. Its controls are the editing state:
// four lists of candidates, the folder labels, and the add buttons' state.

#include <array>
#include <memory>
#include <string>

#include "base/Category.h"
#include "common/UnreadCandidates.h"
#include "editor/EditorPlatform.h"
#include "ui/StdCtrls.h"
#include "ui/TForm.h"
#include "ui/TOpenDialog.h"

class TfmMain : public TForm {
public:
    explicit TfmMain(EditorPlatform& platform);

    TGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox5;
    TLabel *lbFilePath1, *lbFilePath2, *lbFilePath3, *lbFilePath4, *FilePath1, *FilePath3, *FilePath4;
    TBitBtn *BitBtn1, *BitBtn2;
    TButton *btShortCut, *btUnInstall;
    TListBox *ListBox1, *ListBox2, *ListBox3, *ListBox4;
    TButton *btPlay1, *btAdd1, *btDel1, *btPlay2, *btAdd2, *btDel2;
    TButton *btPlay3, *btAdd3, *btDel3, *btPlay4, *btAdd4, *btDel4;
    std::unique_ptr<TOpenDialog> OpenDlg1, OpenDlg3, OpenDlg4;

    // The controls of one category, as the handlers walk them.
    struct CategoryControls {
        TListBox* List;
        TButton *Play, *Add, *Del;
        TLabel* Folder;        // where its files are; FilePath1 for both sound lists
        TOpenDialog* Dialog;   // OpenDlg1 for both sound lists
    };
    std::array<CategoryControls, CategoryCount> Categories;  // by IndexOf(Category)

    void FormShow(TControl& sender);
    void btQuitClick(TControl& sender);
    void btPlayClick(TControl& sender);   // ListBox1/btPlay1 (tag 1) and ListBox2/btPlay2 (tag 2)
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
    // True when folder + "\" + name exists; else shows the not-found box and gives false.
    bool CheckFile(const std::string& folder, const std::string& name);
    void LoadSettings();
    // Says that the program's folder is a name the code page cannot carry,
    // when it is; true then, and the caller does nothing with the folder.
    bool RefuseUncarriedProgramFolder();
    // Runs the dialog from folder; false when the user cancelled, or chose a
    // file whose name the code page cannot carry, which is then said.
    bool ChooseCarriedFile(TOpenDialog& dialog, const std::string& folder);
    // Shows why the settings file is not saved when it was not read whole,
    // or holds candidates the reading did not take; true then.
    bool RefuseToReplaceUnreadSettings();
    void Remove(const CategoryControls& category);
    void AddSound(const CategoryControls& category);
    void AddFromItsFolder(const CategoryControls& category);
    void Append(const CategoryControls& category, const std::string& name);

    EditorPlatform& platform_;
    // A settings file is there that the window does not show whole: the
    // load failed part way, or the file-exists test passed it over.
    bool settingsUnread_ = false;
    // The file holds candidates the reading rules did not take, for these causes.
    std::optional<UnreadCauses> unreadCandidates_;
    // The program's folder as the system holds it, with "?" for each character
    // the code page lacks; empty while the folder is carried exactly.
    std::string uncarriedProgramFolder_;
};

// The window's font: "ＭＳ Ｐゴシック", 15 pixels.
FontSpec MainFont();
