#pragma once
// Unit main: the editor's main window. Its controls hold the editing state.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "base/AnsiName.h"
#include "base/Category.h"
#include "base/Exception.h"
#include "editor/Disp.h"
#include "common/SettingsReader.h"
#include "editor/SettingsFile.h"
#include "platform/Ports.h"
#include "ui/StdCtrls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"

// The main window's controls in creation order, which is the tab order. The
// save and discard buttons have the ids of OK and Cancel, for Enter and Esc.
namespace main_id {
enum : int {
    BitBtn1 = 1,  // IDOK
    BitBtn2 = 2,  // IDCANCEL
    GroupBox1 = 100, ListBox1 = 101, btPlay1 = 102, btAdd1 = 103, btDel1 = 104, lbFilePath1 = 105, FilePath1 = 106,
    GroupBox2 = 107, ListBox3 = 108, btPlay3 = 109, btAdd3 = 110, btDel3 = 111, lbFilePath3 = 112, FilePath3 = 113,
    btShortCut = 114, btUnInstall = 115,
    GroupBox5 = 116, ListBox2 = 117, btPlay2 = 118, btAdd2 = 119, btDel2 = 120, lbFilePath2 = 121,
    GroupBox3 = 122, ListBox4 = 123, btPlay4 = 124, btAdd4 = 125, btDel4 = 126, lbFilePath4 = 127, FilePath4 = 128,
};
}  // namespace main_id

extern const std::array<ControlLayout, 31> MainLayout;

struct EditorPlatform {
    FileSystem& Files;
    SystemInfo& System;
    Shell& Desktop;
    ShellLinks& Links;
};

class TfmMain : public TForm, private SaveDialogue {
public:
    explicit TfmMain(EditorPlatform& platform);

    // The group boxes and the fixed labels are in the table alone: no code touches them.
    TLabel *FilePath1, *FilePath3, *FilePath4;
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

    // With its final "\"; set at the first show.
    std::string ProgramFolder;
    bool SettingsLoaded = false;

    // Both sound lists show FilePath1.
    struct CategoryView {
        TListBox& List;
        TButton& Add;
        TLabel& Folder;
    };
    CategoryView View(Category category) const;

private:
    void ShowError(const std::string& text);
    // False after showing the not-found box for the label's folder + "\" + name.
    bool CheckFile(Category category, const std::string& name);
    // The folder label's text; for screen savers, the folder the system runs them from.
    std::string FolderOnDisk(Category category) const;
    void LoadSettings();
    // In file order, each name listed and then checked: while a not-found box
    // stands, its list shows the names up to it.
    void ShowLoaded(SelectionLists content);
    // Its ANSI name may open another folder, so nothing is read or written there.
    bool RefuseUnrepresentableProgramFolder();
    // False on cancel, or after saying why the chosen file cannot be a candidate.
    bool ChooseAddableFile(TOpenDialog& dialog, const std::string& folder);
    std::optional<CandidateLists> CheckedCandidates() override;
    bool ReplaceAnyway(const std::string& question) override;
    void PlayOrShow(Category category);
    void Remove(Category category);
    void AddSound(Category category);
    void AddFromItsFolder(Category category, TOpenDialog& dialog);
    void Append(Category category, const std::string& name);

    EditorPlatform& platform_;
    LoadedSettings loaded_;
    std::string screenSaverFolderOnDisk_;  // set at the first show
    // Set when the code page cannot represent the program's path.
    std::optional<AnsiName> unrepresentableProgramPath_;
};

// A COM call's failure: the system's text for its code, or what was missing.
class EOleSysError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EOleSysError"; }
};

// Returns only when the shortcut on the disk names target (ANSI upper-cased); one
// naming another is deleted. Throws EOleSysError on a COM failure, else Exception.
void CreateStartupLink(ShellLinks& links, FileSystem& files, SystemInfo& system, const std::string& target);
// Returns only when nothing is left at the path, also when there was nothing.
void DeleteStartupLink(ShellLinks& links, FileSystem& files);

struct EditorWindows {
    std::unique_ptr<TfmMain> Main;  // fmMain
    std::unique_ptr<TfmDisp> Disp;  // fmDisp
};

// On the headless backend it returns at once, and the test plays the user.
// No windows where the code page is not the one the editor is written for.
EditorWindows RunEditor(TApplication& application, EditorPlatform& platform);
