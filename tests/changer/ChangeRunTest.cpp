#include <gtest/gtest.h>

#include <map>
#include <new>
#include <string>

#include "FakePlatform.h"
#include "changer/ChangeRun.h"
#include "common/SettingsWriter.h"
#include "support/CodePageBox.h"
#include "support/RegistryTypes.h"

namespace {

const std::string ErrorCaption = "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ";

// A Windows NT desktop with candidate files in their folders and the settings beside the changer.
class ChangeRunTest : public testing::Test {
protected:
    void SetUp() override {
        fake.System.WindowsDirectory = "C:\\WINDOWS";
        fake.System.SystemDirectory = "C:\\WINDOWS\\SYSTEM32";
        fake.System.ModuleFileName = "C:\\Shufflo\\Shufflo.exe";
        for (const char* file : {"D:\\SOUNDS\\chime.wav", "D:\\SOUNDS\\fanfare.wav", "D:\\SOUNDS\\gong.wav",
                                 "C:\\WINDOWS\\SYSTEM32\\Mystify.scr", "C:\\WINDOWS\\SYSTEM32\\Flying Windows.scr",
                                 "C:\\WINDOWS\\forest.bmp", "C:\\WINDOWS\\lake.bmp", "C:\\WINDOWS\\stones.bmp"})
            fake.Files.AddFile(file, "");
        fake.Reg.AddKey(StartKey);
        fake.Reg.AddKey(ExitKey);
        fake.Reg.AddKey(DesktopKey);
    }

    void Settings(const CandidateLists& lists, const std::string& folder = "D:\\SOUNDS") {
        fake.Files.AddFile("C:\\Shufflo\\Shufflo.dat", FormatSettings(folder, lists));
    }

    // What the registry holds as text, "<none>" for a missing value.
    std::string Text(const std::string& key, const std::string& name) {
        auto value = fake.Reg.GetValue(key, name);
        if (!value) return "<none>";
        return value->Data.substr(0, value->Data.find('\0'));
    }

    int Run(std::uint16_t millisecondOfDay = 0) {
        fake.System.Now = {2026, 12, 2, 15, 0, 0, 0, millisecondOfDay};
        return ChangeRun(fake.Ports);
    }

    FakePlatform fake;
};

TEST_F(ChangeRunTest, NoSettingsFileChangesNothing) {
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(DesktopKey, "Wallpaper"), "<none>");
    EXPECT_EQ(Text(StartKey, ""), "<none>");
    EXPECT_TRUE(fake.Box.Boxes.empty());
}

TEST_F(ChangeRunTest, ChangesEveryCategoryThatHasNames) {
    Settings({{{"chime.wav"}, {"gong.wav"}, {"Mystify.scr"}, {"forest.bmp"}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(StartKey, ""), "D:\\SOUNDS\\chime.wav");
    EXPECT_EQ(Text(ExitKey, ""), "D:\\SOUNDS\\gong.wav");
    EXPECT_EQ(Text(DesktopKey, "SCRNSAVE.EXE"), "C:\\WINDOWS\\SYSTEM32\\Mystify.scr");
    EXPECT_EQ(Text(DesktopKey, "Wallpaper"), "C:\\WINDOWS\\forest.bmp");
    EXPECT_FALSE(fake.Files.Content(SystemIni)) << "SYSTEM.INI is for the Windows 95 family";
    EXPECT_TRUE(fake.Box.Boxes.empty());
}

// Saved as UTF-16 in Notepad, either byte order: no name reads as a file,
// and nothing changes.
TEST_F(ChangeRunTest, AUtf16SettingsFileChangesNothing) {
    const std::string text = FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {"gong.wav"}, {"Mystify.scr"}, {"forest.bmp"}}});
    for (bool bigEndian : {false, true}) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        // The names are ASCII; the headers' bytes only need to be two per character here.
        for (char byte : text) bytes += bigEndian ? std::string{'\0', byte} : std::string{byte, '\0'};
        fake.Files.AddFile("C:\\Shufflo\\Shufflo.dat", bytes);
        EXPECT_EQ(Run(), 0) << bigEndian;
        EXPECT_EQ(Text(StartKey, ""), "<none>") << bigEndian;
        EXPECT_EQ(Text(ExitKey, ""), "<none>") << bigEndian;
        EXPECT_EQ(Text(DesktopKey, "SCRNSAVE.EXE"), "<none>") << bigEndian;
        EXPECT_EQ(Text(DesktopKey, "Wallpaper"), "<none>") << bigEndian;
        EXPECT_TRUE(fake.Box.Boxes.empty()) << bigEndian;
    }
}

TEST_F(ChangeRunTest, AnEmptyListLeavesItsCategoryAlone) {
    fake.Reg.SetText(DesktopKey, "Wallpaper", "C:\\WINDOWS\\mine.bmp");
    Settings({{{"chime.wav"}, {}, {}, {}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(DesktopKey, "Wallpaper"), "C:\\WINDOWS\\mine.bmp");
    EXPECT_EQ(Text(ExitKey, ""), "<none>");
}

TEST_F(ChangeRunTest, ASingleNameEqualToTheCurrentValueIsWrittenAgain) {
    fake.Reg.SetValue(DesktopKey, "Wallpaper", RegExpandSz, std::string("C:\\WINDOWS\\forest.bmp\0", 22));
    Settings({{{}, {}, {}, {"forest.bmp"}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(fake.Reg.GetValue(DesktopKey, "Wallpaper")->Type, RegSz) << "written again, as REG_SZ";
}

// The current value differs from one name only in letter case: the other
// name is taken at every seed.
TEST_F(ChangeRunTest, TheCurrentValueIsNotPickedAgain) {
    Settings({{{}, {}, {}, {"FOREST.BMP", "lake.bmp"}}});
    for (std::uint16_t seed = 0; seed < 200; ++seed) {
        fake.Reg.SetText(DesktopKey, "Wallpaper", "c:\\windows\\forest.bmp");
        ASSERT_EQ(Run(seed), 0);
        ASSERT_EQ(Text(DesktopKey, "Wallpaper"), "C:\\WINDOWS\\lake.bmp") << "seed " << seed;
    }
}

TEST_F(ChangeRunTest, APickEndsWhenNoNameDiffersFromTheCurrentValue) {
    fake.Reg.SetText(DesktopKey, "Wallpaper", "C:\\WINDOWS\\forest.bmp");
    Settings({{{}, {}, {}, {"forest.bmp", "Forest.bmp", "FOREST.BMP"}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(fake.Box.Boxes.empty());
    EXPECT_EQ(fake.Reg.GetValue(DesktopKey, "Wallpaper")->Data.size(), 22u);
}

TEST_F(ChangeRunTest, AMissingFileIsSkippedWithoutASecondPick) {
    fake.Reg.SetText(DesktopKey, "Wallpaper", "C:\\WINDOWS\\mine.bmp");
    Settings({{{"chime.wav"}, {"no such.wav"}, {}, {"missing.bmp"}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(DesktopKey, "Wallpaper"), "C:\\WINDOWS\\mine.bmp");
    EXPECT_EQ(Text(ExitKey, ""), "<none>");
    EXPECT_EQ(Text(StartKey, ""), "D:\\SOUNDS\\chime.wav") << "the other categories still change";
}

TEST_F(ChangeRunTest, AnEmptyNameNamesTheFolderAndIsSkipped) {
    Settings({{{""}, {}, {}, {}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(StartKey, ""), "<none>");
}

TEST_F(ChangeRunTest, ASoundFolderWithoutItsBackslashGetsOne) {
    fake.Files.AddFile("C:\\Shufflo\\Shufflo.dat",
                       FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {}, {}, {}}}).replace(40, 10, "D:\\SOUNDS"));
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(StartKey, ""), "D:\\SOUNDS\\chime.wav");
}

// The folder line "C:\snd\ソ": its last byte 5C is the trail byte of ソ,
// not a separator, so the folder gets its "\" like any other.
TEST_F(ChangeRunTest, AFolderEndingInATrailByte5CGetsItsSeparator) {
    fake.Files.AddFile("C:\\snd\\\x83\x5C\\a.wav", "");
    fake.Files.AddFile("C:\\snd\\\x83\x5C" "a.wav", "");  // what joining without one would name
    std::string text = FormatSettings("C:\\snd\\\x83\x5C", {{{"a.wav"}, {}, {}, {}}});
    text.erase(text.find("\r\n", text.find("\r\n") + 2) - 1, 1);  // the folder line as written by hand
    fake.Files.AddFile("C:\\Shufflo\\Shufflo.dat", text);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(StartKey, ""), "C:\\snd\\\x83\x5C\\a.wav");
}

// A candidate is a bare file name. One that leads out of its folder counts
// as no file, even where a file stands at the place it leads to.
TEST_F(ChangeRunTest, ANameThatLeadsOutOfItsFolderIsNoCandidate) {
    for (const char* file : {"D:\\SOUNDS\\sub\\x.wav", "D:\\SOUNDS\\sub\\y.wav",
                             "C:\\WINDOWS\\SYSTEM32\\deeper\\x.scr", "C:\\WINDOWS\\SYSTEM32\\x.bmp"})
        fake.Files.AddFile(file, "");
    Settings({{{"sub\\x.wav"}, {"sub\\y.wav"}, {"deeper\\x.scr"}, {"SYSTEM32\\x.bmp"}}});
    EXPECT_EQ(Run(), 0);
    for (const char* key : {StartKey, ExitKey}) EXPECT_EQ(Text(key, ""), "<none>") << key;
    EXPECT_EQ(Text(DesktopKey, "SCRNSAVE.EXE"), "<none>");
    EXPECT_EQ(Text(DesktopKey, "Wallpaper"), "<none>");
}

class Windows95Family : public ChangeRunTest {
protected:
    void SetUp() override {
        ChangeRunTest::SetUp();
        fake.System.PlatformId = PlatformWin32Windows;
        fake.Files.SetShortName("C:\\WINDOWS\\SYSTEM32\\Flying Windows.scr", "FLYING~1.SCR");
    }
};

TEST_F(Windows95Family, WritesTheShortFormToSystemIni) {
    Settings({{{}, {}, {"Flying Windows.scr"}, {}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(fake.Files.Content(SystemIni), "[boot]\r\nSCRNSAVE.EXE=C:\\WINDOWS\\SYSTEM32\\FLYING~1.SCR\r\n");
    EXPECT_EQ(Text(DesktopKey, "SCRNSAVE.EXE"), "<none>") << "the registry value is for the NT family";
}

TEST_F(Windows95Family, AStoredShortPathCountsAsItsLongName) {
    Settings({{{}, {}, {"Flying Windows.scr", "Mystify.scr"}, {}}});
    for (std::uint16_t seed = 0; seed < 50; ++seed) {
        fake.Files.AddFile(SystemIni, "[boot]\r\nSCRNSAVE.EXE=C:\\WINDOWS\\SYSTEM32\\FLYING~1.SCR\r\n");
        ASSERT_EQ(Run(seed), 0);
        ASSERT_EQ(fake.Files.Content(SystemIni), "[boot]\r\nSCRNSAVE.EXE=C:\\WINDOWS\\SYSTEM32\\Mystify.scr\r\n")
            << "seed " << seed;
    }
}

TEST(ChangeRunPlatforms, AnotherPlatformLeavesTheScreenSaverAlone) {
    for (bool versionFails : {false, true}) {
        FakePlatform fake;
        fake.System.PlatformId = 0;
        fake.System.VersionFails = versionFails;
        fake.Files.AddFile("C:\\WINDOWS\\SYSTEM32\\a.scr", "");
        fake.Files.AddFile("C:\\WINDOWS\\lake.bmp", "");
        fake.Reg.AddKey(DesktopKey);
        fake.Files.AddFile("C:\\Shufflo\\Shufflo.dat", FormatSettings("D:", {{{}, {}, {"a.scr"}, {"lake.bmp"}}}));
        EXPECT_EQ(ChangeRun(fake.Ports), 0);
        auto saver = fake.Reg.GetValue(DesktopKey, "SCRNSAVE.EXE");
        EXPECT_FALSE(saver);
        EXPECT_FALSE(fake.Files.Content(SystemIni));
        EXPECT_TRUE(fake.Reg.GetValue(DesktopKey, "Wallpaper")) << "the wallpaper still changes";
    }
}

// Every name would be looked for as other characters: nothing is read or
// written, and the box says why in UTF-16.
TEST_F(ChangeRunTest, AnotherCodePageChangesNothingAndSaysSo) {
    Settings({{{"chime.wav", "gong.wav"}, {"gong.wav"}, {"Mystify.scr"}, {"forest.bmp", "lake.bmp"}}});
    for (std::uint32_t codePage : {1252u, 65001u, 936u}) {
        SCOPED_TRACE(codePage);
        fake.System.CodePage = codePage;
        fake.Box.Utf16Boxes.clear();
        EXPECT_EQ(Run(), 1);
        for (const char* key : {StartKey, ExitKey}) EXPECT_EQ(Text(key, ""), "<none>");
        for (const char* value : {"Wallpaper", "SCRNSAVE.EXE"}) EXPECT_EQ(Text(DesktopKey, value), "<none>");
        EXPECT_FALSE(fake.Files.Content(SystemIni));
        EXPECT_TRUE(fake.Box.Boxes.empty());
        ASSERT_EQ(fake.Box.Utf16Boxes.size(), 1u);
        EXPECT_EQ(fake.Box.Utf16Boxes[0].Caption, u"ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ");
        const std::u16string& text = fake.Box.Utf16Boxes[0].Text;
        EXPECT_TRUE(NamesTheCodePage(text, codePage));
        EXPECT_NE(text.find(u"「日本語 (日本)」"), std::u16string::npos) << "what to do";
    }
}

TEST_F(ChangeRunTest, AStoreErrorEndsTheRunWithTheErrorBox) {
    fake.Reg.SetValue(DesktopKey, "Wallpaper", RegDword, std::string("\x01\0\0\0", 4));
    Settings({{{"chime.wav"}, {"gong.wav"}, {"Mystify.scr"}, {"forest.bmp"}}});
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(fake.Box.Boxes.size(), 1u);
    EXPECT_EQ(fake.Box.Boxes[0].Caption, ErrorCaption);
    const std::string& text = fake.Box.Boxes[0].Text;
    EXPECT_EQ(text.substr(0, text.find(" の ")), "ERegistryExceptionがﾓｼﾞｭｰﾙ Shufflo.exe");
    EXPECT_EQ(text.substr(text.find(" で発生しました。")), " で発生しました。\r\n'Wallpaper' のﾃﾞｰﾀ型が不正です.");
    EXPECT_EQ(Text(StartKey, ""), "D:\\SOUNDS\\chime.wav") << "what came before stays changed";
    EXPECT_EQ(Text(DesktopKey, "SCRNSAVE.EXE"), "C:\\WINDOWS\\SYSTEM32\\Mystify.scr");
}

TEST_F(ChangeRunTest, AReadErrorChangesNothing) {
    Settings({{{"chime.wav"}, {}, {}, {}}});
    OpenedSink writer = fake.Files.CreateForWriting("C:\\Shufflo\\Shufflo.dat");
    ASSERT_EQ(writer.Error, 0);
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(fake.Box.Boxes.size(), 1u);
    const std::string& text = fake.Box.Boxes[0].Text;
    EXPECT_EQ(text.substr(0, 11), "EInOutError");
    EXPECT_EQ(text.substr(text.find("\r\n")), "\r\nI/O ｴﾗｰ (32).");
    EXPECT_EQ(Text(StartKey, ""), "<none>");
}

// A program folder deep enough that the settings file's path passes
// MAX_PATH characters: the run says why it changes nothing.
TEST_F(ChangeRunTest, ASettingsPathTooLongForTheSystemEndsTheRun) {
    const std::string folder = "C:\\" + std::string(250, 'd');
    fake.System.ModuleFileName = folder + "\\Shufflo.exe";
    fake.Files.AddFile(folder + "\\Shufflo.DAT", FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {}, {}, {}}}));
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(fake.Box.Boxes.size(), 1u);
    const std::string& text = fake.Box.Boxes[0].Text;
    EXPECT_EQ(text.substr(0, 11), "EInOutError");
    EXPECT_EQ(text.substr(text.find("\r\n")),
              "\r\n設定ファイルのパスが長すぎるため、読み込めません。\r【" + folder + "\\Shufflo.DAT】\r"
              "Utility.exe と Shufflo.exe を、パスが短く、自分だけが書き込めるフォルダ（Readme.txt の「インストール」）に移して、登録し直して下さい.");
    EXPECT_EQ(Text(StartKey, ""), "<none>");
}

// A folder named as the settings file is no settings file, nor one to
// ignore: the run says so, changes nothing and leaves the folder.
TEST_F(ChangeRunTest, AFolderInTheSettingsFilesPlaceEndsTheRunSayingSo) {
    fake.Files.AddFolder("C:\\Shufflo\\Shufflo.dat");
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(fake.Box.Boxes.size(), 1u);
    const std::string& text = fake.Box.Boxes[0].Text;
    EXPECT_EQ(text.substr(0, 11), "EInOutError");
    EXPECT_EQ(text.substr(text.find("\r\n")),
              "\r\n設定ファイルの場所に、同じ名前のフォルダがあります。\r【C:\\Shufflo\\Shufflo.DAT】\r"
              "そのフォルダを別の場所に移すか、名前を変えて下さい.");
    EXPECT_EQ(Text(StartKey, ""), "<none>");
    EXPECT_TRUE(fake.Files.FindEntry("C:\\Shufflo\\Shufflo.dat").Entry) << "left where it is";
}

// Memory that runs out (a settings line of a gigabyte, say, on a 32-bit
// system) is said in words, not by the runtime's class name.
TEST_F(ChangeRunTest, RunningOutOfMemoryIsSaidInWords) {
    class NoMemoryDisk : public FakeFileSystem {
    public:
        OpenedSource OpenForReading(const std::string&) override { throw std::bad_alloc(); }
    } disk;
    disk.AddFile("C:\\Shufflo\\Shufflo.dat", FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {}, {}, {}}}));
    Platform ports{disk, fake.Reg, fake.Profile, fake.System, fake.Box};
    EXPECT_EQ(ChangeRun(ports), 1);
    ASSERT_EQ(fake.Box.Boxes.size(), 1u);
    EXPECT_EQ(fake.Box.Boxes[0].Text,
              "EOutOfMemoryがﾓｼﾞｭｰﾙ Shufflo.exe の " + std::string(2 * sizeof(void*), '0') +
                  " で発生しました。\r\nﾒﾓﾘが足りません.");
    EXPECT_EQ(Text(StartKey, ""), "<none>");
}

// The program in "C:\Café", whose look-alike "C:\Cafe" holds another
// user's settings: the run says so and changes nothing.
TEST_F(ChangeRunTest, AProgramFolderTheCodePageCannotRepresentEndsTheRun) {
    fake.System.ModuleFileName = "C:\\Cafe\\Shufflo.exe";
    fake.System.UnrepresentableModuleFileName = "C:\\Caf?\\Shufflo.exe";
    fake.Files.AddFile("C:\\Cafe\\Shufflo.dat", FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {}, {}, {"forest.bmp"}}}));
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(fake.Box.Boxes.size(), 1u);
    EXPECT_EQ(fake.Box.Boxes[0].Caption, ErrorCaption);
    const std::string& text = fake.Box.Boxes[0].Text;
    EXPECT_EQ(text.substr(text.find("\r\n")),
              "\r\nプログラムのフォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があります。\r【C:\\Caf?\\】\r"
              "Utility.exe と Shufflo.exe を、名前にその文字がなく、自分だけが書き込めるフォルダ（Readme.txt の「インストール」）に移して下さい.");
    EXPECT_EQ(Text(StartKey, ""), "<none>");
    EXPECT_EQ(Text(DesktopKey, "Wallpaper"), "<none>");
}

// Where the system cannot give the program's true path, the ANSI one may
// be a look-alike: the run refuses as for a name the code page cannot carry.
TEST_F(ChangeRunTest, AProgramPathTheSystemCannotGiveEndsTheRun) {
    fake.System.TrueNameError = 122;
    Settings({{{"chime.wav"}, {}, {}, {}}});
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(fake.Box.Boxes.size(), 1u);
    const std::string& text = fake.Box.Boxes[0].Text;
    EXPECT_EQ(text.substr(text.find("\r\n")),
              "\r\nプログラムのフォルダの名前を、Windows から確かめられませんでした。\r【C:\\Shufflo\\】\r理由：I/O ｴﾗｰ (122)\r"
              "Utility.exe と Shufflo.exe を、名前が英数字だけの、自分だけが書き込めるフォルダ（Readme.txt の「インストール」）に移して下さい.");
    EXPECT_EQ(Text(StartKey, ""), "<none>");
}

// A 32-bit changer on 64-bit Windows sees SysWOW64 as its system folder;
// the system runs screen savers from the real one, which it reaches as Sysnative.
TEST_F(ChangeRunTest, On64BitWindowsA32BitChangerLooksWhereTheSystemRunsScreenSavers) {
    fake.System.Wow64 = true;
    fake.Files.AddFile("C:\\WINDOWS\\SYSTEM32\\wowonly.scr", "");  // as the redirected view shows SysWOW64
    fake.Files.AddFile("C:\\WINDOWS\\Sysnative\\native.scr", "");
    Settings({{{}, {}, {"wowonly.scr", "native.scr"}, {}}});
    int nativeWritten = 0;
    for (std::uint16_t millisecond = 0; millisecond < 20; ++millisecond) {
        fake.Reg.SetText(DesktopKey, "SCRNSAVE.EXE", "");
        EXPECT_EQ(Run(millisecond), 0);
        std::string written = Text(DesktopKey, "SCRNSAVE.EXE");
        EXPECT_TRUE(written == "" || written == "C:\\WINDOWS\\SYSTEM32\\native.scr") << written;
        nativeWritten += written != "";
    }
    EXPECT_GT(nativeWritten, 0);
    fake.Reg.SetText(DesktopKey, "SCRNSAVE.EXE", "C:\\WINDOWS\\SYSTEM32\\wowonly.scr");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Text(DesktopKey, "SCRNSAVE.EXE"), "C:\\WINDOWS\\SYSTEM32\\native.scr")
        << "the other name is picked, and written as the system folder's path";
}

struct MessageCase {
    std::string message, secondLine;
};

TEST(ErrorBoxText, AddsAFullStopWhereTheMessageLacksOne) {
    const MessageCase cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"", ""},
        {"ﾌｧｲﾙが見つかりません", "ﾌｧｲﾙが見つかりません."},
    };
    for (const MessageCase& row : cases) {
        std::string text = ErrorBoxText("EInOutError", row.message, nullptr, "C:\\ソフト\\Shufflo.exe");
        EXPECT_EQ(text.substr(text.find("\r\n") + 2), row.secondLine);
        EXPECT_EQ(text.substr(0, text.find(" の ")), "EInOutErrorがﾓｼﾞｭｰﾙ Shufflo.exe");
    }
}

TEST(ErrorBoxText, GivesTheAddressInHexWithAllItsDigits) {
    std::string text = ErrorBoxText("ERegistryException", "m", reinterpret_cast<const void*>(0x4012AB), "Shufflo.exe");
    std::string address = std::string(2 * sizeof(void*) - 6, '0') + "4012AB";
    EXPECT_EQ(text, "ERegistryExceptionがﾓｼﾞｭｰﾙ Shufflo.exe の " + address + " で発生しました。\r\nm.");
}

// Over many clock seeds every name but the current one is picked about
// equally often, and the current one never: a chi-square test at p = 0.001.
TEST_F(ChangeRunTest, PicksAreUniformOverTheOtherNames) {
    Settings({{{}, {}, {}, {"forest.bmp", "lake.bmp", "current.bmp", "stones.bmp", "sky.bmp"}}});
    for (const char* file : {"C:\\WINDOWS\\current.bmp", "C:\\WINDOWS\\sky.bmp"}) fake.Files.AddFile(file, "");
    std::map<std::string, int> picks;
    const int runs = 4000;
    for (int run = 0; run < runs; ++run) {
        fake.Reg.SetText(DesktopKey, "Wallpaper", "C:\\WINDOWS\\current.bmp");
        fake.System.Now = {2026, 12, 2, 15, static_cast<std::uint16_t>(run / 60000 % 24),
                           static_cast<std::uint16_t>(run / 1000 % 60), static_cast<std::uint16_t>(run % 60),
                           static_cast<std::uint16_t>(run * 7 % 1000)};
        ASSERT_EQ(ChangeRun(fake.Ports), 0);
        ++picks[Text(DesktopKey, "Wallpaper")];
    }
    EXPECT_EQ(picks.count("C:\\WINDOWS\\current.bmp"), 0u);
    ASSERT_EQ(picks.size(), 4u);
    double expected = runs / 4.0, chiSquare = 0;
    for (const auto& pick : picks) chiSquare += (pick.second - expected) * (pick.second - expected) / expected;
    EXPECT_LT(chiSquare, 16.27) << "3 degrees of freedom";
}

}  // namespace
