#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/SettingsExample.h"
#include "EditorBench.h"

namespace {

using namespace settings_example;

const std::string SettingsPath = "C:\\Shufflo\\Shufflo.dat";

class Loading : public testing::Test {
protected:
    // The example's candidate files, where their folders say.
    void AddExampleFiles() {
        for (const char* sound : {"chime.wav", "fanfare.wav", "gong.wav"}) bench.Files.AddFile("D:\\SOUNDS\\" + std::string(sound), "");
        for (const char* picture : {"夕焼け.bmp", "forest.bmp", "lake.bmp", "stones.bmp", "clouds.bmp"})
            bench.Files.AddFile("C:\\WINDOWS\\" + std::string(picture), "");
    }

    EditorBench bench;
};

TEST_F(Loading, NoSettingsFile) {
    bench.Start();
    TfmMain& main = *bench.Main;
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.FilePath1->Caption(), "");
    EXPECT_EQ(main.FilePath3->Caption(), "C:\\WINDOWS\\SYSTEM32");
    EXPECT_EQ(main.FilePath4->Caption(), "C:\\WINDOWS");
    EXPECT_EQ(main.ProgramFolder, "C:\\Shufflo\\");
    for (TListBox* list : {main.ListBox1, main.ListBox2, main.ListBox3, main.ListBox4}) EXPECT_EQ(list->Count(), 0);
    for (TButton* add : {main.btAdd1, main.btAdd2, main.btAdd3, main.btAdd4}) EXPECT_TRUE(add->Enabled());
    EXPECT_TRUE(bench.Ui.Dialogs.empty());
    EXPECT_TRUE(bench.Ui.ExceptionBoxes.empty());
}

TEST_F(Loading, TheExampleFile) {
    AddExampleFiles();
    bench.Files.AddFile(SettingsPath, Join(CompleteLines()));
    bench.Start();
    TfmMain& main = *bench.Main;
    EXPECT_EQ(main.FilePath1->Caption(), "D:\\SOUNDS");
    EXPECT_EQ(Items(*main.ListBox1), (std::vector<std::string>{"chime.wav", "fanfare.wav"}));
    EXPECT_EQ(Items(*main.ListBox2), std::vector<std::string>{"gong.wav"});
    EXPECT_EQ(main.ListBox3->Count(), 0);
    EXPECT_EQ(Items(*main.ListBox4), CompleteContent()[Category::Wallpaper]);
    EXPECT_EQ(main.ListBox1->ItemIndex(), 0);
    EXPECT_EQ(main.ListBox2->ItemIndex(), 0);
    EXPECT_EQ(main.ListBox3->ItemIndex(), -1);
    EXPECT_EQ(main.ListBox4->ItemIndex(), 0);
    EXPECT_TRUE(main.btAdd1->Enabled());
    EXPECT_FALSE(main.btAdd4->Enabled()) << "a full list";
    EXPECT_TRUE(bench.Ui.Dialogs.empty()) << "every file exists";
}

TEST_F(Loading, FourNamesAndAPlaceholderLeaveAddEnabled) {
    AddExampleFiles();
    bench.Files.AddFile(SettingsPath, Join(WithLine(26, "Not use")));
    bench.Start();
    EXPECT_EQ(bench.Main->ListBox4->Count(), 4);
    EXPECT_TRUE(bench.Main->btAdd4->Enabled());
}

TEST_F(Loading, PlaceholdersLeaveNoGaps) {
    AddExampleFiles();
    bench.Files.AddFile("D:\\SOUNDS\\a.wav", "");
    bench.Files.AddFile("D:\\SOUNDS\\b.wav", "");
    bench.Files.AddFile(SettingsPath, Join(WithLine(4, "a.wav", WithLine(5, "Not use", WithLine(6, "b.wav")))));
    bench.Start();
    EXPECT_EQ(Items(*bench.Main->ListBox1), (std::vector<std::string>{"a.wav", "b.wav"}));
    EXPECT_EQ(bench.Main->ListBox1->ItemIndex(), 0);
}

struct FolderCase {
    std::string line, caption;
};

TEST(LoadingFolder, TheSoundFolderIsShownWithoutItsFinalBackslash) {
    const FolderCase cases[] = {
        {"D:\\SOUNDS\\", "D:\\SOUNDS"},
        {"D:\\SOUNDS", "D:\\SOUNDS"},
        {"D:\\SOUNDS\\\\", "D:\\SOUNDS\\"},
        {"", ""},
        {"D:\\\x83\x5C", "D:\\\x83\x5C"},
        {"D:\\\x83\x5C\\", "D:\\\x83\x5C"},
        {"\\", ""},
    };
    for (const FolderCase& row : cases) {
        EditorBench bench;
        bench.Files.AddFile(SettingsPath, Join(WithLine(2, row.line, FirstLines(3))));
        bench.Start();
        EXPECT_EQ(bench.Main->FilePath1->Caption(), row.caption) << row.line;
    }
}

TEST_F(Loading, AMissingCandidateShowsOneBoxAndStaysListed) {
    AddExampleFiles();
    bench.Files.AddFile(SettingsPath, Join(WithLine(5, "gone.wav", WithLine(23, "gone.bmp"))));
    bench.Start();
    ASSERT_EQ(bench.Ui.Dialogs.size(), 2u);
    EXPECT_EQ(bench.Ui.Dialogs[0].Caption, "ｴﾗｰ");
    EXPECT_EQ(bench.Ui.Dialogs[0].Text, "下記のファイルが見つかりません。\r【D:\\SOUNDS\\gone.wav】");
    EXPECT_EQ(bench.Ui.Dialogs[0].Buttons, DialogButtons::Ok);
    EXPECT_EQ(bench.Ui.Dialogs[1].Text, "下記のファイルが見つかりません。\r【C:\\WINDOWS\\gone.bmp】") << "in file order";
    EXPECT_EQ(Items(*bench.Main->ListBox1), (std::vector<std::string>{"chime.wav", "gone.wav"}));
    EXPECT_EQ(bench.Main->ListBox4->Item(1), "gone.bmp");
}

TEST_F(Loading, AnEmptySoundFolderLooksInTheRootOfTheCurrentDrive) {
    bench.Files.AddFile(SettingsPath, Join(WithLine(2, "", FirstLines(4))));
    bench.Start();
    ASSERT_EQ(bench.Ui.Dialogs.size(), 1u);
    EXPECT_EQ(bench.Ui.Dialogs[0].Text, "下記のファイルが見つかりません。\r【\\chime.wav】");
}

TEST_F(Loading, AFileThatEndsAfterLine13) {
    AddExampleFiles();
    bench.Files.AddFile(SettingsPath, Join(FirstLines(13)));
    bench.Start();
    TfmMain& main = *bench.Main;
    EXPECT_EQ(main.ListBox1->Count(), 2);
    EXPECT_EQ(Items(*main.ListBox2), std::vector<std::string>{"gong.wav"});
    EXPECT_EQ(main.ListBox2->ItemIndex(), 0);
    EXPECT_EQ(main.ListBox3->Count(), 0);
    EXPECT_EQ(main.ListBox4->Count(), 0);
    EXPECT_NO_THROW(bench.Files.CreateForWriting(SettingsPath)) << "the file is closed";
}

TEST_F(Loading, AnotherWallpaperHeaderLeavesTheWallpapersOut) {
    AddExampleFiles();
    bench.Files.AddFile(SettingsPath, Join(WithLine(21, "【 壁紙を指定(Max:5) 】 ")));
    bench.Start();
    EXPECT_EQ(bench.Main->ListBox4->Count(), 0);
    EXPECT_TRUE(bench.Main->btAdd4->Enabled());
    EXPECT_EQ(bench.Main->ListBox2->Count(), 1);
}

TEST_F(Loading, ASecondShowAddsNothing) {
    AddExampleFiles();
    bench.Files.AddFile(SettingsPath, Join(CompleteLines()));
    bench.Start();
    bench.Main->Show();
    EXPECT_EQ(bench.Main->ListBox1->Count(), 2);
    EXPECT_EQ(bench.Main->ListBox4->Count(), 5);
}

// A save by another program holds the file: the exception box, then the
// window with what was loaded; a later show loads once, from empty lists.
TEST_F(Loading, AFileHeldByAWriterIsReportedAndTheWindowOpens) {
    AddExampleFiles();
    bench.Files.AddFile(SettingsPath, Join(CompleteLines()));
    auto writer = bench.Files.CreateForWriting(SettingsPath);
    writer->Write(Join(CompleteLines()));
    bench.Start();
    EXPECT_TRUE(bench.Main->Visible());
    ASSERT_EQ(bench.Ui.ExceptionBoxes.size(), 1u);
    EXPECT_EQ(bench.Ui.ExceptionBoxes[0], "I/O ｴﾗｰ (32)") << "\")\" sorts before \".\": no full stop";
    EXPECT_EQ(bench.Ui.ExceptionCaption, "ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択");
    EXPECT_EQ(bench.Main->ListBox1->Count(), 0);

    writer->Close();
    bench.Main->Show();
    EXPECT_EQ(bench.Main->ListBox1->Count(), 2);
    EXPECT_EQ(bench.Main->ListBox4->Count(), 5);
    EXPECT_FALSE(bench.Main->btAdd4->Enabled());
}

TEST_F(Loading, SettingsOfAnyBytesLoadWithoutAMessageOfTheirOwn) {
    std::string noise;
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 131 + 7) % 256);
    bench.Files.AddFile(SettingsPath, noise);
    bench.Start();
    EXPECT_TRUE(bench.Main->Visible());
    EXPECT_TRUE(bench.Ui.ExceptionBoxes.empty());
}

TEST_F(Loading, DiscardEscAndTheCloseButtonEndWithoutSaving) {
    bench.Files.AddFile(SettingsPath, Join(FirstLines(8)));
    bench.Start();
    bench.Main->BitBtn2->Click();
    EXPECT_FALSE(bench.Main->Visible());

    EditorBench again;
    again.Start();
    PressEscape(*again.Main);
    EXPECT_FALSE(again.Main->Visible()) << "Esc is the cancel button, also with a list focused";
    EXPECT_EQ(bench.Files.Content(SettingsPath), Join(FirstLines(8))) << "nothing saved";
}

}  // namespace
