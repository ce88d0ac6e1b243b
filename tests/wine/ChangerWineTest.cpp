// Shufflo.exe itself, run in the Wine bench's prefix: real registry, real
// SYSTEM.INI, real files. Each case lays out its candidates and keys and
// puts back what it changed.

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "WineDifference.h"
#include "WineFiles.h"
#include "ProgramRunner.h"
#include "WineRegistry.h"
#include "base/PathNames.h"
#include "common/SettingsWriter.h"
#include "support/RegistryKeys.h"
#include "support/TempFolder.h"

namespace {


const std::string ErrorCaption = "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ";


class ChangerOnWine : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ChangerBuild.empty()) << "usage: changer_wine_tests PATH-OF-Shufflo.exe";
        if (std::string why = UnsuitableWindows(); !why.empty()) GTEST_SKIP() << why;
        folder_ = NewTempFolder("shufflo-e2e");
        ASSERT_FALSE(folder_.empty());
        ASSERT_TRUE(CopyFileA(ChangerBuild.c_str(), Changer().c_str(), FALSE)) << ChangerBuild;
        CreateDirectoryA(Sounds().c_str(), nullptr);
        for (const char* name : {"chime.wav", "gong.wav", "fanfare.wav"}) Make(Sounds() + "\\" + name);

        windowsDir_ = Directory(GetWindowsDirectoryA);
        systemDir_ = Directory(GetSystemDirectoryA);
        // In this program's view of the system folder, which the Windows 95 family's
        // branch looks in, and where the system runs screen savers from.
        for (const char* name : {"ShuffloTest Mystify.scr", "ShuffloTest Flying Windows.scr"}) {
            Make(systemDir_ + "\\" + name);
            Make(RealSystemFolder() + "\\" + name);
        }
        for (const char* name : {"ShuffloTest forest.bmp", "ShuffloTest lake.bmp", "ShuffloTest \x97\x5b\x8f\xc4\x82\xaf.bmp"})
            Make(windowsDir_ + "\\" + name);
        systemIni_ = ReadFileBytes(SystemIni());
        schemeKeys_ = std::make_unique<NoSchemeKeys>(std::vector<std::string>{StartKey, ExitKey});
    }

    void TearDown() override {
        if (folder_.empty()) return;  // skipped before anything was laid out
        for (const std::string& file : made_) DeleteFileA(file.c_str());
        for (const SavedValue& value : saved_) value.Restore();
        RegDeleteKeyA(HKEY_CURRENT_USER, StartKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, ExitKey);
        reported_.reset();
        if (systemIni_ == "<none>") DeleteFileA(SystemIni().c_str());
        else WriteFileBytes(SystemIni(), systemIni_);
        DeleteFileA((folder_ + "\\Shufflo.dat").c_str());
        DeleteFileA(Changer().c_str());
        for (const char* name : {"chime.wav", "gong.wav", "fanfare.wav"}) DeleteFileA((Sounds() + "\\" + name).c_str());
        RemoveDirectoryA(Sounds().c_str());
        RemoveDirectoryA(folder_.c_str());
    }

    std::string Changer() const { return folder_ + "\\Shufflo.exe"; }
    std::string Sounds() const { return folder_ + "\\sounds"; }
    std::string SystemIni() const { return windowsDir_ + "\\SYSTEM.INI"; }
    std::string Saver(const std::string& name) const { return systemDir_ + "\\ShuffloTest " + name; }
    std::string Wallpaper(const std::string& name) const { return windowsDir_ + "\\ShuffloTest " + name; }

    void Make(const std::string& path) {
        WriteFileBytes(path, "RIFF");
        made_.push_back(path);
    }

    void Settings(const CandidateLists& lists) {
        WriteFileBytes(folder_ + "\\Shufflo.dat", FormatSettings(Sounds(), lists));
    }

    // The desktop values a case may change, put back at its end.
    void SaveDesktop() {
        saved_.emplace_back(DesktopKey, "Wallpaper");
        saved_.emplace_back(DesktopKey, "SCRNSAVE.EXE");
    }

    void UseWindows98() { reported_ = std::make_unique<ReportedVersion>("Shufflo.exe", "win98"); }

    std::string ShortPath(const std::string& path) {
        char buffer[MAX_PATH] = {};
        GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
        return buffer;
    }

    std::string BootScreenSaver() {
        char buffer[1024];
        GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "??", buffer, sizeof buffer, SystemIni().c_str());
        return buffer;
    }

    std::string folder_, windowsDir_, systemDir_, systemIni_;
    std::vector<std::string> made_;
    std::vector<SavedValue> saved_;
    std::unique_ptr<ReportedVersion> reported_;
    std::unique_ptr<NoSchemeKeys> schemeKeys_;  // back after TearDown's own clean-up
};

// The error box's second line: the message.
std::string Message(const ErrorBoxSeen& box) { return box.Text.substr(box.Text.find('\n') + 1); }

// On Windows the user's scheme has the keys a fresh prefix lacks: set
// aside for a case, they come back with their values after it, also when the
// case removed them.
TEST(NoSchemeKeys, SetsTheKeysThereAsideAndPutsThemBack) {
    const std::string there = "Software\\ShuffloTest\\There", absent = "Software\\ShuffloTest\\Absent";
    SetText(there, "", "C:\\sounds\\chime.wav");
    {
        NoSchemeKeys aside({there, absent});
        EXPECT_FALSE(KeyExists(there));
        EXPECT_FALSE(KeyExists(absent));
        AddKey(there);
        SetText(absent, "", "made by the case");
        RegDeleteKeyA(HKEY_CURRENT_USER, absent.c_str());  // the case cleans up what it made
        RegDeleteKeyA(HKEY_CURRENT_USER, there.c_str());
    }
    EXPECT_EQ(RegText(there, ""), "C:\\sounds\\chime.wav");
    EXPECT_FALSE(KeyExists(absent));
    RegDeleteKeyA(HKEY_CURRENT_USER, there.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\ShuffloTest");
}

TEST_F(ChangerOnWine, NoSettingsFileChangesNothing) {
    SaveDesktop();
    std::string wallpaper = RegText(DesktopKey, "Wallpaper");
    ProgramResult run = RunProgram(Changer(), true);
    ASSERT_TRUE(run.Ended);
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_FALSE(run.BoxShown);
    EXPECT_EQ(RegText(DesktopKey, "Wallpaper"), wallpaper);
    EXPECT_FALSE(KeyExists(StartKey));
}

TEST_F(ChangerOnWine, WindowsNtFamilyChangesEveryCategoryInTheRegistry) {
    SaveDesktop();
    AddKey(StartKey);
    AddKey(ExitKey);
    Settings({{{"chime.wav"}, {"gong.wav"}, {"ShuffloTest Mystify.scr"}, {"ShuffloTest \x97\x5b\x8f\xc4\x82\xaf.bmp"}}});
    ProgramResult run = RunProgram(Changer(), true);
    ASSERT_TRUE(run.Ended);
    EXPECT_FALSE(run.BoxShown) << run.Box.Text;
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_EQ(RegText(StartKey, ""), Sounds() + "\\chime.wav");
    EXPECT_EQ(RegText(ExitKey, ""), Sounds() + "\\gong.wav");
    EXPECT_EQ(RegText(DesktopKey, "SCRNSAVE.EXE"), Saver("Mystify.scr"));
    EXPECT_EQ(RegText(DesktopKey, "Wallpaper"), Wallpaper("\x97\x5b\x8f\xc4\x82\xaf.bmp"));
    EXPECT_EQ(BootScreenSaver(), "??") << "SYSTEM.INI is for the Windows 95 family";
}

TEST_F(ChangerOnWine, AMissingSchemeKeyStaysMissing) {
    AddKey(StartKey);
    Settings({{{"chime.wav"}, {"gong.wav"}, {}, {}}});
    ProgramResult run = RunProgram(Changer(), true);
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_EQ(RegText(StartKey, ""), Sounds() + "\\chime.wav");
    EXPECT_FALSE(KeyExists(ExitKey)) << "opening never creates";
}

TEST_F(ChangerOnWine, TheCurrentWallpaperIsNotPickedAgain) {
    SaveDesktop();
    Settings({{{}, {}, {}, {"ShuffloTest forest.bmp", "ShuffloTest lake.bmp"}}});
    for (int run = 0; run < 5; ++run) {
        std::string current = Wallpaper("forest.bmp");
        CharUpperBuffA(&current[0], static_cast<DWORD>(current.size()));
        SetText(DesktopKey, "Wallpaper", current);
        EXPECT_EQ(RunProgram(Changer(), true).ExitCode, 0u);
        EXPECT_EQ(RegText(DesktopKey, "Wallpaper"), Wallpaper("lake.bmp")) << "run " << run;
        Sleep(3);  // another millisecond of the day for the seed
    }
}

// On 64-bit Windows the system runs screen savers from its real system folder,
// which a 32-bit program sees as SysWOW64: a screen saver only there is
// none of the system's, one only in the real folder is, and either program
// writes it as the system folder's path.
TEST_F(ChangerOnWine, ScreenSaversAreTakenFromTheFolderTheSystemRunsThemFrom) {
    const std::string wowFolder = windowsDir_ + "\\SysWOW64";
    if (GetFileAttributesA(wowFolder.c_str()) == INVALID_FILE_ATTRIBUTES) GTEST_SKIP() << "a 32-bit Windows";
    SaveDesktop();
    Make(wowFolder + "\\ShuffloTest wowonly.scr");
    Make(RealSystemFolder() + "\\ShuffloTest nativeonly.scr");
    Settings({{{}, {}, {"ShuffloTest wowonly.scr", "ShuffloTest nativeonly.scr"}, {}}});
    SetText(DesktopKey, "SCRNSAVE.EXE", Saver("wowonly.scr"));
    EXPECT_EQ(RunProgram(Changer(), true).ExitCode, 0u);
    EXPECT_EQ(RegText(DesktopKey, "SCRNSAVE.EXE"), Saver("nativeonly.scr"));
    for (int run = 0; run < 4; ++run) {
        SetText(DesktopKey, "SCRNSAVE.EXE", Saver("nativeonly.scr"));
        EXPECT_EQ(RunProgram(Changer(), true).ExitCode, 0u);
        EXPECT_EQ(RegText(DesktopKey, "SCRNSAVE.EXE"), Saver("nativeonly.scr")) << "wowonly.scr is never written";
        Sleep(3);  // another millisecond of the day for the seed
    }
}

// Names that are no file: a wildcard, a folder, a name far too long, a missing file.
TEST_F(ChangerOnWine, CandidatesThatAreNoFileAreSkipped) {
    SaveDesktop();
    std::string folderName = "ShuffloTest folder.bmp";
    NoteLaid(windowsDir_ + "\\" + folderName);
    CreateDirectoryA((windowsDir_ + "\\" + folderName).c_str(), nullptr);
    SetText(DesktopKey, "Wallpaper", "C:\\mine.bmp");
    Settings({{{}, {}, {}, {"ShuffloTest*.bmp", folderName, std::string(3000, 'w') + ".bmp", "missing.bmp"}}});
    for (int run = 0; run < 8; ++run) {
        ProgramResult result = RunProgram(Changer(), true);
        EXPECT_EQ(result.ExitCode, 0u);
        EXPECT_FALSE(result.BoxShown) << result.Box.Text;
        EXPECT_EQ(RegText(DesktopKey, "Wallpaper"), "C:\\mine.bmp") << "run " << run;
    }
    RemoveDirectoryA((windowsDir_ + "\\" + folderName).c_str());
}

// Names that lead out of their folder, to files that are there: a planted
// screen saver outside the system folder must never become the setting.
TEST_F(ChangerOnWine, NamesThatLeadOutOfTheirFolderChangeNothing) {
    SaveDesktop();
    AddKey(StartKey);
    AddKey(ExitKey);
    Make(windowsDir_ + "\\ShuffloTest outside.scr");
    Settings({{{"..\\sounds\\chime.wav"}, {"../sounds/gong.wav"}, {"..\\ShuffloTest outside.scr"},
               {"..\\" + ExtractFileName(windowsDir_) + "\\ShuffloTest forest.bmp"}}});
    const std::pair<const char*, const char*> values[] = {
        {StartKey, ""}, {ExitKey, ""}, {DesktopKey, "SCRNSAVE.EXE"}, {DesktopKey, "Wallpaper"}};
    std::vector<std::string> before;
    for (const auto& value : values) before.push_back(RegText(value.first, value.second));
    ProgramResult run = RunProgram(Changer(), true);
    ASSERT_TRUE(run.Ended);
    EXPECT_FALSE(run.BoxShown) << run.Box.Text;
    EXPECT_EQ(run.ExitCode, 0u);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(RegText(values[i].first, values[i].second), before[i]) << values[i].first << " " << values[i].second;
}

TEST_F(ChangerOnWine, AWallpaperStoredAsDwordEndsTheRunWithTheErrorBox) {
    SaveDesktop();
    AddKey(StartKey);
    SetValue(DesktopKey, "Wallpaper", REG_DWORD, std::string("\x01\0\0\0", 4));
    Settings({{{"chime.wav"}, {}, {"ShuffloTest Mystify.scr"}, {"ShuffloTest lake.bmp"}}});
    ProgramResult run = RunProgram(Changer(), true);
    ASSERT_TRUE(run.Ended);
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.ExitCode, 1u);
    EXPECT_EQ(run.Box.Caption, ErrorCaption);
    EXPECT_EQ(run.Box.Text.substr(0, run.Box.Text.find(" の ")), "ERegistryExceptionがﾓｼﾞｭｰﾙ Shufflo.exe") << run.Box.Text;
    EXPECT_NE(run.Box.Text.find(" で発生しました。"), std::string::npos) << run.Box.Text;
    EXPECT_EQ(Message(run.Box), "'Wallpaper' のﾃﾞｰﾀ型が不正です.");
    EXPECT_EQ(RegText(StartKey, ""), Sounds() + "\\chime.wav") << "changed before the failure";
    EXPECT_EQ(RegText(DesktopKey, "SCRNSAVE.EXE"), Saver("Mystify.scr")) << "changed before the failure";
}

TEST_F(ChangerOnWine, ASchemeSoundOfAnotherTypeEndsTheRun) {
    SaveDesktop();
    SetValue(StartKey, "", REG_BINARY, "xyz");
    SetText(DesktopKey, "Wallpaper", "C:\\mine.bmp");
    Settings({{{"chime.wav"}, {}, {}, {"ShuffloTest lake.bmp"}}});
    ProgramResult run = RunProgram(Changer(), true);
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.ExitCode, 1u);
    EXPECT_EQ(Message(run.Box), "'' のﾃﾞｰﾀ型が不正です.");
    EXPECT_EQ(RegText(DesktopKey, "Wallpaper"), "C:\\mine.bmp") << "later categories keep their values";
}

TEST_F(ChangerOnWine, ASettingsFileHeldByAWriterIsASharingViolation) {
    AddKey(StartKey);
    Settings({{{"chime.wav"}, {}, {}, {}}});
    HANDLE writer = CreateFileA((folder_ + "\\Shufflo.dat").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    ProgramResult run = RunProgram(Changer(), true);
    CloseHandle(writer);
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.ExitCode, 1u);
    EXPECT_EQ(run.Box.Text.substr(0, run.Box.Text.find(" の ")), "EInOutErrorがﾓｼﾞｭｰﾙ Shufflo.exe");
    EXPECT_EQ(Message(run.Box), "I/O ｴﾗｰ (32).");
    EXPECT_EQ(RegText(StartKey, ""), "<none>");
}

TEST_F(ChangerOnWine, AFolderInTheSettingsFilesPlaceIsSaidAsSuch) {
    AddKey(StartKey);
    const std::string settings = folder_ + "\\Shufflo.dat";
    ASSERT_TRUE(CreateDirectoryA(settings.c_str(), nullptr));
    ProgramResult run = RunProgram(Changer(), true);
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.ExitCode, 1u);
    EXPECT_EQ(run.Box.Caption, ErrorCaption);
    // The file's name as the changer makes it: its own, with the extension ".DAT".
    EXPECT_EQ(Message(run.Box), "設定ファイルの場所に、同じ名前のフォルダがあります。\r【" + folder_ +
                                    "\\Shufflo.DAT】\rそのフォルダを別の場所に移すか、名前を変えて下さい.");
    EXPECT_EQ(RegText(StartKey, ""), "<none>");
    EXPECT_TRUE(RemoveDirectoryA(settings.c_str())) << "left where it was";
}

TEST_F(ChangerOnWine, Windows95FamilyWritesTheShortFormToSystemIni) {
    SaveDesktop();
    if (!RunningOnWine()) GTEST_SKIP() << NeedsWineVersions;
    UseWindows98();
    SetText(DesktopKey, "SCRNSAVE.EXE", "C:\\untouched.scr");
    Settings({{{}, {}, {"ShuffloTest Flying Windows.scr"}, {}}});
    ProgramResult run = RunProgram(Changer(), true);
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_FALSE(run.BoxShown) << run.Box.Text;
    std::string shortForm = ShortPath(Saver("Flying Windows.scr"));
    EXPECT_NE(shortForm, Saver("Flying Windows.scr")) << "a long name has a short form of its own";
    EXPECT_EQ(BootScreenSaver(), shortForm);
    EXPECT_EQ(RegText(DesktopKey, "SCRNSAVE.EXE"), "C:\\untouched.scr");
}

TEST_F(ChangerOnWine, Windows95FamilyTakesAStoredShortPathForItsLongName) {
    if (!RunningOnWine()) GTEST_SKIP() << NeedsWineVersions;
    UseWindows98();
    Settings({{{}, {}, {"ShuffloTest Flying Windows.scr", "ShuffloTest Mystify.scr"}, {}}});
    std::string flying = ShortPath(Saver("Flying Windows.scr"));
    for (int run = 0; run < 5; ++run) {
        ASSERT_TRUE(WritePrivateProfileStringA("boot", "SCRNSAVE.EXE", flying.c_str(), SystemIni().c_str()));
        EXPECT_EQ(RunProgram(Changer(), true).ExitCode, 0u);
        EXPECT_EQ(BootScreenSaver(), ShortPath(Saver("Mystify.scr"))) << "run " << run;
        Sleep(3);
    }
}

// A folder in the place of SYSTEM.INI: the profile write fails.
TEST_F(ChangerOnWine, Windows95FamilyReportsASystemIniThatCannotBeWritten) {
    if (!RunningOnWine()) GTEST_SKIP() << NeedsWineVersions;
    UseWindows98();
    Settings({{{}, {}, {"ShuffloTest Mystify.scr"}, {}}});
    DeleteFileA(SystemIni().c_str());
    ASSERT_TRUE(CreateDirectoryA(SystemIni().c_str(), nullptr));
    ProgramResult run = RunProgram(Changer(), true);
    RemoveDirectoryA(SystemIni().c_str());
    ASSERT_TRUE(run.BoxShown);
    EXPECT_EQ(run.ExitCode, 1u);
    EXPECT_EQ(run.Box.Text.substr(0, run.Box.Text.find(" の ")), "EIniFileExceptionがﾓｼﾞｭｰﾙ Shufflo.exe");
    EXPECT_EQ(Message(run.Box), SystemIni() + " に書き込めません.");
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) ChangerBuild = WindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
