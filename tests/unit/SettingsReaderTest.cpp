#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SettingsExample.h"
#include "base/Exception.h"
#include "common/SettingsReader.h"
#include "platform/fake/FakeFileSystem.h"
#include "support/ChunkedSource.h"

namespace {

using namespace settings_example;

SelectionLists Content(std::string folder, std::vector<std::string> start, std::vector<std::string> exit,
                        std::vector<std::string> savers, std::vector<std::string> wallpapers) {
    SelectionLists content;
    content.SoundFolder = std::move(folder);
    content.Names = {{std::move(start), std::move(exit), std::move(savers), std::move(wallpapers)}};
    return content;
}

SelectionLists Read(const std::string& data, std::size_t chunk) {
    ChunkedSource source(data, chunk);
    return ReadSettings(source);
}

struct ReaderCase {
    std::string why;
    std::string data;
    SelectionLists expected;
};

std::vector<ReaderCase> ReaderCases() {
    const SelectionLists complete = CompleteContent();
    const std::vector<std::string> fiveWallpapers = complete[Category::Wallpaper];
    const std::string wallpaperHeaderInUtf8 =
        "\xe3\x80\x90\x20\xe5\xa3\x81\xe7\xb4\x99\xe3\x82\x92\xe6\x8c\x87\xe5\xae\x9a\x28\x4d\x61\x78\x3a\x35"
        "\x29\x20\xe3\x80\x91";

    std::string ctrlZInLine12 = Join(WithLine(12, "gon\x1A" "g.wav"));
    Lines slots = WithLine(4, "a.wav", WithLine(5, "Not use", WithLine(6, "b.wav")));

    return {
        {"the complete example", Join(CompleteLines()), complete},
        {"a file that ends after line 26 reads like a complete one", Join(FirstLines(26)), complete},
        {"lines after line 26 are never read", Join(CompleteLines()) + "more.wav\r\n", complete},
        {"header texts are never compared",
         Join(WithLine(1, "x", WithLine(3, "", WithLine(9, "Not use", WithLine(15, "【】"))))), complete},
        {"CR alone ends lines too", Join(CompleteLines(), "\r"), complete},
        {"a file without line ends after its last line", Join(FirstLines(25)) + "clouds.bmp", complete},
        {"a placeholder in any slot; names after it are still taken", Join(slots),
         Content("D:\\SOUNDS\\", {"a.wav", "b.wav"}, {"gong.wav"}, {}, fiveWallpapers)},
        {"lines beginning with Not use are empty slots",
         Join(WithLine(4, "Not used", WithLine(5, "Not use.wav", WithLine(10, "Not use ")))),
         Content("D:\\SOUNDS\\", {}, {}, {}, fiveWallpapers)},
        {"other spellings of the placeholder are candidates",
         Join(WithLine(4, "not use", WithLine(5, " Not use", WithLine(6, "Not us", WithLine(7, "NOT USE"))))),
         Content("D:\\SOUNDS\\", {"not use", " Not use", "Not us", "NOT USE"}, {"gong.wav"}, {}, fiveWallpapers)},
        {"blanks around a name stay part of it", Join(WithLine(16, " a.scr", WithLine(17, "b.scr  "))),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav"}, {" a.scr", "b.scr  "},
                 fiveWallpapers)},
        {"an empty slot line is a candidate with an empty name", Join(WithLine(11, "")),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav", ""}, {}, fiveWallpapers)},
        {"the folder line is taken as it stands", Join(WithLine(2, "D:\\SOUNDS")),
         Content("D:\\SOUNDS", {"chime.wav", "fanfare.wav"}, {"gong.wav"}, {}, fiveWallpapers)},
        {"lines ending in LF alone make one single line", Join(CompleteLines(), "\n"), Content("", {}, {}, {}, {})},
        {"Ctrl-Z in the middle of line 12 ends the data there", ctrlZInLine12,
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav", "gon"}, {}, {})},
        {"a file that ends after line 13", Join(FirstLines(13)),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav"}, {}, {})},
        {"a file that ends after line 6", Join(WithLine(6, "third.wav", FirstLines(6))),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav", "third.wav"}, {}, {}, {})},
        {"a file that ends after the wallpaper header", Join(FirstLines(21)),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav"}, {}, {})},
        {"a wallpaper header with a trailing blank", Join(WithLine(21, "【 壁紙を指定(Max:5) 】 ")),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav"}, {}, {})},
        {"another text in the wallpaper header", Join(WithLine(21, "[Wallpaper]")),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav"}, {}, {})},
        {"the wallpaper header in another encoding", Join(WithLine(21, wallpaperHeaderInUtf8)),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav"}, {}, {})},
        {"an empty file", "", Content("", {}, {}, {}, {})},
        {"a file of one line", "only\r\n", Content("", {}, {}, {}, {})},
        {"a file of two lines", "x\r\nC:\\W\r\n", Content("C:\\W", {}, {}, {}, {})},
        {"Ctrl-Z before the folder line ends the data", "x\r\n\x1A" "C:\\W\r\n", Content("", {}, {}, {}, {})},
        {"binary bytes in slots are names", Join(WithLine(16, std::string("\0\xFF\x81", 3))),
         Content("D:\\SOUNDS\\", {"chime.wav", "fanfare.wav"}, {"gong.wav"}, {std::string("\0\xFF\x81", 3)},
                 fiveWallpapers)},
    };
}

TEST(SettingsReader, ReadsEveryCaseByTheRules) {
    for (const ReaderCase& row : ReaderCases()) {
        for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{64 * 1024}}) {
            EXPECT_EQ(Read(row.data, chunk), row.expected) << row.why << " (reads of " << chunk << " bytes)";
        }
    }
}

TEST(SettingsReader, EmptySlotIsDecidedByTheFirstSevenBytes) {
    EXPECT_TRUE(IsEmptySlot("Not use"));
    EXPECT_TRUE(IsEmptySlot("Not used"));
    EXPECT_FALSE(IsEmptySlot("Not us"));
    EXPECT_FALSE(IsEmptySlot(""));
    EXPECT_FALSE(IsEmptySlot("not use"));
}

// A file with more than five names in a section cannot exist, but the
// slot positions still hold: the sixth name is read as the next header.
TEST(SettingsReader, NeverMoreThanFiveNamesPerCategory) {
    Lines lines = CompleteLines();
    for (int line = 4; line <= 8; ++line) lines[line - 1] = "s" + std::to_string(line) + ".wav";
    lines[8] = "sixth.wav";
    SelectionLists content = Read(Join(lines), 64 * 1024);
    EXPECT_EQ(content[Category::StartSound].size(), 5u);
    EXPECT_EQ(content[Category::ExitSound], std::vector<std::string>{"gong.wav"});
}

const std::string SettingsPath = "C:\\Program Files\\Shufflo\\Shufflo.dat";

TEST(LoadSettingsFile, ReadsAFileThatExists) {
    FakeFileSystem files;
    files.AddFile(SettingsPath, Join(CompleteLines()));
    std::optional<SelectionLists> read = LoadSettingsFile(files, "c:\\program files\\shufflo\\SHUFFLO.DAT");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, CompleteContent());
}

TEST(LoadSettingsFile, WhatFailsTheFileExistsTestIsNoSettingsFile) {
    struct {
        const char* why;
        void (*setUp)(FakeFileSystem&);
    } cases[] = {
        {"no file", [](FakeFileSystem&) {}},
        {"a file dated before 1980",
         [](FakeFileSystem& files) { files.AddFile(SettingsPath, Join(CompleteLines()), {1979, 12, 31, 23, 59, 59}); }},
    };
    for (const auto& row : cases) {
        FakeFileSystem files;
        row.setUp(files);
        EXPECT_FALSE(LoadSettingsFile(files, SettingsPath)) << row.why;
        EXPECT_EQ(files.ReadOpens(SettingsPath), 0) << row.why;
    }
}

// Not "no settings": said as what it is, and left where it is.
TEST(LoadSettingsFile, AFolderInTheFilesPlaceIsSaidAsSuch) {
    FakeFileSystem files;
    files.AddFolder(SettingsPath);
    try {
        LoadSettingsFile(files, SettingsPath);
        FAIL() << "read as no file";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.ErrorCode, 5);
        EXPECT_EQ(error.Message, "設定ファイルの場所に、同じ名前のフォルダがあります。\r【" + SettingsPath +
                                     "】\rそのフォルダを別の場所に移すか、名前を変えて下さい");
    }
    ASSERT_TRUE(files.FindEntry(SettingsPath).Entry);
    EXPECT_TRUE(files.FindEntry(SettingsPath).Entry->Attributes & FileAttributeDirectory);
}

TEST(LoadSettingsFile, AFileHeldByAWriterIsASharingViolation) {
    FakeFileSystem files;
    files.AddFile(SettingsPath, Join(CompleteLines()));
    OpenedSink writer = files.CreateForWriting(SettingsPath);
    ASSERT_EQ(writer.Error, 0);
    try {
        LoadSettingsFile(files, SettingsPath);
        FAIL() << "no error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.ErrorCode, 32);
        EXPECT_EQ(error.Message, "I/O ｴﾗｰ (32)");
    }
}

// Once reading is over, nothing holds the file: a save may follow at once.
TEST(LoadSettingsFile, ClosesTheFileOnEveryPath) {
    FakeFileSystem files;
    files.AddFile(SettingsPath, Join(FirstLines(13)));
    EXPECT_EQ(LoadSettingsFile(files, SettingsPath), Read(Join(FirstLines(13)), 4096)) << "stopped at line 13";
    EXPECT_EQ(files.CreateForWriting(SettingsPath).Error, 0);

    files.AddFile(SettingsPath, Join(CompleteLines()));
    files.FailNext(FakeFileSystem::Step::Read, SettingsPath, 23);
    EXPECT_THROW(LoadSettingsFile(files, SettingsPath), EInOutError);
    EXPECT_EQ(files.CreateForWriting(SettingsPath).Error, 0);
}

}  // namespace
