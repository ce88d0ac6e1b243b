// Unit main: the main window, its table of controls, its loading, commands
// and saving, the file check, and the start-up shortcut.

#include "editor/Main.h"

#include "base/CodePage.h"
#include "base/Cp932.h"
#include "base/FileNames.h"
#include "base/Exception.h"
#include "base/NumberText.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"
#include "common/SettingsTexts.h"
#include "editor/EditorTexts.h"
#include "base/Version.h"
#include "platform/SystemPaths.h"
#include "base/AnsiName.h"

namespace {


bool Selected(const TListBox& list, std::string* entry) {
    int index = list.ItemIndex();
    if (index < 0) return false;
    *entry = list.Item(index);
    return true;
}

// sndPlaySoundA tells no more than that it failed.
std::string PlayFailureReason(const ShellResult& result) {
    if (result.MissingDll) return MissingDllMessage(result.MissingDll);
    return UserText::SoundNotPlayable;
}

// From ShellExecuteA's return value, 32 or less.
std::string OpenFailureReason(const ShellResult& result) {
    if (result.MissingDll) return MissingDllMessage(result.MissingDll);
    switch (result.Code) {
    case 0: case 8: return UserText::OutOfMemory;
    case 2: case 3: case 5: return IoErrorMessage(result.Code);
    case 11: return UserText::BadProgramFormat;
    case 26: return UserText::FileInUse;
    case 27: case 31: return UserText::NoProgramForFile;
    case 28: case 29: case 30: return UserText::ProgramTalkFailed;
    case 32: return UserText::DllNotFound;
    }
    return FormatText(UserText::ShellErrorCode, DecimalText(result.Code));
}


// The system's text, trimmed of trailing blanks, breaks and full stops, or "OLE ｴﾗｰ %.8x".
std::string OleErrorMessage(ShellLinks& links, std::int32_t result) {
    std::string message = links.SystemMessage(result);
    while (!message.empty() && (message.back() == ' ' || message.back() == '\r' || message.back() == '\n' ||
                                message.back() == '.'))
        message.pop_back();
    if (!message.empty()) return message;
    return FormatText(UserText::OleErrorCode, HexText(static_cast<std::uint32_t>(result), 8, HexCase::Lower));
}

enum class LinkAction { Register, Remove };

// Throws when the folder is unknown or its name one the code page cannot
// represent: its ANSI form would name another folder, or none.
std::string LinkPath(ShellLinks& links, LinkAction action) {
    std::optional<AnsiName> folder = links.StartupFolder();
    if (!folder) throw Exception(UserText::NoStartupFolder);
    if (!folder->Representable) {
        const bool registering = action == LinkAction::Register;
        const char* what = folder->Unknown ? UserText::StartupFolderUnknown : UserText::StartupFolderUnrepresentable;
        throw Exception(AboutPath(what + std::string(registering ? UserText::CannotRegisterStartup : UserText::CannotRemoveStartup),
                                  folder->Text,
                                  UnknownNameReason(*folder) + UserText::OpenStartupFolder +
                                      (registering ? UserText::MakeShortcutByHand : UserText::DeleteShortcutByHand)));
    }
    return folder->Text + "\\" + StartupLinkName;
}

}  // namespace

using namespace main_id;

// At 96 dpi, relative to the parent; a label of width 0 fits its text.
//  kind                     name           id           parent     left top width height   caption                  tag  OnClick, OnDblClick
const std::array<ControlLayout, 31> MainLayout = {{
    {ControlKind::GroupBox,     "GroupBox1",   GroupBox1,   0,         {7, 4, 258, 158},     " 起動時のサウンド ",    0},
    {ControlKind::ListBox,      "ListBox1",    ListBox1,    GroupBox1, {10, 40, 238, 82},    "",                      1, nullptr, Handler(&TfmMain::btPlayClick)},
    {ControlKind::Button,       "btPlay1",     btPlay1,     GroupBox1, {16, 126, 64, 24},    "再 生",                 1, Handler(&TfmMain::btPlayClick)},
    {ControlKind::Button,       "btAdd1",      btAdd1,      GroupBox1, {96, 126, 64, 24},    "追 加",                 0, Handler(&TfmMain::btAdd1Click)},
    {ControlKind::Button,       "btDel1",      btDel1,      GroupBox1, {176, 126, 64, 24},   "除 外",                 0, Handler(&TfmMain::btDel1Click)},
    {ControlKind::Label,        "lbFilePath1", lbFilePath1, GroupBox1, {8, 20, 0, 15},       "ﾌｧｲﾙの場所：",          0},
    {ControlKind::Label,        "FilePath1",   FilePath1,   GroupBox1, {95, 20, 0, 15},      "FilePath1",             0},

    {ControlKind::GroupBox,     "GroupBox2",   GroupBox2,   0,         {277, 4, 258, 158},   " スクリーンセーバー ",  0},
    {ControlKind::ListBox,      "ListBox3",    ListBox3,    GroupBox2, {10, 40, 238, 82},    "",                      0, nullptr, Handler(&TfmMain::btPlay3Click)},
    {ControlKind::Button,       "btPlay3",     btPlay3,     GroupBox2, {16, 126, 64, 24},    "表 示",                 0, Handler(&TfmMain::btPlay3Click)},
    {ControlKind::Button,       "btAdd3",      btAdd3,      GroupBox2, {96, 126, 64, 24},    "追 加",                 0, Handler(&TfmMain::btAdd3Click)},
    {ControlKind::Button,       "btDel3",      btDel3,      GroupBox2, {176, 126, 64, 24},   "除 外",                 0, Handler(&TfmMain::btDel3Click)},
    {ControlKind::Label,        "lbFilePath3", lbFilePath3, GroupBox2, {8, 20, 0, 15},       "ﾌｧｲﾙの場所：",          0},
    {ControlKind::Label,        "FilePath3",   FilePath3,   GroupBox2, {95, 20, 0, 15},      "FilePath3",             0},

    {ControlKind::BitBtnOk,     "BitBtn1",     BitBtn1,     0,         {304, 332, 94, 26},   "設定保存",              0, Handler(&TfmMain::btSaveClick)},
    {ControlKind::BitBtnCancel, "BitBtn2",     BitBtn2,     0,         {424, 332, 94, 26},   "設定破棄",              0, Handler(&TfmMain::btQuitClick)},
    {ControlKind::Button,       "btShortCut",  btShortCut,  0,         {8, 332, 120, 26},    "自動起動の登録",        0, Handler(&TfmMain::btShortCutClick)},
    {ControlKind::Button,       "btUnInstall", btUnInstall, 0,         {144, 332, 120, 26},  "自動起動の解除",        0, Handler(&TfmMain::btUnInstallClick)},

    {ControlKind::GroupBox,     "GroupBox5",   GroupBox5,   0,         {7, 168, 258, 158},   " 終了時のサウンド ",    0},
    {ControlKind::ListBox,      "ListBox2",    ListBox2,    GroupBox5, {10, 40, 238, 82},    "",                      2, nullptr, Handler(&TfmMain::btPlayClick)},
    {ControlKind::Button,       "btPlay2",     btPlay2,     GroupBox5, {16, 126, 64, 24},    "再 生",                 2, Handler(&TfmMain::btPlayClick)},
    {ControlKind::Button,       "btAdd2",      btAdd2,      GroupBox5, {96, 126, 64, 24},    "追 加",                 0, Handler(&TfmMain::btAdd2Click)},
    {ControlKind::Button,       "btDel2",      btDel2,      GroupBox5, {176, 126, 64, 24},   "除 外",                 0, Handler(&TfmMain::btDel2Click)},
    {ControlKind::Label,        "lbFilePath2", lbFilePath2, GroupBox5, {8, 20, 0, 15},       "ﾌｧｲﾙの場所： （同上）", 0},

    {ControlKind::GroupBox,     "GroupBox3",   GroupBox3,   0,         {277, 168, 258, 158}, " 壁　紙 ",              0},
    {ControlKind::ListBox,      "ListBox4",    ListBox4,    GroupBox3, {10, 40, 238, 82},    "",                      0, nullptr, Handler(&TfmMain::btPlay4Click)},
    {ControlKind::Button,       "btPlay4",     btPlay4,     GroupBox3, {16, 126, 64, 24},    "表 示",                 0, Handler(&TfmMain::btPlay4Click)},
    {ControlKind::Button,       "btAdd4",      btAdd4,      GroupBox3, {96, 126, 64, 24},    "追 加",                 0, Handler(&TfmMain::btAdd4Click)},
    {ControlKind::Button,       "btDel4",      btDel4,      GroupBox3, {176, 126, 64, 24},   "除 外",                 0, Handler(&TfmMain::btDel4Click)},
    {ControlKind::Label,        "lbFilePath4", lbFilePath4, GroupBox3, {8, 20, 0, 15},       "ﾌｧｲﾙの場所：",          0},
    {ControlKind::Label,        "FilePath4",   FilePath4,   GroupBox3, {95, 20, 0, 15},      "FilePath4",             0},
}};

TfmMain::TfmMain(EditorPlatform& platform)
    : TForm("fmMain", UserText::MainWindowTitle + std::string(SHUFFLO_VERSION_TEXT), 542, 363, FontSpec{"ＭＳ Ｐゴシック", 15}),
      OpenDlg1(std::make_unique<TOpenDialog>("OpenDlg1", "追加するWAVEﾌｧｲﾙを選択", "WAVEﾌｧｲﾙ(*.wav)", "*.wav", "wav")),
      OpenDlg3(std::make_unique<TOpenDialog>("OpenDlg3", "追加するｽｸﾘｰﾝｾｰﾊﾞｰを選択", "ｽｸﾘｰﾝｾｰﾊﾞｰ(*.scr)", "*.scr", "scr")),
      OpenDlg4(std::make_unique<TOpenDialog>("OpenDlg4", "追加する壁紙を選択", "ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)", "*.bmp", "bmp", true)),
      platform_(platform) {
    for (const ControlLayout& row : MainLayout) Add(row);
    namespace id = main_id;
    FilePath1 = Get<TLabel>(id::FilePath1); FilePath3 = Get<TLabel>(id::FilePath3); FilePath4 = Get<TLabel>(id::FilePath4);
    BitBtn1 = Get<TBitBtn>(id::BitBtn1); BitBtn2 = Get<TBitBtn>(id::BitBtn2);
    btShortCut = Get<TButton>(id::btShortCut); btUnInstall = Get<TButton>(id::btUnInstall);
    ListBox1 = Get<TListBox>(id::ListBox1); ListBox2 = Get<TListBox>(id::ListBox2);
    ListBox3 = Get<TListBox>(id::ListBox3); ListBox4 = Get<TListBox>(id::ListBox4);
    btPlay1 = Get<TButton>(id::btPlay1); btAdd1 = Get<TButton>(id::btAdd1); btDel1 = Get<TButton>(id::btDel1);
    btPlay2 = Get<TButton>(id::btPlay2); btAdd2 = Get<TButton>(id::btAdd2); btDel2 = Get<TButton>(id::btDel2);
    btPlay3 = Get<TButton>(id::btPlay3); btAdd3 = Get<TButton>(id::btAdd3); btDel3 = Get<TButton>(id::btDel3);
    btPlay4 = Get<TButton>(id::btPlay4); btAdd4 = Get<TButton>(id::btAdd4); btDel4 = Get<TButton>(id::btDel4);

    OnShow = Handler(&TfmMain::FormShow);
}

TfmMain::CategoryView TfmMain::View(Category category) const {
    switch (category) {
    case Category::StartSound: return {*ListBox1, *btAdd1, *FilePath1};
    case Category::ExitSound: return {*ListBox2, *btAdd2, *FilePath1};
    case Category::ScreenSaver: return {*ListBox3, *btAdd3, *FilePath3};
    case Category::Wallpaper: break;
    }
    return {*ListBox4, *btAdd4, *FilePath4};
}

void TfmMain::btQuitClick(TControl&) { Close(); }

void TfmMain::ShowError(const std::string& text) {
    Application().Backend.MessageDlg(text, DialogKind::Error, DialogButtons::Ok);
}

bool TfmMain::RefuseUnrepresentableProgramFolder() {
    if (!unrepresentableProgramPath_) return false;
    ShowError(UnrepresentableProgramFolderText(*unrepresentableProgramPath_));
    return true;
}

// Loading, at the first show, and the file check that playing and saving share.

constexpr std::uint32_t DirectoryBufferSize = 255;

void TfmMain::FormShow(TControl&) {
    if (SettingsLoaded) return;
    // Empty if the directory is too long for the buffer; the sound folder comes from the file.
    FilePath1->SetCaption("");
    const std::string systemFolder = platform_.System.GetSystemDirectoryA(DirectoryBufferSize);
    FilePath3->SetCaption(systemFolder);
    const std::string windowsFolder = platform_.System.GetWindowsDirectoryA(DirectoryBufferSize);
    if (!systemFolder.empty())
        screenSaverFolderOnDisk_ = ScreenSaverFolderOnDisk(platform_.System, systemFolder, windowsFolder);
    FilePath4->SetCaption(windowsFolder);
    ProgramFolder = ExtractFilePath(ProgramPath(platform_.System));
    AnsiName truePath = platform_.System.TrueProgramPath();
    if (!truePath.Representable) {
        // Its ANSI name may open another user's folder: read nothing.
        unrepresentableProgramPath_ = truePath;
        RefuseUnrepresentableProgramFolder();
        SettingsLoaded = true;
        return;
    }
    LoadSettings();
}

void TfmMain::LoadSettings() {
    for (Category category : AllCategories) View(category).List.Clear();
    // Also after a failed load: select each list's first item.
    auto settle = [&] {
        for (Category category : AllCategories) {
            CategoryView view = View(category);
            view.Add.SetEnabled(view.List.Count() < MaxEntries);
            view.List.SetItemIndex(0);
        }
    };
    const std::string path = ProgramFolder + SettingsFileName;
    loaded_ = {};  // unread until the load has gone through
    SettingsFileLoad load;
    try {
        load = ReadSettingsForTheWindow(platform_.Files, path);
    } catch (...) {
        settle();
        throw;
    }
    if (load.Content) ShowLoaded(std::move(*load.Content));
    loaded_ = load.Loaded;
    settle();
    SettingsLoaded = true;
    if (load.Notice) ShowError(*load.Notice);
}

void TfmMain::ShowLoaded(SelectionLists content) {
    // Drops one final "\", never a trail byte 5C.
    if (EndsWithSeparator(content.SoundFolder)) content.SoundFolder.pop_back();
    FilePath1->SetCaption(content.SoundFolder);
    for (Category category : AllCategories) {
        for (std::string& kept : content.Names[IndexOf(category)]) {
            // Moved out: a long name is held by the list and here, not a third time.
            const std::string name = std::move(kept);
            View(category).List.Add(name);
            CheckFile(category, name);
        }
    }
}

bool TfmMain::CheckFile(Category category, const std::string& name) {
    bool tooLong = false;
    // A name that leads out of its folder is no candidate.
    if (IsBareFileName(name)) {
        const std::string onDisk = FolderOnDisk(category) + "\\" + name;
        if (platform_.Files.FileExists(onDisk)) return true;
        tooLong = IsPathTooLong(platform_.Files, onDisk);
    }
    const std::string shown = View(category).Folder.Caption() + "\\" + name;
    ShowError(tooLong ? AboutPath(UserText::FileBelowPathTooLong, shown, UserText::MoveToShorterPath)
                      : std::string(UserText::FileBelowNotFound) + "\r【" + shown + "】");
    return false;
}

std::string TfmMain::FolderOnDisk(Category category) const {
    if (category == Category::ScreenSaver && !screenSaverFolderOnDisk_.empty()) return screenSaverFolderOnDisk_;
    return View(category).Folder.Caption();
}

// The category panels' play or show, remove and add commands.


void TfmMain::btPlayClick(TControl& sender) {
    PlayOrShow(sender.Tag == 1 ? Category::StartSound : Category::ExitSound);
}
void TfmMain::btPlay3Click(TControl&) { PlayOrShow(Category::ScreenSaver); }
void TfmMain::btPlay4Click(TControl&) { PlayOrShow(Category::Wallpaper); }

void TfmMain::PlayOrShow(Category category) {
    std::string entry;
    if (!Selected(View(category).List, &entry) || !CheckFile(category, entry)) return;
    const std::string path = FolderOnDisk(category) + "\\" + entry;
    auto report = [&](const char* what, const std::string& reason) {
        ShowError(AboutPath(UserText::FileBelow + std::string(what) + "。", View(category).Folder.Caption() + "\\" + entry,
                            reason));
    };
    switch (category) {
    case Category::StartSound:
    case Category::ExitSound: {
        ShellResult played = platform_.Desktop.PlaySoundFile(path);
        if (!played.Done) report(UserText::CouldNotPlay, PlayFailureReason(played));
        break;
    }
    // The whole path, however long: a cut one would start another file.
    case Category::ScreenSaver: {
        ShellResult opened = platform_.Desktop.OpenFile(Handle(), path);
        if (!opened.Done) report(UserText::CouldNotOpen, OpenFailureReason(opened));
        break;
    }
    case Category::Wallpaper:
        fmDisp->Image1->LoadFromFile(path);
        fmDisp->ShowModal();
        break;
    }
}

void TfmMain::Remove(Category category) {
    TListBox& list = View(category).List;
    std::string entry;
    if (!Selected(list, &entry)) return;
    ModalResult answer = Application().Backend.MessageDlg("\"" + entry + "\"" + UserText::RemoveQuestion,
                                                          DialogKind::Warning, DialogButtons::OkCancel);
    if (answer != ModalResult::Ok) return;
    list.Delete(list.ItemIndex());
    View(category).Add.SetEnabled(true);
}

void TfmMain::btDel1Click(TControl&) { Remove(Category::StartSound); }
void TfmMain::btDel2Click(TControl&) { Remove(Category::ExitSound); }
void TfmMain::btDel3Click(TControl&) { Remove(Category::ScreenSaver); }
void TfmMain::btDel4Click(TControl&) { Remove(Category::Wallpaper); }

void TfmMain::Append(Category category, const std::string& name) {
    CategoryView view = View(category);
    view.List.Add(name);
    view.List.SetItemIndex(view.List.Count() - 1);
    if (view.List.Count() == MaxEntries) view.Add.SetEnabled(false);
}

bool TfmMain::ChooseAddableFile(TOpenDialog& dialog, const std::string& folder) {
    dialog.InitialDir = folder;
    if (!dialog.Execute()) return false;
    // Its ANSI name has best-fit substitutes and would name another file, or none.
    if (!dialog.FileNameRepresentable) {
        ShowError(AboutPath(UserText::ChosenNameUnrepresentable, dialog.FileName, UserText::RenameAndChooseAgain));
        return false;
    }
    // Saved, such a name would read back as an empty slot.
    if (IsEmptySlot(ExtractFileName(dialog.FileName))) {
        ShowError(AboutPath(UserText::ChosenNameNotUse, dialog.FileName, UserText::NotUseNameVanishes));
        return false;
    }
    return true;
}

void TfmMain::btAdd1Click(TControl&) { AddSound(Category::StartSound); }
void TfmMain::btAdd2Click(TControl&) { AddSound(Category::ExitSound); }
void TfmMain::btAdd3Click(TControl&) { AddFromItsFolder(Category::ScreenSaver, *OpenDlg3); }
void TfmMain::btAdd4Click(TControl&) { AddFromItsFolder(Category::Wallpaper, *OpenDlg4); }

// A sound may come from any folder, which becomes both sound lists' folder.
void TfmMain::AddSound(Category category) {
    if (!ChooseAddableFile(*OpenDlg1, FilePath1->Caption())) return;
    const std::string& file = OpenDlg1->FileName;
    Append(category, ExtractFileName(file));
    std::string folder = ExtractFilePath(file);
    if (!folder.empty()) folder.pop_back();  // its last "\" or ":", a single byte
    FilePath1->SetCaption(folder);
}

// Screen savers and wallpapers must come from their system folder.
void TfmMain::AddFromItsFolder(Category category, TOpenDialog& dialog) {
    const std::string labelFolder = View(category).Folder.Caption();
    if (!ChooseAddableFile(dialog, labelFolder)) return;
    const std::string& file = dialog.FileName;
    std::size_t separator = LastDelimiter(file, "\\");
    std::string chosenFolder = AnsiUpperCase(platform_.System, separator == std::string::npos ? "" : file.substr(0, separator + 1));
    const std::string onDisk = FolderOnDisk(category);
    const bool inOnDisk = chosenFolder == AnsiUpperCase(platform_.System, onDisk + "\\");
    if (!inOnDisk && chosenFolder != AnsiUpperCase(platform_.System, labelFolder + "\\")) {
        ShowError(UserText::KeepTheFolder);
        return;
    }
    // Under WOW64 the dialog shows SysWOW64; screen savers run from the real folder.
    const std::string name = ExtractFileName(file);
    if (!inOnDisk && onDisk != labelFolder && !platform_.Files.FileExists(onDisk + "\\" + name)) {
        ShowError(AboutPath(UserText::ScreenSaverOnlyFor32Bit, file, UserText::ChooseWith64BitEditor));
        return;
    }
    Append(category, name);
}

// Saving: every listed file is checked first; then the settings file is written and the program ends.

std::optional<CandidateLists> TfmMain::CheckedCandidates() {
    CandidateLists names;
    for (Category category : AllCategories) {
        const TListBox& list = View(category).List;
        for (int item = 0; item < list.Count() && item < MaxEntries; ++item) {
            std::string name = list.Item(item);
            if (!CheckFile(category, name)) return std::nullopt;  // one box, at the first missing file
            names[IndexOf(category)].push_back(name);
        }
    }
    return names;
}

bool TfmMain::ReplaceAnyway(const std::string& question) {
    return Application().Backend.MessageDlg(question, DialogKind::Warning, DialogButtons::OkCancel) == ModalResult::Ok;
}

void TfmMain::btSaveClick(TControl&) {
    if (RefuseUnrepresentableProgramFolder()) return;
    const SaveResult saved = SaveSettings(platform_.Files, loaded_, ProgramFolder + SettingsFileName, FilePath1->Caption(), *this);
    switch (saved.Is) {
    case SaveResult::Outcome::Saved: Close(); break;
    case SaveResult::Outcome::Refused: ShowError(saved.Text); break;
    case SaveResult::Outcome::Stopped: break;
    case SaveResult::Outcome::Failed:
        Application().Backend.ShowException(Application().Title, ExceptionBoxText(saved.Text));
        break;
    }
}

// The Startup folder shortcut that runs the changer at each logon.

void TfmMain::btShortCutClick(TControl&) {
    // The shortcut would start whatever file the ANSI name opens.
    if (RefuseUnrepresentableProgramFolder()) return;
    CreateStartupLink(platform_.Links, platform_.Files, platform_.System, ProgramFolder + ChangerFileName);
    Application().Backend.MessageDlg(UserText::StartupRegistered, DialogKind::Information, DialogButtons::Ok);
}

void TfmMain::btUnInstallClick(TControl&) {
    DeleteStartupLink(platform_.Links, platform_.Files);
    Application().Backend.MessageDlg(UserText::StartupRemoved, DialogKind::Information, DialogButtons::Ok);
}


void CreateStartupLink(ShellLinks& links, FileSystem& files, SystemInfo& system, const std::string& target) {
    // Run from inside a zip, or copied alone, the editor has no changer beside it.
    if (!FileEntryAt(files, target))
        throw Exception(AboutPath(std::string(UserText::ChangerMissing) + UserText::CannotRegisterStartup, target,
                                  UserText::UnpackBothPrograms));
    CreatedLink made = links.CreateLink();
    if (!made.Link)
        throw EOleSysError(made.MissingDll         ? MissingDllMessage(made.MissingDll)
                           : made.InterfaceMissing ? UserText::InterfaceNotSupported
                                                   : OleErrorMessage(links, made.Result));
    std::string linkPath = LinkPath(links, LinkAction::Register);
    std::int32_t result = made.Link->Save(target, ExtractFilePath(target), linkPath);
    if (result < 0) throw EOleSysError(OleErrorMessage(links, result));
    // A save may report success and still have written no file.
    if (!files.FileExists(linkPath)) throw Exception(UserText::ShortcutNotMade);
    // A shell that cannot hold the path may store another, such as its folder alone.
    LinkTarget written = made.Link->Target(linkPath);
    if (written.Result >= 0 && AnsiUpperCase(system, written.Path) == AnsiUpperCase(system, target)) return;
    files.DeleteFileA(linkPath);
    throw Exception(AboutPath(std::string(UserText::ShortcutMisdirected) + UserText::CannotRegisterStartup, linkPath,
                              (written.Result < 0 ? UserText::Reason + OleErrorMessage(links, written.Result)
                                                  : std::string(UserText::ShortcutTarget) + "【" + written.Path + "】") +
                                  "\r" + UserText::MoveToShortFolder));
}

void DeleteStartupLink(ShellLinks& links, FileSystem& files) {
    std::string linkPath = LinkPath(links, LinkAction::Remove);
    int error = files.DeleteFileA(linkPath);
    // A failed delete of nothing still leaves what was asked for.
    if (!files.FindEntry(linkPath).Entry) return;
    if (error != 0) throw EInOutError(error);
    throw Exception(UserText::ShortcutNotDeleted);
}

EditorWindows RunEditor(TApplication& application, EditorPlatform& platform) {
    application.Title = UserText::ApplicationTitle;
    EditorWindows windows;
    // Before any window: its texts, and every name it would read or save, would be other characters.
    if (std::uint32_t codePage = platform.System.AnsiCodePage(); codePage != TargetCodePage) {
        application.Backend.ShowUtf16Error(UserText::ApplicationTitleUtf16, WrongCodePageText(codePage).Text());
        return windows;
    }
    windows.Main = std::make_unique<TfmMain>(platform);
    // Made once the main window shows, before any input is read: the first
    // window need not wait for the hidden one.
    application.Run([&] { windows.Disp = std::make_unique<TfmDisp>(); });
    return windows;
}
