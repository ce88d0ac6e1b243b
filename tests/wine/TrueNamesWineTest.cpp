// Names the code page cannot carry, made for real: the "A" calls turn them
// into look-alikes ("é" into "e"), which may name another file. The
// programs say so and act on no look-alike: their own folder, the Startup
// folder, a file picked in a dialog.

#include "EditorWineFixture.h"

#include <shlobj.h>

#include "support/Bitmaps.h"
#include "support/RegistryKeys.h"
#include "support/TempFolder.h"
#include "WineRegistry.h"

namespace {


std::wstring Wide(const std::string& cp932) {
    int length = MultiByteToWideChar(932, 0, cp932.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(932, 0, cp932.c_str(), -1, &wide[0], length);
    wide.resize(wide.size() - 1);
    return wide;
}

bool WriteWide(const std::wstring& path, const std::string& bytes) {
    NoteLaid(path);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return written == bytes.size();
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The programs in "<temp>\Café", and beside it "<temp>\Cafe", the look-alike,
// holding settings that name a wallpaper.
class UnrepresentableProgramFolder : public testing::Test {
protected:
    void SetUp() override {
        if (std::string why = UnsuitableWindows(); !why.empty()) GTEST_SKIP() << why;
        root_ = NewTempFolder("true-names");
        ASSERT_FALSE(root_.empty());
        ASSERT_TRUE(CreateDirectoryW(TrueFolder().c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA(LookAlike().c_str(), nullptr));
        ASSERT_TRUE(CopyFileW(Wide(EditorBuild).c_str(), (TrueFolder() + L"\\Utility.exe").c_str(), FALSE));
        ASSERT_TRUE(CopyFileW(Wide(ChangerBuild).c_str(), (TrueFolder() + L"\\Shufflo.exe").c_str(), FALSE));
        wallpaper_ = Directory(GetWindowsDirectoryA) + "\\TrueNamesTest.bmp";
        WriteFileBytes(wallpaper_, BitmapFile(4, 3, 24));
        lookAlikeSettings_ = FormatSettings("C:\\", {{{}, {}, {}, {"TrueNamesTest.bmp"}}});
        WriteFileBytes(LookAlike() + "\\Shufflo.dat", lookAlikeSettings_);
    }
    void TearDown() override {
        if (root_.empty()) return;  // skipped before anything was laid out
        for (const wchar_t* name : {L"\\Utility.exe", L"\\Shufflo.exe", L"\\Shufflo.dat", L"\\Shufflo.tmp"})
            DeleteFileW((TrueFolder() + name).c_str());
        RemoveDirectoryW(TrueFolder().c_str());
        for (const char* name : {"\\Shufflo.dat", "\\Shufflo.tmp"}) DeleteFileA((LookAlike() + name).c_str());
        RemoveDirectoryA(LookAlike().c_str());
        RemoveDirectoryA(root_.c_str());
        DeleteFileA(wallpaper_.c_str());
    }

    std::wstring TrueFolder() const { return Wide(root_) + L"\\Caf\u00e9"; }
    std::string LookAlike() const { return root_ + "\\Cafe"; }
    std::string Refusal() const {
        return "プログラムのフォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があります。\r【" + root_ +
               "\\Caf?\\】\rUtility.exe と Shufflo.exe を、名前にその文字がなく、自分だけが書き込めるフォルダ（Readme.txt の「インストール」）に移して下さい";
    }

    std::string root_, wallpaper_, lookAlikeSettings_;
};

TEST_F(UnrepresentableProgramFolder, TheEditorReadsWritesAndRegistersNothing) {
    RunningProgram program(TrueFolder() + L"\\Utility.exe");
    ASSERT_TRUE(program.Started());
    HWND box = program.WaitForWindow("#32770");
    ASSERT_TRUE(box) << "said before the window opens";
    BoxSeen seen = AnswerBox(box, "OK");
    EXPECT_EQ(seen.Caption, "ｴﾗｰ");
    EXPECT_EQ(seen.Text, Refusal());

    HWND main = program.WaitForWindow("TfmMain");
    ASSERT_TRUE(main);
    Window window{main, ChildrenOf(main)};
    EXPECT_TRUE(window.Items("ListBox4").empty()) << "the look-alike's settings are not read";
    for (const char* button : {"BitBtn1", "btShortCut"}) EXPECT_EQ(PressAndAnswer(program, window[button]).Text, Refusal()) << button;
    char startup[MAX_PATH + 1] = {};
    SHGetSpecialFolderPathA(nullptr, startup, CSIDL_STARTUP, FALSE);
    EXPECT_EQ(GetFileAttributesA((std::string(startup) + "\\Windows動作変更.lnk").c_str()), INVALID_FILE_ATTRIBUTES)
        << "no shortcut to a look-alike";
    EXPECT_FALSE(Exists(TrueFolder() + L"\\Shufflo.dat"));
    EXPECT_EQ(ReadFileBytes(LookAlike() + "\\Shufflo.dat"), lookAlikeSettings_);
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(UnrepresentableProgramFolder, TheChangerEndsWithItsErrorBoxAndChangesNothing) {
    SavedValue wallpaper(DesktopKey, "Wallpaper");
    SetText(DesktopKey, "Wallpaper", "");
    RunningProgram program(TrueFolder() + L"\\Shufflo.exe");
    ASSERT_TRUE(program.Started());
    HWND box = program.WaitForWindow("#32770");
    ASSERT_TRUE(box);
    BoxSeen seen = AnswerBox(box, "OK");
    EXPECT_EQ(seen.Caption, "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ");
    EXPECT_NE(seen.Text.find("\r\n" + Refusal() + "."), std::string::npos) << seen.Text;
    EXPECT_EQ(program.WaitForExit(), 1u);
    EXPECT_EQ(RegText(DesktopKey, "Wallpaper"), "") << "the look-alike's wallpaper was not set";
    wallpaper.Restore();
}

const char UserShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
const char ShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// The user's Startup folder moved to a name the code page cannot carry,
// beside its look-alike.
class UnrepresentableStartupFolder : public EditorOnWine, public testing::WithParamInterface<const wchar_t*> {
protected:
    void SetUp() override {
        EditorOnWine::SetUp();
        if (IsSkipped()) return;
        saved_ = {SavedValue(UserShellFolders, "Startup"), SavedValue(ShellFolders, "Startup")};
        startup_ = Wide(folder_) + L"\\" + GetParam();
        lookAlike_ = folder_ + "\\StartUp";
        ASSERT_TRUE(CreateDirectoryW(startup_.c_str(), nullptr));
        CreateDirectoryA(lookAlike_.c_str(), nullptr);
        HKEY key;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Wide(UserShellFolders).c_str(), 0, KEY_SET_VALUE, &key), 0);
        RegSetValueExW(key, L"Startup", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(startup_.c_str()),
                       static_cast<DWORD>((startup_.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    void TearDown() override {
        if (folder_.empty()) return;  // skipped before anything was laid out
        for (const SavedValue& value : saved_) value.Restore();
        DeleteFileW((startup_ + L"\\" + Wide("Windows動作変更.lnk")).c_str());
        RemoveDirectoryW(startup_.c_str());
        DeleteFileA((lookAlike_ + "\\Windows動作変更.lnk").c_str());
        RemoveDirectoryA(lookAlike_.c_str());
        EditorOnWine::TearDown();
    }

    std::wstring startup_;
    std::string lookAlike_;
    std::vector<SavedValue> saved_;
};

TEST_P(UnrepresentableStartupFolder, BothButtonsSaySoAndTouchNoLookAlike) {
    const std::wstring link = startup_ + L"\\" + Wide("Windows動作変更.lnk");
    ASSERT_TRUE(WriteWide(link, "a shortcut made by hand"));
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    const std::string shown = folder_ + "\\" + (GetParam()[5] == L'\u2713' ? "Start?Up" : "St?rtUp");
    const std::string start = "スタートアップ フォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があるため、";
    const struct {
        const char* button;
        std::string text;
    } presses[] = {
        {"btShortCut", start + "自動起動を登録できません\r【" + shown +
                           "】\rエクスプローラーでスタートアップ フォルダを開き、Shufflo.exe へのショートカットを手で作って下さい."},
        {"btUnInstall", start + "自動起動を解除できません\r【" + shown +
                            "】\rエクスプローラーでスタートアップ フォルダを開き、「Windows動作変更」を手で削除して下さい."},
    };
    for (const auto& press : presses) {
        BoxSeen seen = PressAndAnswer(program, window[press.button]);
        EXPECT_EQ(seen.Caption, ApplicationTitle) << press.button << ": the exception box, no confirmation";
        EXPECT_EQ(seen.Text, press.text) << press.button;
    }
    EXPECT_EQ(GetFileAttributesA((lookAlike_ + "\\Windows動作変更.lnk").c_str()), INVALID_FILE_ATTRIBUTES)
        << "nothing registered in the look-alike";
    EXPECT_TRUE(Exists(link)) << "the shortcut in the true folder stays, and no removal was confirmed";
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Names, UnrepresentableStartupFolder, testing::Values(L"St\u00e4rtUp", L"Start\u2713Up"));

// A wallpaper picked in the dialog whose name the code page cannot carry.
TEST_F(EditorOnWine, APickedFileOfAnUnrepresentableNameIsNotAdded) {
    const std::string windows = Directory(GetWindowsDirectoryA);
    const std::wstring picked[] = {Wide(windows) + L"\\caf\u00e9 TrueNames.bmp", Wide(windows) + L"\\\uD55C\uAD6D.bmp"};
    const std::string shown[] = {windows + "\\caf? TrueNames.bmp", windows + "\\??.bmp"};
    Make(windows + "\\cafe TrueNames.bmp", BitmapFile(4, 3, 24));  // the look-alike of the first
    for (const std::wstring& path : picked) ASSERT_TRUE(WriteWide(path, BitmapFile(4, 3, 24)));

    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    for (int i = 0; i < 2; ++i) {
        Click(window["btAdd4"]);
        HWND dialog = program.WaitForWindow("#32770");
        ASSERT_TRUE(dialog);
        ChooseFile(dialog, picked[i]);
        ASSERT_TRUE(WaitUntilHidden(dialog)) << shown[i];
        HWND box = program.WaitForWindow("#32770");
        ASSERT_TRUE(box) << shown[i];
        BoxSeen seen = AnswerBox(box, "OK");
        EXPECT_EQ(seen.Caption, "ｴﾗｰ");
        EXPECT_EQ(seen.Text, "選んだファイルの名前に、Windows の文字コード（Shift-JIS）で表せない文字があるため、追加できません。\r【" +
                                 shown[i] + "】\rファイル（またはフォルダ）の名前を変えてから、選び直して下さい。");
        EXPECT_TRUE(WaitUntilHidden(box));
        EXPECT_TRUE(ListItems(window["ListBox4"]).empty()) << "nothing added for " << shown[i];
    }
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    for (const std::wstring& path : picked) DeleteFileW(path.c_str());
}

}  // namespace
