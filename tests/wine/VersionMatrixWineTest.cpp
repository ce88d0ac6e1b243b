// Both programs under every Windows version Wine can report to a program
// (its per-program Version setting), one row each, with what that version
// changes for them. Each scenario runs once per row.
//
// Wine's Windows 95 family settings are what a Windows 95 or 98
// compatibility mode is on the NT family: the reported version changes, the
// system does not. Its W calls answer and MoveFileExA replaces a file, and
// the programs decide by those answers, not by the version: so on every row
// a folder the code page cannot carry is refused, and a save replaces the
// settings file in one step. What the reported family does change is where
// the changer keeps the screen saver, and which open-dialog record the
// editor hands over.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "EditorWineFixture.h"
#include "ProgramRunner.h"
#include "VersionProbe.h"
#include "WineRegistry.h"
#include "support/Bitmaps.h"
#include "support/RegistryKeys.h"

namespace {

std::string ProbeBuild() { return HelperBuild(0); }  // version_probe.exe

enum class SaverStore {
    SystemIniShortPath,  // [boot] SCRNSAVE.EXE of SYSTEM.INI, as an 8.3 path; the registry value untouched
    RegistryLongPath,    // HKCU\Control Panel\desktop\SCRNSAVE.EXE, as built; SYSTEM.INI untouched
};

struct WindowsVersion {
    const char* Wine;         // Wine's name for it
    std::uint32_t PlatformId;  // what GetVersionExA tells the programs
    std::uint32_t Major, Minor;
    SaverStore ScreenSaver;
    // The open dialog's record: Windows 95, 98, Me and NT 4 know only the
    // shorter one, which the editor then hands to the W dialog as well.
    bool ShortDialogRecord;
};

// clang-format off
const WindowsVersion Versions[] = {
    {"win95", 1,  4,  0, SaverStore::SystemIniShortPath, true},
    {"win98", 1,  4, 10, SaverStore::SystemIniShortPath, true},
    {"winme", 1,  4, 90, SaverStore::SystemIniShortPath, true},
    {"nt40",  2,  4,  0, SaverStore::RegistryLongPath,   true},
    {"win2k", 2,  5,  0, SaverStore::RegistryLongPath,   false},
    {"winxp", 2,  5,  1, SaverStore::RegistryLongPath,   false},
    {"win7",  2,  6,  1, SaverStore::RegistryLongPath,   false},
    {"win10", 2, 10,  0, SaverStore::RegistryLongPath,   false},
};
// clang-format on

// A failing row names its version.
std::ostream& operator<<(std::ostream& out, const WindowsVersion& version) { return out << version.Wine; }

const char ScreenSaverName[] = "VersionTest Flying Windows.scr";

std::wstring WideOf(const std::string& cp932) {
    int length = MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length > 0) MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()), &wide[0], length);
    return wide;
}

std::string ShortPathOf(const std::string& path) {
    char buffer[MAX_PATH] = {};
    GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
    return buffer;
}

// A box's caption and text, read without answering it.
BoxSeen ReadBox(HWND box) { return AnswerBox(box, "<press nothing>"); }

// Ends the program showing window and waits until it has gone, its files free again.
void EndProgramShowing(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    ASSERT_TRUE(process);
    TerminateProcess(process, 99);
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
}

// Each case with Wine reporting the row's version to Utility.exe and
// Shufflo.exe; the desktop's values and SYSTEM.INI put back afterwards.
class OnEveryVersion : public EditorOnWine, public testing::WithParamInterface<WindowsVersion> {
protected:
    void SetUp() override {
        ASSERT_FALSE(ProbeBuild().empty()) << "usage: version_wine_tests Utility.exe Shufflo.exe version_probe.exe";
        if (!RunningOnWine()) GTEST_SKIP() << NeedsWineVersions;
        EditorOnWine::SetUp();
        if (IsSkipped()) return;
        windowsDir_ = Directory(GetWindowsDirectoryA);
        systemDir_ = Directory(GetSystemDirectoryA);
        for (const char* program : {"Utility.exe", "Shufflo.exe"})
            reported_.push_back(std::make_unique<ReportedVersion>(program, GetParam().Wine));
        hadKeys_ = {KeyExists(StartKey), KeyExists(ExitKey)};
        saved_ = {SavedValue(DesktopKey, "Wallpaper"), SavedValue(DesktopKey, "SCRNSAVE.EXE")};
        systemIni_ = ReadFileBytes(SystemIni());
    }

    void TearDown() override {
        if (folder_.empty()) return;  // skipped before anything was laid out
        for (const std::wstring& file : wideMade_) DeleteFileW(file.c_str());
        for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) RemoveDirectoryW(folder->c_str());
        for (const SavedValue& value : saved_) value.Restore();
        if (!hadKeys_.first) RegDeleteKeyA(HKEY_CURRENT_USER, StartKey);
        if (!hadKeys_.second) RegDeleteKeyA(HKEY_CURRENT_USER, ExitKey);
        if (systemIni_ == "<none>") DeleteFileA(SystemIni().c_str());
        else WriteFileBytes(SystemIni(), systemIni_);
        reported_.clear();
        EditorOnWine::TearDown();
    }

    std::string SystemIni() const { return windowsDir_ + "\\SYSTEM.INI"; }

    std::wstring MakeFolder(const std::wstring& path) {
        NoteLaid(path);
        EXPECT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
        folders_.push_back(path);
        return path;
    }
    void CopyTo(const std::string& from, const std::wstring& to) {
        NoteLaid(to);
        EXPECT_TRUE(CopyFileW(WideOf(from).c_str(), to.c_str(), FALSE)) << from;
        wideMade_.push_back(to);
    }
    void MakeWide(const std::wstring& path, const std::string& bytes) {
        NoteLaid(path);
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
        wideMade_.push_back(path);
    }

    std::string BootScreenSaver() const {
        char buffer[1024] = {};
        GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "??", buffer, sizeof buffer, SystemIni().c_str());
        return buffer;
    }

    std::string windowsDir_, systemDir_, systemIni_;
    std::vector<std::unique_ptr<ReportedVersion>> reported_;
    std::pair<bool, bool> hadKeys_;
    std::vector<SavedValue> saved_;
    std::vector<std::wstring> wideMade_, folders_;
};

// The probe, copied under each program's name, is told the row's version;
// and the two answers the programs decide by stay those of the NT family.
TEST_P(OnEveryVersion, BothProgramsAreToldTheVersion) {
    const WindowsVersion& version = GetParam();
    SeenVersion expected;
    expected.PlatformId = version.PlatformId;
    expected.Major = version.Major;
    expected.Minor = version.Minor;
    expected.GetVersionAgrees = expected.WideCallAnswers = expected.MoveReplaces = true;
    const std::wstring probes = MakeFolder(WideOf(folder_ + "\\probe"));
    const char* programs[] = {"Utility.exe", "Shufflo.exe"};
    std::vector<std::unique_ptr<RunningProgram>> runs;
    for (const char* program : programs) {
        CopyTo(ProbeBuild(), probes + L"\\" + WideOf(program));
        runs.push_back(std::make_unique<RunningProgram>(folder_ + "\\probe\\" + program));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        ASSERT_TRUE(runs[i]->Started()) << programs[i];
        EXPECT_EQ(SeenVersion::FromExitCode(runs[i]->WaitForExit()), expected) << programs[i] << " told " << version.Wine;
    }
}

// Sounds and wallpaper go to the registry on both families; the screen
// saver where the reported family reads it.
TEST_P(OnEveryVersion, TheChangerKeepsTheScreenSaverWhereTheFamilyReadsIt) {
    const WindowsVersion& version = GetParam();
    // The NT family's branch looks where the system runs screen savers from;
    // the Windows 95 family's in the system folder as the changer names it,
    // which for a 32-bit changer here is SysWOW64: the screen saver is in both.
    Make(RealSystemFolder() + "\\" + ScreenSaverName);
    if (version.ScreenSaver == SaverStore::SystemIniShortPath && RealSystemFolder() != systemDir_)
        Make(systemDir_ + "\\" + ScreenSaverName);
    AddKey(StartKey);
    AddKey(ExitKey);
    SetText(DesktopKey, "SCRNSAVE.EXE", "C:\\untouched.scr");
    WriteSettings({{{"chime.wav"}, {"gong.wav"}, {ScreenSaverName}, {"UtilityTest a.bmp"}}});
    const std::string iniBefore = ReadFileBytes(SystemIni());

    ProgramResult run = RunProgram(Changer(), true);
    ASSERT_TRUE(run.Ended);
    EXPECT_FALSE(run.BoxShown) << run.Box.Text;
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_EQ(RegText(StartKey, ""), Sounds() + "\\chime.wav");
    EXPECT_EQ(RegText(ExitKey, ""), Sounds() + "\\gong.wav");
    EXPECT_EQ(RegText(DesktopKey, "Wallpaper"), windowsDir_ + "\\UtilityTest a.bmp");
    // The path as the changer builds it, from its own system folder.
    const std::string saver = systemDir_ + "\\" + ScreenSaverName;
    switch (version.ScreenSaver) {
    case SaverStore::SystemIniShortPath: {
        const std::string shortForm = ShortPathOf(saver);
        EXPECT_NE(shortForm, saver) << "a long name has a short form of its own";
        EXPECT_EQ(BootScreenSaver(), shortForm);
        EXPECT_EQ(RegText(DesktopKey, "SCRNSAVE.EXE"), "C:\\untouched.scr");
        break;
    }
    case SaverStore::RegistryLongPath:
        EXPECT_EQ(RegText(DesktopKey, "SCRNSAVE.EXE"), saver);
        EXPECT_EQ(ReadFileBytes(SystemIni()), iniBefore) << "SYSTEM.INI is the Windows 95 family's";
        break;
    }
}

// The save replaces the file in one step on every row (MoveFileExA works,
// see BothProgramsAreToldTheVersion): the new bytes in place, no temporary
// file and no Shufflo.bak left beside it. Where the editor hands the open
// dialog the shorter record, a wallpaper picked there whose name the code
// page cannot carry, beside its look-alike, is refused first; the longer
// record is what every other Wine test opens.
TEST_P(OnEveryVersion, TheEditorSavesAndLeavesNoOtherFile) {
    const WindowsVersion& version = GetParam();
    const std::wstring picked = WideOf(windowsDir_) + L"\\caf\u00e9 VersionTest.bmp";
    if (version.ShortDialogRecord) {
        MakeWide(picked, BitmapFile(4, 3, 24));
        Make(windowsDir_ + "\\cafe VersionTest.bmp", BitmapFile(4, 3, 24));
    }
    WriteSettings({{{"chime.wav"}, {}, {}, {}}});
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    if (version.ShortDialogRecord) {
        Click(window["btAdd4"]);
        HWND dialog = program.WaitForWindow("#32770");
        ASSERT_TRUE(dialog);
        ChooseFile(dialog, picked);
        ASSERT_TRUE(WaitUntilHidden(dialog));
        HWND box = program.WaitForWindow("#32770");
        ASSERT_TRUE(box) << "the refusal";
        BoxSeen seen = AnswerBox(box, "OK");
        EXPECT_EQ(seen.Caption, "ｴﾗｰ");
        EXPECT_EQ(seen.Text, "選んだファイルの名前に、Windows の文字コード（Shift-JIS）で表せない文字があるため、追加できません。\r【" +
                                 windowsDir_ + "\\caf? VersionTest.bmp】\rファイル（またはフォルダ）の名前を変えてから、選び直して下さい。");
        ASSERT_TRUE(WaitUntilHidden(box));
        EXPECT_TRUE(ListItems(window["ListBox4"]).empty()) << "the look-alike is not added";
    }
    SendMessageW(window["ListBox1"], LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"gong.wav"));
    Click(window["BitBtn1"]);
    EXPECT_EQ(program.WaitForExit(), 0u) << "saved and ended";
    EXPECT_EQ(ReadFileBytes(Settings()), FormatSettings(Sounds(), {{{"chime.wav", "gong.wav"}, {}, {}, {}}}));
    for (const char* name : {"\\Shufflo.tmp", "\\Shufflo.bak"})
        EXPECT_EQ(GetFileAttributesA((folder_ + name).c_str()), INVALID_FILE_ATTRIBUTES) << name;
}

// Both programs in "Café", whose look-alike "Cafe" beside it holds settings
// that name a wallpaper: each says so, and the changer sets nothing from
// the look-alike, on every row.
TEST_P(OnEveryVersion, BothProgramsRefuseAFolderTheCodePageCannotRepresent) {
    const std::wstring trueFolder = MakeFolder(WideOf(folder_) + L"\\Caf\u00e9");
    const std::string lookAlike = folder_ + "\\Cafe";
    MakeFolder(WideOf(lookAlike));
    for (const char* program : {"\\Utility.exe", "\\Shufflo.exe"})
        CopyTo(folder_ + program, trueFolder + WideOf(program));
    MakeWide(WideOf(lookAlike + "\\Shufflo.dat"), FormatSettings("C:\\", {{{}, {}, {}, {"UtilityTest b.bmp"}}}));
    SetText(DesktopKey, "Wallpaper", "");
    const std::string refusal =
        "プログラムのフォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があります。\r【" + folder_ +
        "\\Caf?\\】\rUtility.exe と Shufflo.exe を、名前にその文字がなく、自分だけが書き込めるフォルダ（Readme.txt の「インストール」）に移して下さい";

    // Both at once: each waits for its own box.
    RunningProgram changer(trueFolder + L"\\Shufflo.exe"), editor(trueFolder + L"\\Utility.exe");
    ASSERT_TRUE(changer.Started());
    ASSERT_TRUE(editor.Started());
    // Each program's box is checked whatever the other did.
    HWND box = changer.WaitForWindow("#32770");
    EXPECT_TRUE(box) << "the changer's error box";
    if (box) {
        BoxSeen seen = AnswerBox(box, "OK");
        EXPECT_EQ(seen.Caption, "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ");
        EXPECT_NE(seen.Text.find("\r\n" + refusal + "."), std::string::npos) << seen.Text;
    }
    box = editor.WaitForWindow("#32770");
    EXPECT_TRUE(box) << "the editor says so before its window opens";
    if (box) {
        BoxSeen seen = ReadBox(box);
        EXPECT_EQ(seen.Caption, "ｴﾗｰ");
        EXPECT_EQ(seen.Text, refusal);
        // What the window shows after it does not hang on the version (the true names tests).
        EndProgramShowing(box);
    }
    EXPECT_EQ(changer.WaitForExit(), 1u);
    EXPECT_EQ(RegText(DesktopKey, "Wallpaper"), "") << "the look-alike's wallpaper was not set";
}

INSTANTIATE_TEST_SUITE_P(Versions, OnEveryVersion, testing::ValuesIn(Versions),
                         [](const testing::TestParamInfo<WindowsVersion>& row) { return std::string(row.param.Wine); });

}  // namespace
