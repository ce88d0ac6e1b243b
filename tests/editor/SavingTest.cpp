#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <string>

#include "EditorFixture.h"
#include "support/SettingsExample.h"
#include "base/Exception.h"
#include "common/SettingsWriter.h"
#include "editor/SettingsFile.h"

namespace {

// Another program writes the settings file anew, as a whole, and closes it.
void WriteWhole(FakeFileSystem& files, const std::string& content) {
    OpenedSink writer = files.CreateForWriting(SettingsPath);
    ASSERT_EQ(writer.Error, 0);
    EXPECT_EQ(writer.File->Write(content), 0);
}

class Saving : public testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"D:\\SOUNDS\\chime.wav", "D:\\SOUNDS\\fanfare.wav", "C:\\WINDOWS\\forest.bmp"})
            fixture.Files.AddFile(file, "");
    }
    void Start(const CandidateLists& lists) {
        old = FormatSettings("D:\\SOUNDS", lists);
        fixture.Files.AddFile(SettingsPath, old);
        fixture.Start();
    }

    EditorFixture fixture;
    std::string old;
};

TEST_F(Saving, WritesTheListsAndEnds) {
    Start({{{"chime.wav"}, {}, {}, {}}});
    fixture.Main->ListBox1->Add("fanfare.wav");
    fixture.Main->ListBox4->Add("forest.bmp");
    PressEnter(fixture.Ui, *fixture.Main);  // the default button, also with a list focused
    EXPECT_EQ(fixture.Files.Content(SettingsPath),
              FormatSettings("D:\\SOUNDS", {{{"chime.wav", "fanfare.wav"}, {}, {}, {"forest.bmp"}}}));
    EXPECT_FALSE(fixture.Ui.IsShown(*fixture.Main)) << "the program ends";
    EXPECT_TRUE(fixture.Ui.Dialogs.empty()) << "no question: the file is as the load found it";
    EXPECT_EQ(fixture.Files.FilesIn("C:\\Shufflo"), std::vector<std::string>{"Shufflo.dat"}) << "no temporary file";
}

TEST_F(Saving, EmptyListsAndNoSoundFolder) {
    fixture.Start();
    fixture.Main->BitBtn1->Click();
    EXPECT_EQ(fixture.Files.Content(SettingsPath), FormatSettings("", CandidateLists{}));
}

TEST_F(Saving, TheFirstMissingFileStopsTheSave) {
    Start({{{"chime.wav"}, {}, {}, {"forest.bmp"}}});
    fixture.Main->ListBox4->Add("gone.bmp");
    fixture.Main->ListBox1->Add("gone.wav");
    fixture.Main->BitBtn1->Click();
    ASSERT_EQ(fixture.Ui.Dialogs.size(), 1u) << "one box per click";
    EXPECT_EQ(fixture.Ui.Dialogs[0].Text, "下記のファイルが見つかりません。\r【D:\\SOUNDS\\gone.wav】") << "category order";
    EXPECT_EQ(fixture.Files.Content(SettingsPath), old);
    EXPECT_TRUE(fixture.Ui.IsShown(*fixture.Main));

    fixture.Main->ListBox1->SetItemIndex(1);
    fixture.Main->btDel1->Click();
    fixture.Main->BitBtn1->Click();
    EXPECT_EQ(fixture.Ui.Dialogs.back().Text, "下記のファイルが見つかりません。\r【C:\\WINDOWS\\gone.bmp】");
}

TEST_F(Saving, AReaderHoldingTheFileOrItsReadOnlyAttributeRefuseTheSave) {
    Start({{{"chime.wav"}, {}, {}, {}}});
    {
        OpenedSource reader = fixture.Files.OpenForReading(SettingsPath);
        ASSERT_EQ(reader.Error, 0);
        fixture.Main->BitBtn1->Click();
    }
    fixture.Files.SetReadOnly(SettingsPath);
    fixture.Main->BitBtn1->Click();
    ASSERT_EQ(fixture.Ui.ExceptionBoxes.size(), 2u);
    EXPECT_EQ(fixture.Ui.ExceptionBoxes[0], "I/O ｴﾗｰ (32)");
    EXPECT_EQ(fixture.Ui.ExceptionBoxes[1], "ﾌｧｲﾙへのｱｸｾｽが拒否されました.");
    EXPECT_TRUE(fixture.Ui.IsShown(*fixture.Main));
    EXPECT_EQ(fixture.Files.Content(SettingsPath), old);

    fixture.Files.SetReadOnly(SettingsPath, false);
    fixture.Main->BitBtn1->Click();
    EXPECT_FALSE(fixture.Ui.IsShown(*fixture.Main)) << "saving works once the cause is gone";
}

// Settings the window does not show whole are never replaced: the save is
// refused with a box until a load has read the file.
TEST_F(Saving, NeverReplacesSettingsItDidNotReadWhole) {
    const std::string refusal =
        "設定ファイルを読み込めなかったため、保存できません。\r【C:\\Shufflo\\Shufflo.dat】\r"
        "原因を取り除いてから、起動し直して下さい。";
    struct {
        const char* why;
        std::function<void(EditorFixture&)> lay;
    } cases[] = {
        {"another program was writing it at the start",
         [](EditorFixture& editor) {
             OpenedSink writer = editor.Files.CreateForWriting(SettingsPath);
             EXPECT_EQ(writer.Error, 0);
             editor.Start();
         }},
        {"dated before 1980, so the file-exists test passed it over",
         [](EditorFixture& editor) {
             editor.Files.AddFile(SettingsPath, "old settings", {1979, 12, 31, 23, 59, 58});
             editor.Start();
         }},
    };
    for (const auto& row : cases) {
        EditorFixture editor;
        editor.Files.AddFile("D:\\SOUNDS\\chime.wav", "");
        editor.Files.AddFile(SettingsPath, "old settings");
        row.lay(editor);
        const std::string before = *editor.Files.Content(SettingsPath);
        editor.Main->ListBox1->Add("chime.wav");
        editor.Main->BitBtn1->Click();
        ASSERT_FALSE(editor.Ui.Dialogs.empty()) << row.why;
        EXPECT_EQ(editor.Ui.Dialogs.back().Text, refusal) << row.why;
        EXPECT_EQ(editor.Files.Content(SettingsPath), before) << row.why;
        EXPECT_TRUE(editor.Ui.IsShown(*editor.Main)) << row.why;
        EXPECT_EQ(Items(*editor.Main->ListBox1), std::vector<std::string>{"chime.wav"}) << row.why;
        editor.Main->BitBtn2->Click();
        EXPECT_FALSE(editor.Ui.IsShown(*editor.Main)) << "設定破棄 still ends the program: " << row.why;
        EXPECT_EQ(editor.Files.Content(SettingsPath), before) << row.why;
    }
}

// A file edited in a text editor may hold candidates the reading rules did
// not take: it is never replaced by the part that was read.
TEST(SavingAnEditedFile, NeverRemovesCandidatesTheReadingLeftOut) {
    using namespace settings_example;
    const std::string start = "設定ファイルに、読み込めなかった候補があります。\r【C:\\Shufflo\\Shufflo.dat】\r";
    const std::string end = "このまま保存すると、それらの候補が消えるため、保存しません。\r"
                            "設定ファイルを Shift-JIS（ANSI）、改行 CR LF で保存し直すか、削除してから、起動し直して下さい。";
    const std::string encoding = "・文字コードが Shift-JIS ではありません（UTF-8 など）。\r";
    Lines exitHeaderDeleted = CompleteLines(), lineAdded = CompleteLines();
    exitHeaderDeleted.erase(exitHeaderDeleted.begin() + 8);
    lineAdded.insert(lineAdded.begin() + 3, "Not use");
    struct {
        const char* why;
        std::string bytes;
        std::string refusal;  // empty: saved without a box
    } cases[] = {
        {"UTF-8", Join(CompleteLinesInUtf8()), start + encoding + end},
        {"the exit-sound header deleted by hand", Join(exitHeaderDeleted),
         start + "・9行目が見出し「【 終了時に再生するサウンドを指定(Max:5) 】」と違います。\r" + end},
        {"a line added among the start-up sounds", Join(lineAdded),
         start + "・9行目が見出し「【 終了時に再生するサウンドを指定(Max:5) 】」と違います。\r"
                 "・27行目に、保存すると消える文字があります（候補は26行目まで）。\r" + end},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + Join(CompleteLinesInUtf8()), start + encoding + end},
        {"LF-only line ends", Join(CompleteLines(), "\n"), start + "・改行が CR LF ではありません（LF だけなど）。\r" + end},
        {"a Ctrl-Z before the last slot line", Join(WithLine(26, "\x1A" "clouds.bmp")),
         start + "・途中に Ctrl-Z (1A) の文字があります。\r" + end},
        {"another wallpaper header", Join(WithLine(21, "[Wallpaper]")),
         start + "・21行目が見出し「【 壁紙を指定(Max:5) 】」と違います。\r" + end},
        {"a whole file whose empty slot hides a name after a lone LF", Join(WithLine(22, "Not use\nextra.bmp")),
         start + "・改行が CR LF ではありません（LF だけなど）。\r" + end},
        {"a sound set aside after Not use, by hand", Join(WithLine(6, "Not use s2.wav")),
         start + "・6行目の \"Not use\" の後ろに、保存すると消える文字があります。\r" + end},
        {"a file that ends after line 13", Join(FirstLines(13)), ""},
        {"a file the editor wrote", Join(CompleteLines()), ""},
        {"23 lines closed by the end-of-file mark of older text editors", Join(FirstLines(23)) + "\x1A", ""},
        {"13 lines and the mark", Join(FirstLines(13)) + "\x1A", ""},
        {"a header split by a lone LF: headers are written anew",
         Join(WithLine(3, "【 起動時に再生する\nサウンドを指定(Max:5) 】")), ""},
    };
    for (const auto& row : cases) {
        EditorFixture editor;
        for (const char* file : {"D:\\SOUNDS\\chime.wav", "D:\\SOUNDS\\fanfare.wav", "D:\\SOUNDS\\gong.wav"})
            editor.Files.AddFile(file, "");
        for (const char* file : {"夕焼け.bmp", "forest.bmp", "lake.bmp", "stones.bmp", "clouds.bmp"})
            editor.Files.AddFile(std::string("C:\\WINDOWS\\") + file, "");
        editor.Files.AddFile(SettingsPath, row.bytes);
        editor.Start();
        const std::size_t boxesAtLoad = editor.Ui.Dialogs.size();
        editor.Main->BitBtn1->Click();
        if (row.refusal.empty()) {
            EXPECT_EQ(editor.Ui.Dialogs.size(), boxesAtLoad) << row.why;
            EXPECT_FALSE(editor.Ui.IsShown(*editor.Main)) << "saved: " << row.why;
            continue;
        }
        ASSERT_EQ(editor.Ui.Dialogs.size(), boxesAtLoad + 1) << row.why;
        EXPECT_EQ(editor.Ui.Dialogs.back().Text, row.refusal) << row.why;
        EXPECT_EQ(editor.Ui.Dialogs.back().Caption, "ｴﾗｰ") << row.why;
        EXPECT_EQ(editor.Files.Content(SettingsPath), row.bytes) << "byte for byte: " << row.why;
        EXPECT_TRUE(editor.Ui.IsShown(*editor.Main)) << row.why;
        EXPECT_TRUE(editor.Ui.ExceptionBoxes.empty()) << row.why;
    }
}

// Another program's file, written, made or deleted after the load, is not
// replaced without a word: the user is asked in words true for what it did,
// and Cancel keeps it as it is. A file written again with the same bytes
// (a text editor saving it unchanged, a sync tool) loses nothing: no question.
TEST(SavingAfterAnotherProgram, AsksOnlyWhenSomethingWouldBeLost) {
    const std::string at = "\r【C:\\Shufflo\\Shufflo.dat】\r";
    const std::string changed = "設定ファイルが、読み込んだ後に、ほかのプログラムで変更されました。" + at +
                                "保存すると、その変更は失われます。保存しても良いですか？";
    const std::string made = "設定ファイルが、起動した後に、ほかのプログラムで作られました。" + at +
                             "保存すると、そのファイルの内容は失われます。保存しても良いですか？";
    const std::string deleted = "設定ファイルが、読み込んだ後に、ほかのプログラムで削除されました。" + at +
                                "保存すると、設定ファイルが作り直されます。保存しても良いですか？";
    const std::string theirs = FormatSettings("E:\\THEIRS", {{{"theirs.wav"}, {}, {}, {}}});
    const std::string ours = FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {}, {}, {}}});
    // The same size as ours, written within the clock's step: only the bytes tell.
    std::string sameSizeAndTime = ours;
    sameSizeAndTime.replace(sameSizeAndTime.find("chime"), 5, "gongs");
    struct {
        const char* why;
        std::optional<std::string> atLoad;                // the file at the start; nullopt: none
        std::function<void(FakeFileSystem&)> otherProgram;  // what another program does after the load
        std::string question;                             // empty: none, the save goes ahead
        std::optional<std::string> left;                  // what Cancel leaves
    } cases[] = {
        {"a file made where there was none", std::nullopt,
         [&](FakeFileSystem& files) { WriteWhole(files, theirs); }, made, theirs},
        {"a file rewritten", ours, [&](FakeFileSystem& files) { WriteWhole(files, theirs); }, changed, theirs},
        {"a file rewritten with as many bytes and the same time", ours,
         [&](FakeFileSystem& files) { files.AddFile(SettingsPath, sameSizeAndTime); }, changed, sameSizeAndTime},
        {"a file deleted", ours, [](FakeFileSystem& files) { files.DeleteFileA(SettingsPath); }, deleted, std::nullopt},
        {"a file written again with its own bytes, a second later", ours,
         [&](FakeFileSystem& files) { WriteWhole(files, ours); }, "", ours},
        {"a file dated anew without a write", ours,
         [&](FakeFileSystem& files) { files.AddFile(SettingsPath, ours, {2020, 6, 1, 12, 0, 0}); }, "", ours},
    };
    for (const auto& row : cases) {
        for (ModalResult answer : {ModalResult::Cancel, ModalResult::Ok}) {
            EditorFixture editor;
            editor.Files.AddFile("D:\\SOUNDS\\chime.wav", "");
            if (row.atLoad) editor.Files.AddFile(SettingsPath, *row.atLoad);
            editor.Start();
            row.otherProgram(editor.Files);
            editor.Ui.Answers.push_back(answer);
            editor.Main->BitBtn1->Click();
            const bool saved = row.question.empty() || answer == ModalResult::Ok;
            if (row.question.empty()) {
                EXPECT_TRUE(editor.Ui.Dialogs.empty()) << row.why;
            } else {
                ASSERT_EQ(editor.Ui.Dialogs.size(), 1u) << row.why;
                EXPECT_EQ(editor.Ui.Dialogs[0].Text, row.question) << row.why;
                EXPECT_EQ(editor.Ui.Dialogs[0].Caption, "警告") << row.why;
                EXPECT_EQ(editor.Ui.Dialogs[0].Buttons, DialogButtons::OkCancel) << row.why;
            }
            if (!saved) {
                EXPECT_EQ(editor.Files.Content(SettingsPath), row.left) << "byte for byte: " << row.why;
                EXPECT_TRUE(editor.Ui.IsShown(*editor.Main)) << row.why;
            } else {
                EXPECT_EQ(editor.Files.Content(SettingsPath), row.atLoad ? ours : FormatSettings("", {}))
                    << "the window's lists: " << row.why;
                EXPECT_FALSE(editor.Ui.IsShown(*editor.Main)) << row.why;
            }
        }
    }
}

TEST_F(Saving, SavesOnceALaterShowHasReadTheFile) {
    old = FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {}, {}, {}}});
    fixture.Files.AddFile(SettingsPath, old);
    OpenedSink writer = fixture.Files.CreateForWriting(SettingsPath);
    ASSERT_EQ(writer.Error, 0);
    ASSERT_EQ(writer.File->Write(old), 0);
    fixture.Start();  // the load fails: another program is writing the file
    ASSERT_EQ(writer.File->Close(), 0);
    fixture.Main->BitBtn1->Click();
    EXPECT_TRUE(fixture.Ui.IsShown(*fixture.Main)) << "refused after the failed load";
    fixture.Main->Show();  // loads again, now whole
    fixture.Main->BitBtn1->Click();
    EXPECT_FALSE(fixture.Ui.IsShown(*fixture.Main)) << "saved after a load that read the file";
    EXPECT_EQ(fixture.Files.Content(SettingsPath), old);
}

const std::string TemporaryPath = "C:\\Shufflo\\Shufflo.tmp";
const std::string BackupPath = "C:\\Shufflo\\Shufflo.bak";

// The two families: the Windows NT family replaces the file in one step,
// the Windows 95 family (no MoveFileExA) moves the old file aside first.
class SavingOnBothFamilies : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        files.SetWindows95Family(GetParam());
        files.AddFile(SettingsPath, old);
    }
    FakeFileSystem files;
    const std::string old = FormatSettings("C:\\OLD", {{{"old.wav"}, {}, {}, {}}});
    const CandidateLists lists = {{{"chime.wav"}, {}, {}, {"forest.bmp"}}};
    const std::string fresh = FormatSettings("D:\\SOUNDS", lists);
};

// Another program that reads the settings file a moment (the changer at
// logon, a scanner) or holds it while the new one takes its place: the
// save waits for it, up to about a second, then fails as before.
TEST(SavingBesideAHolder, OutlastsABriefHoldAndNotALongOne) {
    const CandidateLists lists = {{{"chime.wav"}, {}, {}, {"forest.bmp"}}};
    const std::string old = FormatSettings("C:\\OLD", {{{"old.wav"}, {}, {}, {}}});
    struct {
        const char* why;
        int pausesHeld;  // the pauses before the holder lets go; -1: never
        bool saved;
    } rows[] = {
        {"a reader lets go after the first pause", 1, true},
        {"a reader lets go after the fourth", 4, true},
        {"a reader that never lets go", -1, false},
    };
    for (const auto& row : rows) {
        FakeFileSystem disk;
        disk.AddFile(SettingsPath, old);
        OpenedSource reader = disk.OpenForReading(SettingsPath);
        ASSERT_TRUE(reader.File) << row.why;
        disk.OnPause = [&] {
            if (disk.Pauses == row.pausesHeld) reader.File.reset();
        };
        try {
            (void)WriteSettingsFile(disk, SettingsPath, "D:\\SOUNDS", lists);
            EXPECT_TRUE(row.saved) << row.why;
        } catch (const EInOutError& error) {
            EXPECT_FALSE(row.saved) << row.why;
            EXPECT_EQ(error.ErrorCode, 32) << row.why;
        }
        EXPECT_EQ(disk.Content(SettingsPath), row.saved ? FormatSettings("D:\\SOUNDS", lists) : old) << row.why;
        EXPECT_EQ(disk.Pauses, row.saved ? row.pausesHeld : 5) << row.why;
        EXPECT_LE(disk.PausedMilliseconds, 1000u) << row.why << ": about a second at most";
    }
    // The replace itself, refused a moment by a holder of the old file.
    FakeFileSystem disk;
    disk.AddFile(SettingsPath, old);
    disk.FailNext(FakeFileSystem::Step::Move, SettingsPath, 5);
    (void)WriteSettingsFile(disk, SettingsPath, "D:\\SOUNDS", lists);
    EXPECT_EQ(disk.Content(SettingsPath), FormatSettings("D:\\SOUNDS", lists)) << "replaced on the second try";
    EXPECT_EQ(disk.Pauses, 1);
}

// A failure at every step of a save leaves the old file as it was and no
// temporary file behind, and is reported.
TEST_P(SavingOnBothFamilies, TheOldFileSurvivesAFailureAtEveryStep) {
    const bool family95 = GetParam();
    struct {
        bool family95Only;
        FakeFileSystem::Step step;
        std::string path;
        int code;
        const char* why;
    } steps[] = {
        {false, FakeFileSystem::Step::Open, TemporaryPath, 5, "a folder without write permission"},
        {false, FakeFileSystem::Step::Write, TemporaryPath, 112, "a full disk"},
        {false, FakeFileSystem::Step::Flush, TemporaryPath, 1117, "the device fails"},
        {false, FakeFileSystem::Step::Close, TemporaryPath, 101, "the close reports a lost write"},
        {false, FakeFileSystem::Step::Move, SettingsPath, 32, "another program holds the new file"},
        {true, FakeFileSystem::Step::Move, BackupPath, 5, "the old file cannot step aside"},
    };
    for (const auto& row : steps) {
        if (row.family95Only && !family95) continue;
        FakeFileSystem disk;
        disk.SetWindows95Family(family95);
        disk.AddFile(SettingsPath, old);
        disk.FailNext(row.step, row.path, row.code);
        // A hold that outlasts every try again.
        disk.OnPause = [&] { disk.FailNext(row.step, row.path, row.code); };
        try {
            (void)WriteSettingsFile(disk, SettingsPath, "D:\\SOUNDS", lists);
            ADD_FAILURE() << "no error: " << row.why;
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, row.code) << row.why;
        }
        EXPECT_TRUE(disk.Content(SettingsPath) == old) << "the old settings are not whole after: " << row.why;
        EXPECT_EQ(disk.FilesIn("C:\\Shufflo"), std::vector<std::string>{"Shufflo.dat"})
            << "no temporary file after: " << row.why;
    }
}

// The power may fail at any step of a save: what is on the disk afterwards
// holds at least one whole copy of the settings, old or new; once the save
// has returned, the new settings are on the disk under their own name.
TEST_P(SavingOnBothFamilies, APowerCutAtAnyStepLeavesAWholeCopy) {
    for (int cut = 1;; ++cut) {
        FakeFileSystem disk;
        disk.SetWindows95Family(GetParam());
        disk.AddFile(SettingsPath, old);
        disk.CutPowerAt(cut);
        try {
            EXPECT_EQ(WriteSettingsFile(disk, SettingsPath, "D:\\SOUNDS", lists).Is, SaveResult::Outcome::Saved);
        } catch (const FakeFileSystem::PowerCut&) {
            bool whole = false;
            for (const std::string& path : {SettingsPath, TemporaryPath, BackupPath}) {
                auto content = disk.Content(path);
                whole = whole || content == old || content == fresh;
            }
            EXPECT_TRUE(whole) << "no whole copy left by a cut at step " << cut;
            continue;
        }
        disk.LosePower();
        EXPECT_TRUE(disk.Content(SettingsPath) == fresh) << "the new settings were not on the disk";
        EXPECT_EQ(disk.FilesIn("C:\\Shufflo"), std::vector<std::string>{"Shufflo.dat"});
        break;
    }
}

TEST_P(SavingOnBothFamilies, MakesTheFirstSettingsFile) {
    FakeFileSystem disk;
    disk.SetWindows95Family(GetParam());
    disk.AddFolder("C:\\Shufflo");
    EXPECT_EQ(WriteSettingsFile(disk, SettingsPath, "D:\\SOUNDS", lists).Is, SaveResult::Outcome::Saved);
    EXPECT_EQ(disk.Content(SettingsPath), fresh);
    EXPECT_EQ(disk.FilesIn("C:\\Shufflo"), std::vector<std::string>{"Shufflo.dat"});
}

INSTANTIATE_TEST_SUITE_P(Families, SavingOnBothFamilies, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& family) {
                             return family.param ? "Windows95" : "WindowsNt";
                         });

// Shufflo.tmp and Shufflo.bak may be there before a save: left by a save a
// power cut interrupted (then maybe the only whole copy), or the user's own
// (a sound of that name, say). A save never replaces or deletes either: it
// says which is in the way and changes nothing.
TEST(SavingBesideFilesOfItsWorkingNames, NeverReplacesThem) {
    const std::string settings = FormatSettings("", CandidateLists{});
    struct {
        const char* why;
        bool family95;
        bool settingsThere;
        std::function<void(FakeFileSystem&)> lay;
        const char* inTheWay;  // nullptr: saved, beside it
    } cases[] = {
        {"a Shufflo.tmp of the user's", false, true, [](FakeFileSystem& files) { files.AddFile(TemporaryPath, "RIFF"); },
         "Shufflo.tmp"},
        {"a Shufflo.tmp left by a cut short save of the 95 family, the new settings", true, false,
         [](FakeFileSystem& files) {
             files.AddFile(TemporaryPath, "the newer settings");
             files.AddFile(BackupPath, "the older settings");
         },
         "Shufflo.tmp"},
        {"a folder named Shufflo.tmp", false, true, [](FakeFileSystem& files) { files.AddFolder(TemporaryPath); },
         "Shufflo.tmp"},
        {"a Shufflo.bak beside the settings, on the 95 family", true, true,
         [](FakeFileSystem& files) { files.AddFile(BackupPath, "older"); }, "Shufflo.bak"},
        {"a Shufflo.bak alone, on the 95 family: no old file has to step aside", true, false,
         [](FakeFileSystem& files) { files.AddFile(BackupPath, "the only copy"); }, nullptr},
        {"a Shufflo.bak on the NT family, which replaces in one step", false, true,
         [](FakeFileSystem& files) { files.AddFile(BackupPath, "older"); }, nullptr},
    };
    for (const auto& row : cases) {
        EditorFixture editor;
        editor.Files.SetWindows95Family(row.family95);
        if (row.settingsThere) editor.Files.AddFile(SettingsPath, settings);
        row.lay(editor.Files);
        editor.Start();
        const auto before = editor.Files.Snapshot();
        editor.Main->BitBtn1->Click();
        if (!row.inTheWay) {
            EXPECT_TRUE(editor.Ui.Dialogs.empty()) << row.why;
            EXPECT_FALSE(editor.Ui.IsShown(*editor.Main)) << row.why;
            auto after = editor.Files.Snapshot();
            EXPECT_EQ(after[SettingsPath], settings) << row.why;
            after.erase(SettingsPath);
            auto kept = before;
            kept.erase(SettingsPath);
            EXPECT_EQ(after, kept) << "every other file as it was: " << row.why;
            continue;
        }
        ASSERT_EQ(editor.Ui.Dialogs.size(), 1u) << row.why;
        EXPECT_EQ(editor.Ui.Dialogs[0].Text, std::string("作業用のファイルと同じ名前のものが、すでにあるため、保存できません。\r"
                                                         "【C:\\Shufflo\\") + row.inTheWay + "】\r"
                                                         "それを別のフォルダに移すか、名前を変えてから、保存し直して下さい。")
            << row.why;
        EXPECT_EQ(editor.Ui.Dialogs[0].Caption, "ｴﾗｰ") << row.why;
        EXPECT_TRUE(editor.Ui.IsShown(*editor.Main)) << row.why;
        EXPECT_EQ(editor.Files.Snapshot(), before) << "nothing changed: " << row.why;
    }
}

// A failure that is no file call's (no memory for the text, say) leaves the
// old file as it was and no temporary file behind either.
TEST(SavingInterrupted, AnExceptionLeavesNoTemporaryFile) {
    class OutOfMemorySink : public ByteSink {
    public:
        explicit OutOfMemorySink(std::unique_ptr<ByteSink> file) : file_(std::move(file)) {}
        int Write(std::string_view) override { throw std::bad_alloc(); }
        int Flush() override { return file_->Flush(); }
        int Close() override { return file_->Close(); }

    private:
        std::unique_ptr<ByteSink> file_;
    };
    class OutOfMemoryDisk : public FakeFileSystem {
    public:
        OpenedSink CreateNew(const std::string& path) override {
            OpenedSink created = FakeFileSystem::CreateNew(path);
            if (created.File) created.File = std::make_unique<OutOfMemorySink>(std::move(created.File));
            return created;
        }
    };
    for (bool family95 : {false, true}) {
        OutOfMemoryDisk disk;
        disk.SetWindows95Family(family95);
        const std::string old = FormatSettings("C:\\OLD", {{{"old.wav"}, {}, {}, {}}});
        disk.AddFile(SettingsPath, old);
        EXPECT_THROW((void)WriteSettingsFile(disk, SettingsPath, "D:\\SOUNDS", CandidateLists{}), std::bad_alloc);
        EXPECT_EQ(disk.Content(SettingsPath), old);
        EXPECT_EQ(disk.FilesIn("C:\\Shufflo"), std::vector<std::string>{"Shufflo.dat"}) << "no temporary file";
    }
}

// Said in words in the exception box, not by the runtime's class name.
TEST(SavingInterrupted, RunningOutOfMemoryIsSaidInWords) {
    class NoMemoryDisk : public FakeFileSystem {
    public:
        OpenedSink CreateNew(const std::string&) override { throw std::bad_alloc(); }
    } disk;
    const std::string old = FormatSettings("", CandidateLists{});
    disk.AddFile(SettingsPath, old);
    EditorFixture editor;
    EditorPlatform ports{disk, editor.System, editor.Desktop, editor.Links};
    EditorWindows windows = RunEditor(editor.App, ports);
    windows.Main->BitBtn1->Click();
    EXPECT_EQ(editor.Ui.ExceptionBoxes, std::vector<std::string>{"ﾒﾓﾘが足りません."});
    EXPECT_TRUE(editor.Ui.IsShown(*windows.Main));
    EXPECT_EQ(disk.Content(SettingsPath), old);
}

TEST_F(Saving, AFailedSaveCanBeRepeated) {
    Start({{{"chime.wav"}, {}, {}, {}}});
    fixture.Files.FailNext(FakeFileSystem::Step::Write, "C:\\Shufflo\\Shufflo.tmp", 112);
    fixture.Main->BitBtn1->Click();
    EXPECT_EQ(fixture.Ui.ExceptionBoxes.size(), 1u);
    EXPECT_TRUE(fixture.Ui.IsShown(*fixture.Main));
    fixture.Main->BitBtn1->Click();
    EXPECT_FALSE(fixture.Ui.IsShown(*fixture.Main));
    EXPECT_EQ(fixture.Files.Content(SettingsPath), old);
}

}  // namespace
