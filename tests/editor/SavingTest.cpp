#include <gtest/gtest.h>

#include <string>

#include "EditorBench.h"
#include "common/IoError.h"
#include "common/SettingsWriter.h"
#include "editor/SettingsSave.h"

namespace {

const std::string SettingsPath = "C:\\Shufflo\\Shufflo.dat";

class Saving : public testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"D:\\SOUNDS\\chime.wav", "D:\\SOUNDS\\fanfare.wav", "C:\\WINDOWS\\forest.bmp"})
            bench.Files.AddFile(file, "");
    }
    void Start(const CandidateLists& lists) {
        old = FormatSettings("D:\\SOUNDS", lists);
        bench.Files.AddFile(SettingsPath, old);
        bench.Start();
    }

    EditorBench bench;
    std::string old;
};

TEST_F(Saving, WritesTheListsAndEnds) {
    Start({{{"chime.wav"}, {}, {}, {}}});
    bench.Main->ListBox1->Add("fanfare.wav");
    bench.Main->ListBox4->Add("forest.bmp");
    PressEnter(*bench.Main);  // the default button, also with a list focused
    EXPECT_EQ(bench.Files.Content(SettingsPath),
              FormatSettings("D:\\SOUNDS", {{{"chime.wav", "fanfare.wav"}, {}, {}, {"forest.bmp"}}}));
    EXPECT_FALSE(bench.Main->Visible()) << "the program ends";
    EXPECT_EQ(bench.Files.FilesIn("C:\\Shufflo"), std::vector<std::string>{"Shufflo.dat"}) << "no temporary file";
}

TEST_F(Saving, EmptyListsAndNoSoundFolder) {
    bench.Start();
    bench.Main->BitBtn1->Click();
    EXPECT_EQ(bench.Files.Content(SettingsPath), FormatSettings("", CandidateLists{}));
}

TEST_F(Saving, TheFirstMissingFileStopsTheSave) {
    Start({{{"chime.wav"}, {}, {}, {"forest.bmp"}}});
    bench.Main->ListBox4->Add("gone.bmp");
    bench.Main->ListBox1->Add("gone.wav");
    bench.Main->BitBtn1->Click();
    ASSERT_EQ(bench.Ui.Dialogs.size(), 1u) << "one box per click";
    EXPECT_EQ(bench.Ui.Dialogs[0].Text, "下記のファイルが見つかりません。\r【D:\\SOUNDS\\gone.wav】") << "category order";
    EXPECT_EQ(bench.Files.Content(SettingsPath), old);
    EXPECT_TRUE(bench.Main->Visible());

    bench.Main->ListBox1->SetItemIndex(1);
    bench.Main->btDel1->Click();
    bench.Main->BitBtn1->Click();
    EXPECT_EQ(bench.Ui.Dialogs.back().Text, "下記のファイルが見つかりません。\r【C:\\WINDOWS\\gone.bmp】");
}

TEST_F(Saving, AReaderHoldingTheFileOrItsReadOnlyAttributeRefuseTheSave) {
    Start({{{"chime.wav"}, {}, {}, {}}});
    {
        auto reader = bench.Files.OpenForReading(SettingsPath);
        bench.Main->BitBtn1->Click();
    }
    bench.Files.SetReadOnly(SettingsPath);
    bench.Main->BitBtn1->Click();
    ASSERT_EQ(bench.Ui.ExceptionBoxes.size(), 2u);
    EXPECT_EQ(bench.Ui.ExceptionBoxes[0], "I/O ｴﾗｰ (32)");
    EXPECT_EQ(bench.Ui.ExceptionBoxes[1], "ﾌｧｲﾙへのｱｸｾｽが拒否されました.");
    EXPECT_TRUE(bench.Main->Visible());
    EXPECT_EQ(bench.Files.Content(SettingsPath), old);

    bench.Files.SetReadOnly(SettingsPath, false);
    bench.Main->BitBtn1->Click();
    EXPECT_FALSE(bench.Main->Visible()) << "saving works once the cause is gone";
}

// A failure at every step of a save leaves the old file as it was and no
// temporary file behind, and is reported.
TEST_F(Saving, TheOldFileSurvivesAFailureAtEveryStep) {
    struct {
        FakeFileSystem::Step step;
        std::string path;
        int code;
    } steps[] = {
        {FakeFileSystem::Step::Open, "C:\\Shufflo\\Shufflo.tmp", 5},     // a folder without write permission
        {FakeFileSystem::Step::Write, "C:\\Shufflo\\Shufflo.tmp", 112},  // a full disk
        {FakeFileSystem::Step::Close, "C:\\Shufflo\\Shufflo.tmp", 101},
        {FakeFileSystem::Step::Move, SettingsPath, 5},
    };
    for (const auto& row : steps) {
        FakeFileSystem files;
        files.AddFile(SettingsPath, "old settings");
        files.FailNext(row.step, row.path, row.code);
        try {
            SaveSettingsFile(files, SettingsPath, "D:\\SOUNDS", CandidateLists{});
            ADD_FAILURE() << "no error at step " << static_cast<int>(row.step);
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, row.code);
        }
        EXPECT_EQ(files.Content(SettingsPath), "old settings") << "step " << static_cast<int>(row.step);
        EXPECT_EQ(files.FilesIn("C:\\Shufflo"), std::vector<std::string>{"Shufflo.dat"})
            << "no temporary file after step " << static_cast<int>(row.step);
    }
}

TEST_F(Saving, AFailedSaveCanBeRepeated) {
    Start({{{"chime.wav"}, {}, {}, {}}});
    bench.Files.FailNext(FakeFileSystem::Step::Write, "C:\\Shufflo\\Shufflo.tmp", 112);
    bench.Main->BitBtn1->Click();
    EXPECT_EQ(bench.Ui.ExceptionBoxes.size(), 1u);
    EXPECT_TRUE(bench.Main->Visible());
    bench.Main->BitBtn1->Click();
    EXPECT_FALSE(bench.Main->Visible());
    EXPECT_EQ(bench.Files.Content(SettingsPath), old);
}

}  // namespace
