/*
 * Pins how DesktopStore reads and writes the wallpaper, screen saver and start and exit sounds in
 * the registry, the boot screen saver in an INI file, and how it converts and compares paths. A
 * test stages keys, files or failures on the in-memory fake, calls the store, then checks the
 * returned text, the stored bytes or the raised message. The store is built on the fake's ports,
 * so staging has to come before the call. Afterwards the fixture checks that no registry key is
 * left open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FakePlatform.h"
#include "changer/DesktopStore.h"
#include "support/RegistryTypes.h"

namespace {


class DesktopStoreTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(fake.Reg.OpenKeyCount(), 0) << "every key opened is closed again"; }

    // The message of the store error that call raises; empty when it raises none.
    template <typename Error> std::string ErrorOf(const std::function<void()>& call) {
        // Catches just the named type: an exception of another type passes through and fails the
        // test.
        try {
            call();
        } catch (const Error& error) {
            return error.Message;
        }
        return "";
    }

    // Has to stand before store: members are initialised in order of declaration, and store takes
    // fake.Ports. They are destroyed in reverse, so the store goes first.
    FakePlatform fake;
    DesktopStore store{fake.Ports};
};

struct ReadCase {
    const char* why;
    std::uint32_t type;
    std::string data;
    std::string expected;
};

// Data with a NUL in it gives its length explicitly, since a string built from a bare literal
// stops at the first NUL. The length counts the closing NUL: "C:\WINDOWS\forest.bmp" has 21
// characters, so 22 bytes. The text read ends before the first NUL, or with the data if there is
// none.
const ReadCase readCases[] = {
    {"a text", RegSz, std::string("C:\\WINDOWS\\forest.bmp\0", 22), "C:\\WINDOWS\\forest.bmp"},
    {"an unexpanded text", RegExpandSz, std::string("%SystemRoot%\\a.bmp\0", 19), "%SystemRoot%\\a.bmp"},
    {"cut at the first NUL", RegSz, std::string("a.bmp\0b.bmp\0", 12), "a.bmp"},
    {"a text without its NUL", RegSz, "abc", "abc"},
    {"a value of no bytes", RegSz, "", ""},
    {"a value of no bytes and another type", RegDword, "", ""},
    {"double-byte text", RegSz, std::string("\x97\x5b\x8f\xc4\x82\xaf.bmp\0", 11), "\x97\x5b\x8f\xc4\x82\xaf.bmp"},
};

TEST_F(DesktopStoreTest, ReadsTextValues) {
    for (const ReadCase& row : readCases) {
        // A row overwrites the values of the row before. The same type and bytes go under four
        // values, so the getters are held to one set of rules.
        fake.Reg.SetValue(DesktopKey, "Wallpaper", row.type, row.data);
        fake.Reg.SetValue(DesktopKey, "SCRNSAVE.EXE", row.type, row.data);
        fake.Reg.SetValue(StartKey, "", row.type, row.data);
        fake.Reg.SetValue(ExitKey, "", row.type, row.data);
        EXPECT_EQ(store.GetWallpaper(), row.expected) << row.why;
        EXPECT_EQ(store.GetScreenSaver(), row.expected) << row.why;
        EXPECT_EQ(store.GetSchemeSound(Category::StartSound), row.expected) << row.why;
        EXPECT_EQ(store.GetSchemeSound(Category::ExitSound), row.expected) << row.why;
    }
}

TEST_F(DesktopStoreTest, MissingKeysAndValuesReadEmpty) {
    EXPECT_EQ(store.GetWallpaper(), "");
    EXPECT_EQ(store.GetSchemeSound(Category::ExitSound), "");
    fake.Reg.AddKey(DesktopKey);
    fake.Reg.AddKey(StartKey);
    EXPECT_EQ(store.GetScreenSaver(), "");
    EXPECT_EQ(store.GetSchemeSound(Category::StartSound), "");
    EXPECT_FALSE(fake.Reg.HasKey(ExitKey)) << "reading creates nothing";
}

TEST_F(DesktopStoreTest, ReadsAKeyThatOpensForReadingOnly) {
    fake.Reg.SetText(DesktopKey, "Wallpaper", "a.bmp");
    fake.Reg.DenyWriting(DesktopKey);
    EXPECT_EQ(store.GetWallpaper(), "a.bmp");
}

// One open per step, asking only what the step needs: a read never asks to
// write, and a write asks nothing more when it is granted.
TEST_F(DesktopStoreTest, EachStepOpensItsKeyOnceWithTheRightItNeeds) {
    fake.Reg.SetText(DesktopKey, "Wallpaper", "a.bmp");
    EXPECT_EQ(store.GetWallpaper(), "a.bmp");
    EXPECT_EQ(fake.Reg.OpensAsked, std::vector<RegAccess>{RegAccess::Query});
    fake.Reg.OpensAsked.clear();
    store.SetWallpaper("b.bmp");
    EXPECT_EQ(fake.Reg.OpensAsked, std::vector<RegAccess>{RegAccess::SetValue});
    EXPECT_EQ(fake.Reg.OpenKeyCount(), 0) << "every key closed again";
}

TEST_F(DesktopStoreTest, ReadErrors) {
    // Four bytes of a number type are refused, while the table above reads the same type with no
    // bytes as empty: the type matters once there is data.
    fake.Reg.SetValue(DesktopKey, "Wallpaper", RegDword, std::string("\x01\0\0\0", 4));
    EXPECT_EQ(ErrorOf<ERegistryException>([&] { store.GetWallpaper(); }), "'Wallpaper' のﾃﾞｰﾀ型が不正です");

    fake.Reg.SetValue(StartKey, "", RegBinary, "xyz");
    EXPECT_EQ(ErrorOf<ERegistryException>([&] { store.GetSchemeSound(Category::StartSound); }),
              "'' のﾃﾞｰﾀ型が不正です");

    fake.Reg.SetText(DesktopKey, "SCRNSAVE.EXE", "a.scr");
    // The size query still succeeds and the fetch of the data fails. The value has a text type, so
    // the message is about fetching, not about the type.
    fake.Reg.FailNextDataQuery(ErrorMoreData);
    EXPECT_EQ(ErrorOf<ERegistryException>([&] { store.GetScreenSaver(); }), "'SCRNSAVE.EXE' の取得に失敗しました");
}

TEST_F(DesktopStoreTest, WritesTextWithItsNul) {
    // Starts as an unexpanded text to show that a write replaces the type as well as the data. The
    // keys are made beforehand because the setters skip a missing one.
    fake.Reg.SetValue(DesktopKey, "Wallpaper", RegExpandSz, std::string("old\0", 4));
    fake.Reg.AddKey(StartKey);
    fake.Reg.AddKey(ExitKey);
    store.SetWallpaper("C:\\WINDOWS\\lake.bmp");
    store.SetScreenSaver("C:\\WINDOWS\\SYSTEM32\\a.scr");
    store.SetSchemeSound(Category::StartSound, "D:\\SOUNDS\\chime.wav");
    store.SetSchemeSound(Category::ExitSound, "D:\\SOUNDS\\gong.wav");

    auto text = [&](const std::string& key, const std::string& name) {
        auto value = fake.Reg.GetValue(key, name);
        EXPECT_TRUE(value && value->Type == RegSz) << key << " " << name;
        return value ? value->Data : "<none>";
    };
    EXPECT_EQ(text(DesktopKey, "Wallpaper"), std::string("C:\\WINDOWS\\lake.bmp\0", 20));
    EXPECT_EQ(text(DesktopKey, "SCRNSAVE.EXE"), std::string("C:\\WINDOWS\\SYSTEM32\\a.scr\0", 26));
    EXPECT_EQ(text(StartKey, ""), std::string("D:\\SOUNDS\\chime.wav\0", 20));
    EXPECT_EQ(text(ExitKey, ""), std::string("D:\\SOUNDS\\gong.wav\0", 19));
}

TEST_F(DesktopStoreTest, AMissingKeyIsNotWrittenNorCreated) {
    // The setters return without an error here: they open an existing key and do not make one.
    store.SetSchemeSound(Category::ExitSound, "D:\\SOUNDS\\gong.wav");
    store.SetWallpaper("a.bmp");
    EXPECT_FALSE(fake.Reg.HasKey(ExitKey));
    EXPECT_FALSE(fake.Reg.HasKey(DesktopKey));
}

TEST_F(DesktopStoreTest, AKeyThatOpensForReadingOnlyCannotBeWritten) {
    fake.Reg.SetText(DesktopKey, "Wallpaper", "old.bmp");
    fake.Reg.DenyWriting(DesktopKey);
    // This key and the closed one of the next test both refuse the write with code 5. This one
    // still opens for reading, and that is what makes the refusal an error rather than a silent
    // skip.
    EXPECT_EQ(ErrorOf<ERegistryException>([&] { store.SetWallpaper("new.bmp"); }), "'Wallpaper' の設定に失敗しました");
    EXPECT_EQ(fake.Reg.GetValue(DesktopKey, "Wallpaper")->Data, std::string("old.bmp\0", 8));
}

// Closed even to reading: as a missing key, read empty and left alone.
TEST_F(DesktopStoreTest, AKeyClosedToTheUserIsNeitherReadNorWritten) {
    fake.Reg.SetText(DesktopKey, "Wallpaper", "old.bmp");
    fake.Reg.DenyOpening(DesktopKey);
    EXPECT_EQ(store.GetWallpaper(), "");
    store.SetWallpaper("new.bmp");
    EXPECT_EQ(fake.Reg.GetValue(DesktopKey, "Wallpaper")->Data, std::string("old.bmp\0", 8));
}

TEST_F(DesktopStoreTest, BootScreenSaver) {
    EXPECT_EQ(store.GetBootScreenSaver(SystemIni), "??") << "no file";
    fake.Files.AddFile(SystemIni, "[boot]\r\nshell=Explorer.exe\r\n");
    EXPECT_EQ(store.GetBootScreenSaver(SystemIni), "??") << "no key";
    fake.Files.AddFile(SystemIni, "[boot]\r\nSCRNSAVE.EXE=\r\n");
    EXPECT_EQ(store.GetBootScreenSaver(SystemIni), "") << "an empty value";

    store.SetBootScreenSaver(SystemIni, "C:\\WINDOWS\\SYSTEM\\FLYING~1.SCR");
    EXPECT_EQ(store.GetBootScreenSaver(SystemIni), "C:\\WINDOWS\\SYSTEM\\FLYING~1.SCR");

    fake.Profile.FailNextWrite();
    EXPECT_EQ(ErrorOf<EIniFileException>([&] { store.SetBootScreenSaver(SystemIni, "x"); }),
              "C:\\WINDOWS\\SYSTEM.INI に書き込めません");
}

TEST_F(DesktopStoreTest, ShortPath) {
    fake.Files.AddFile("C:\\Program Files\\Savers\\Flying Windows.scr", "");
    fake.Files.SetShortName("C:\\Program Files", "PROGRA~1");
    fake.Files.SetShortName("C:\\Program Files\\Savers\\Flying Windows.scr", "FLYING~1.SCR");
    fake.Files.AddFile("C:\\WINDOWS\\SYSTEM\\A.SCR", "");
    EXPECT_EQ(store.GetShortPath("C:\\Program Files\\Savers\\Flying Windows.scr"), "C:\\PROGRA~1\\Savers\\FLYING~1.SCR");
    EXPECT_EQ(store.GetShortPath("C:\\WINDOWS\\SYSTEM\\A.SCR"), "C:\\WINDOWS\\SYSTEM\\A.SCR") << "8.3 already";
    EXPECT_EQ(store.GetShortPath("C:\\missing.scr"), "");
}

// A short form longer than the usual 260-byte buffer comes whole, never cut:
// a name of several dots has a longer short name ("a.b.c" is "ABC~1.C").
TEST_F(DesktopStoreTest, ShortPathLongerThanTheUsualBuffer) {
    std::string path = "C:", shortPath = "C:";
    // A level adds 6 characters to the long path and 8 to the short one. With the drive's 2 and
    // the file's 6, 40 levels give 2 + 240 + 6 = 248 and 2 + 320 + 6 = 328, on either side of 260.
    for (int i = 0; i < 40; ++i) {
        path += "\\a.b.c";
        shortPath += "\\ABC~1.C";
        fake.Files.AddFolder(path);
        fake.Files.SetShortName(path, "ABC~1.C");
    }
    path += "\\A.SCR", shortPath += "\\A.SCR";
    fake.Files.AddFile(path, "");
    ASSERT_LE(path.size(), 260u) << "a path the system takes";
    ASSERT_GT(shortPath.size(), 260u);
    EXPECT_EQ(store.GetShortPath(path), shortPath);
}

struct LongCase {
    const char* path;
    const char* expected;
    const char* why;
};

// Components are replaced by the names of the entries found, provided the whole path is found;
// otherwise the path comes back as given, less a final separator. The bytes 83 5C are one
// double-byte character, so splitting or trimming at a bare 5C byte would cut it in half.
const LongCase longCases[] = {
    {"C:\\PROGRA~1\\SAVERS\\FLYING~1.SCR", "C:\\Program Files\\Savers\\Flying Windows.scr", "each component spelled as its entry"},
    {"c:\\program files\\savers", "c:\\Program Files\\Savers", "a folder; the drive stays as given"},
    {"C:\\missing\\x.scr", "C:\\missing\\x.scr", "a path that names nothing comes back"},
    {"C:\\missing\\", "C:\\missing", "less its final separator"},
    {"D:\\", "D:", "a drive root is never found"},
    {"C:\\PROGRA~1\\missing.scr", "C:\\PROGRA~1\\missing.scr", "only a path that is found is spelled out"},
    {"C:\\PROGRA~1\\SAVERS\\*.SCR", "C:\\Program Files\\Savers\\Flying Windows.scr", "a wildcard acts as one"},
    {"here.scr", "\\Here.scr", "a bare name in the current folder"},
    {"C:\\\x83\x5C\\A.SCR", "C:\\\x83\x5C\\a.scr", "a folder ending in trail byte 5C"},
    {"C:\\nothing\\\x83\x5C", "C:\\nothing\\\x83\x5C", "no final character cut in half"},
};

TEST_F(DesktopStoreTest, LongPath) {
    fake.Files.AddFile("C:\\Program Files\\Savers\\Flying Windows.scr", "");
    fake.Files.SetShortName("C:\\Program Files", "PROGRA~1");
    fake.Files.SetShortName("C:\\Program Files\\Savers\\Flying Windows.scr", "FLYING~1.SCR");
    fake.Files.AddFile("C:\\\x83\x5C\\a.scr", "");
    fake.Files.AddFile("C:\\Work\\Here.scr", "");
    fake.Files.SetCurrentFolder("C:\\Work");
    for (const LongCase& row : longCases) EXPECT_EQ(store.GetLongPath(row.path), row.expected) << row.why;
}

TEST_F(DesktopStoreTest, LongPathOfTheIniDefaultNeverBeginsWithADrive) {
    fake.Files.AddFile("C:\\Work\\ab", "");
    fake.Files.SetCurrentFolder("C:\\Work");
    EXPECT_EQ(store.GetLongPath("??"), "\\ab");
    fake.Files.SetCurrentFolder("C:\\");
    EXPECT_EQ(store.GetLongPath("??"), "??");
}

TEST_F(DesktopStoreTest, IsSameName) {
    EXPECT_TRUE(store.IsSameName("C:\\WINDOWS\\a.bmp", "c:\\windows\\A.BMP"));
    EXPECT_TRUE(store.IsSameName("", ""));
    EXPECT_TRUE(store.IsSameName("\x82\x81.bmp", "\x82\x60.BMP")) << "full-width letters";
    EXPECT_FALSE(store.IsSameName("a.bmp", "a.bmp "));
    // Folding case byte by byte would turn 61 into 41 and make two different characters equal.
    EXPECT_FALSE(store.IsSameName("\x83\x61", "\x83\x41")) << "a trail byte 61 is no small a";
    EXPECT_FALSE(store.IsSameName("a", "b"));
}

}  // namespace
