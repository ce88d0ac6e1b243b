#include "editor/Main.h"

#include "base/CodePage.h"
#include "base/FileNames.h"
#include "base/UserTexts.h"
#include "base/Version.h"
#include "common/UnrepresentableNames.h"
#include "editor/MainLayout.h"
#include "editor/StartupLink.h"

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

EditorWindows RunEditor(TApplication& application, EditorPlatform& platform) {
    application.Title = UserText::ApplicationTitle;
    EditorWindows windows;
    // Before any window: its texts, and every name it would read or save, would be other characters.
    if (std::uint32_t codePage = platform.System.AnsiCodePage(); codePage != TargetCodePage) {
        application.Backend.ShowUtf16Error(UserText::ApplicationTitleUtf16, WrongCodePageText(codePage).Text());
        return windows;
    }
    windows.Main = std::make_unique<TfmMain>(platform);
    windows.Disp = std::make_unique<TfmDisp>();
    application.Run();
    return windows;
}
