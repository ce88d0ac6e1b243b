#pragma once
// Unit main: the editor's main window. Its controls are the editing state:
// four lists of candidates, the folder labels, and the add buttons' state.

#include <memory>
#include <optional>
#include <string>

#include "base/AnsiName.h"
#include "base/Category.h"
#include "editor/Disp.h"
#include "editor/LoadedSettings.h"
#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "platform/ShellLinks.h"
#include "platform/SystemInfo.h"
#include "ui/StdCtrls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"

// The operating system as the editor reaches it beyond its windows.
struct EditorPlatform {
    FileSystem& Files;
    SystemInfo& System;
    Shell& Desktop;
    ShellLinks& Links;
};

class TfmMain : public TForm {
public:
    explicit TfmMain(EditorPlatform& platform);

    TGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox5;
    TLabel *lbFilePath1, *lbFilePath2, *lbFilePath3, *lbFilePath4, *FilePath1, *FilePath3, *FilePath4;
    TBitBtn *BitBtn1, *BitBtn2;
    TButton *btShortCut, *btUnInstall;
    TListBox *ListBox1, *ListBox2, *ListBox3, *ListBox4;
    TButton *btPlay1, *btAdd1, *btDel1, *btPlay2, *btAdd2, *btDel2, *btPlay3, *btAdd3, *btDel3, *btPlay4, *btAdd4,
        *btDel4;
    std::unique_ptr<TOpenDialog> OpenDlg1, OpenDlg3, OpenDlg4;

    void FormShow(TControl& sender);
    void btQuitClick(TControl& sender);
    void btPlayClick(TControl& sender);  // both sound lists, told apart by the sender's tag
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

    // The controls of a category's group box; both sound lists show FilePath1.
    struct CategoryView {
        TListBox& List;
        TButton& Add;
        TLabel& Folder;
    };
    CategoryView View(Category category) const;

private:
    // True when name is a file in the category's folder; else shows the
    // not-found box, naming the folder label's text + "\" + name.
    bool CheckFile(Category category, const std::string& name);
    // The category's folder as this program reaches it: its folder label's
    // text, or for screen savers the folder the system runs them from.
    std::string FolderOnDisk(Category category) const;
    void LoadSettings();
    // Says so when the program's folder has a name the code page cannot
    // represent (then nothing may be read from or written to it): true then.
    bool RefuseUnrepresentableProgramFolder();
    // Runs the dialog from folder; false when the user cancelled or chose a
    // file that cannot be a candidate, which is then said.
    bool ChooseAddableFile(TOpenDialog& dialog, const std::string& folder);
    void PlayOrShow(Category category);
    void Remove(Category category);
    void AddSound(Category category);
    void AddFromItsFolder(Category category, TOpenDialog& dialog);
    void Append(Category category, const std::string& name);

    EditorPlatform& platform_;
    LoadedSettings loaded_;
    // Where the system runs screen savers from, as this program reaches it; set at the first show.
    std::string screenSaverFolderOnDisk_;
    // The program's path as the system stores it, when its ANSI form cannot
    // be trusted; nullopt while the code page represents it exactly.
    std::optional<AnsiName> untrustedProgramPath_;
};

// The window's font: "ＭＳ Ｐゴシック", 15 pixels.
FontSpec MainFont();

// The windows the start made.
struct EditorWindows {
    std::unique_ptr<TfmMain> Main;  // fmMain
    std::unique_ptr<TfmDisp> Disp;  // fmDisp
};

// Titles the application, makes the main window and then the hidden preview
// window, and runs the message loop until the main window is closed (on
// the headless backend it returns at once, and the test plays the user).
EditorWindows RunEditor(TApplication& application, EditorPlatform& platform);
