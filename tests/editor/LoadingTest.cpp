/*
 * Starts the editor on settings files laid in a fake file system and checks what the load makes of
 * them: captions, list items, selection, enabled buttons and the boxes shown. Files, code page and
 * program path have to be set before Start, because the load runs when the window is first shown.
 * Messages are recorded by kind, as dialogs, exception boxes or UTF-16 errors, so a test can also
 * tell that none came. Where a load fails or would lose something, the test goes on to click the
 * save button and checks that the file keeps its bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CodePageBox.h"
#include "support/SettingsExample.h"
#include "EditorFixture.h"
#include "common/SettingsWriter.h"

namespace {

using namespace settings_example;

// GoogleTest makes a new object for each TEST_F, so each test has its own editor and file system.
// Tests that need several editors, or other settings per round, make their own fixtures instead.
class Loading : public testing::Test {
protected:
    // The example's candidate files, where their folders say.
    void AddExampleFiles() {
        // The contents are empty because the load only asks whether a candidate exists. Without
        // these files the complete example would show a not-found box for each name.
        for (const char* sound : {"chime.wav", "fanfare.wav", "gong.wav"}) fixture.Files.AddFile("D:\\SOUNDS\\" + std::string(sound), "");
        for (const char* picture : {"夕焼け.bmp", "forest.bmp", "lake.bmp", "stones.bmp", "clouds.bmp"})
            fixture.Files.AddFile("C:\\WINDOWS\\" + std::string(picture), "");
    }

    EditorFixture fixture;
};

TEST_F(Loading, NoSettingsFile) {
    fixture.Start();
    TfmMain& main = *fixture.Main;
    EXPECT_TRUE(fixture.Ui.IsShown(main));
    EXPECT_EQ(main.FilePath1->Caption(), "");
    // With no settings file the sound folder is blank, while the folders for screen savers and
    // wallpapers come from the system and are known at once.
    EXPECT_EQ(main.FilePath3->Caption(), "C:\\WINDOWS\\SYSTEM32");
    EXPECT_EQ(main.FilePath4->Caption(), "C:\\WINDOWS");
    // Kept with its final backslash, unlike the folders in the captions.
    EXPECT_EQ(main.ProgramFolder, "C:\\Shufflo\\");
    for (TListBox* list : {main.ListBox1, main.ListBox2, main.ListBox3, main.ListBox4}) EXPECT_EQ(list->Count(), 0);
    for (TButton* add : {main.btAdd1, main.btAdd2, main.btAdd3, main.btAdd4}) EXPECT_TRUE(add->Enabled());
    // A missing settings file is a normal first start, not an error.
    EXPECT_TRUE(fixture.Ui.Dialogs.empty());
    EXPECT_TRUE(fixture.Ui.ExceptionBoxes.empty());
}

// Every text of the window and every name of the file would be other
// characters: the editor says so in UTF-16 and opens no window.
TEST_F(Loading, AnotherCodePageShowsItsBoxAndNoWindow) {
    AddExampleFiles();
    fixture.Files.AddFile(SettingsPath, Join(CompleteLines()));
    for (std::uint32_t codePage : {1252u, 65001u}) {
        SCOPED_TRACE(codePage);
        // Has to be set before Start. 1252 stands for another ANSI code page, 65001 for UTF-8.
        fixture.System.CodePage = codePage;
        // Both rounds share one fixture; without this the second would find two errors where one
        // is expected.
        fixture.Ui.Utf16Errors.clear();
        fixture.Start();
        EXPECT_FALSE(fixture.Main) << "no window";
        ASSERT_EQ(fixture.Ui.Utf16Errors.size(), 1u);
        // A UTF-16 literal, so the expected text does not hang on the code page that is wrong
        // here.
        EXPECT_EQ(fixture.Ui.Utf16Errors[0].Caption, u"ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択");
        EXPECT_TRUE(NamesTheCodePage(fixture.Ui.Utf16Errors[0].Text, codePage));
        EXPECT_TRUE(fixture.Ui.Dialogs.empty());
    }
    EXPECT_EQ(*fixture.Files.Content(SettingsPath), Join(CompleteLines())) << "the file stays as it is";
}

TEST_F(Loading, TheExampleFile) {
    AddExampleFiles();
    fixture.Files.AddFile(SettingsPath, Join(CompleteLines()));
    fixture.Start();
    TfmMain& main = *fixture.Main;
    EXPECT_EQ(main.FilePath1->Caption(), "D:\\SOUNDS");
    EXPECT_EQ(Items(*main.ListBox1), (std::vector<std::string>{"chime.wav", "fanfare.wav"}));
    EXPECT_EQ(Items(*main.ListBox2), std::vector<std::string>{"gong.wav"});
    EXPECT_EQ(main.ListBox3->Count(), 0);
    EXPECT_EQ(Items(*main.ListBox4), CompleteContent()[Category::Wallpaper]);
    // A list that received names has its first one selected; the empty one reports -1.
    EXPECT_EQ(main.ListBox1->ItemIndex(), 0);
    EXPECT_EQ(main.ListBox2->ItemIndex(), 0);
    EXPECT_EQ(main.ListBox3->ItemIndex(), -1);
    EXPECT_EQ(main.ListBox4->ItemIndex(), 0);
    EXPECT_TRUE(main.btAdd1->Enabled());
    // Five wallpapers fill the list, so nothing more can be added.
    EXPECT_FALSE(main.btAdd4->Enabled()) << "a full list";
    EXPECT_TRUE(fixture.Ui.Dialogs.empty()) << "every file exists";
}

TEST_F(Loading, FourNamesAndAPlaceholderLeaveAddEnabled) {
    AddExampleFiles();
    fixture.Files.AddFile(SettingsPath, Join(WithLine(26, "Not use")));
    fixture.Start();
    EXPECT_EQ(fixture.Main->ListBox4->Count(), 4);
    EXPECT_TRUE(fixture.Main->btAdd4->Enabled());
}

TEST_F(Loading, PlaceholdersLeaveNoGaps) {
    AddExampleFiles();
    fixture.Files.AddFile("D:\\SOUNDS\\a.wav", "");
    fixture.Files.AddFile("D:\\SOUNDS\\b.wav", "");
    fixture.Files.AddFile(SettingsPath, Join(WithLine(4, "a.wav", WithLine(5, "Not use", WithLine(6, "b.wav")))));
    fixture.Start();
    EXPECT_EQ(Items(*fixture.Main->ListBox1), (std::vector<std::string>{"a.wav", "b.wav"}));
    EXPECT_EQ(fixture.Main->ListBox1->ItemIndex(), 0);
}

struct FolderCase {
    std::string line, caption;
};

TEST(LoadingFolder, TheSoundFolderIsShownWithoutItsFinalBackslash) {
    // Exactly one final backslash goes, so a doubled one leaves one behind and a lone one leaves
    // nothing. In Shift-JIS 0x83 is a lead byte and the 0x5C after it belongs to the same
    // character, though it has the value of a backslash; cutting it off would break the name.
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
        EditorFixture fixture;
        // Three lines end the file before its first candidate, so no name is looked for in these
        // folders.
        fixture.Files.AddFile(SettingsPath, Join(WithLine(2, row.line, FirstLines(3))));
        fixture.Start();
        EXPECT_EQ(fixture.Main->FilePath1->Caption(), row.caption) << row.line;
    }
}

TEST_F(Loading, AMissingCandidateShowsOneBoxAndStaysListed) {
    AddExampleFiles();
    fixture.Files.AddFile(SettingsPath, Join(WithLine(5, "gone.wav", WithLine(23, "gone.bmp"))));
    fixture.Start();
    ASSERT_EQ(fixture.Ui.Dialogs.size(), 2u);
    EXPECT_EQ(fixture.Ui.Dialogs[0].Caption, "ｴﾗｰ");
    // The carriage return breaks the line within the box; the path is the folder from the settings
    // joined to the name.
    EXPECT_EQ(fixture.Ui.Dialogs[0].Text, "下記のファイルが見つかりません。\r【D:\\SOUNDS\\gone.wav】");
    EXPECT_EQ(fixture.Ui.Dialogs[0].Buttons, DialogButtons::Ok);
    EXPECT_EQ(fixture.Ui.Dialogs[1].Text, "下記のファイルが見つかりません。\r【C:\\WINDOWS\\gone.bmp】") << "in file order";
    // The name stays in its place in the list, so a file that is only absent for now is not
    // dropped from the settings.
    EXPECT_EQ(Items(*fixture.Main->ListBox1), (std::vector<std::string>{"chime.wav", "gone.wav"}));
    EXPECT_EQ(fixture.Main->ListBox4->Item(1), "gone.bmp");
}

TEST_F(Loading, AnEmptySoundFolderLooksInTheRootOfTheCurrentDrive) {
    fixture.Files.AddFile(SettingsPath, Join(WithLine(2, "", FirstLines(4))));
    fixture.Start();
    ASSERT_EQ(fixture.Ui.Dialogs.size(), 1u);
    // An empty folder plus a backslash plus the name gives "\chime.wav", which Windows takes from
    // the root of the current drive.
    EXPECT_EQ(fixture.Ui.Dialogs[0].Text, "下記のファイルが見つかりません。\r【\\chime.wav】");
}

TEST_F(Loading, AFileThatEndsAfterLine13) {
    AddExampleFiles();
    // The file stops among the exit sounds. What came before the end is kept, and the lists after
    // it stay empty.
    fixture.Files.AddFile(SettingsPath, Join(FirstLines(13)));
    fixture.Start();
    TfmMain& main = *fixture.Main;
    EXPECT_EQ(main.ListBox1->Count(), 2);
    EXPECT_EQ(Items(*main.ListBox2), std::vector<std::string>{"gong.wav"});
    EXPECT_EQ(main.ListBox2->ItemIndex(), 0);
    EXPECT_EQ(main.ListBox3->Count(), 0);
    EXPECT_EQ(main.ListBox4->Count(), 0);
    // Opening for writing shows that the load let go of the file on this early end too. It comes
    // last because it opens the settings file itself for writing.
    EXPECT_EQ(fixture.Files.CreateForWriting(SettingsPath).Error, 0) << "the file is closed";
}

TEST_F(Loading, AnotherWallpaperHeaderLeavesTheWallpapersOut) {
    AddExampleFiles();
    fixture.Files.AddFile(SettingsPath, Join(WithLine(21, "【 壁紙を指定(Max:5) 】 ")));
    fixture.Start();
    EXPECT_EQ(fixture.Main->ListBox4->Count(), 0);
    EXPECT_TRUE(fixture.Main->btAdd4->Enabled());
    EXPECT_EQ(fixture.Main->ListBox2->Count(), 1);
}

TEST_F(Loading, ASecondShowAddsNothing) {
    AddExampleFiles();
    fixture.Files.AddFile(SettingsPath, Join(CompleteLines()));
    fixture.Start();
    // Showing the window again must not load again: the counts would be 4 and 10 instead of 2 and
    // 5.
    fixture.Main->Show();
    EXPECT_EQ(fixture.Main->ListBox1->Count(), 2);
    EXPECT_EQ(fixture.Main->ListBox4->Count(), 5);
}

// A save by another program holds the file: the exception box, then the
// window with what was loaded; a later show loads once, from empty lists.
TEST_F(Loading, AFileHeldByAWriterIsReportedAndTheWindowOpens) {
    AddExampleFiles();
    fixture.Files.AddFile(SettingsPath, Join(CompleteLines()));
    OpenedSink writer = fixture.Files.CreateForWriting(SettingsPath);
    ASSERT_EQ(writer.Error, 0);
    // The writer puts the same lines back, so that the file is complete when it is closed and the
    // second load finds the full example.
    ASSERT_EQ(writer.File->Write(Join(CompleteLines())), 0);
    fixture.Start();
    EXPECT_TRUE(fixture.Ui.IsShown(*fixture.Main));
    ASSERT_EQ(fixture.Ui.ExceptionBoxes.size(), 1u);
    // 32 is the sharing violation of Windows: the file is there, but another handle keeps it from
    // being read.
    EXPECT_EQ(fixture.Ui.ExceptionBoxes[0], "I/O ｴﾗｰ (32)") << "\")\" sorts before \".\": no full stop";
    EXPECT_EQ(fixture.Ui.ExceptionCaption, "ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択");
    EXPECT_EQ(fixture.Main->ListBox1->Count(), 0);

    ASSERT_EQ(writer.File->Close(), 0);
    // The failed load does not count as done, so this show tries again. The counts of 2 and 5 show
    // that nothing was left over from the first try or added twice.
    fixture.Main->Show();
    EXPECT_EQ(fixture.Main->ListBox1->Count(), 2);
    EXPECT_EQ(fixture.Main->ListBox4->Count(), 5);
    EXPECT_FALSE(fixture.Main->btAdd4->Enabled());
}

// The file-exists test passes over a file dated outside the MS-DOS years;
// the load says so instead of showing empty lists without a word.
TEST(LoadingAnUndatedFile, SaysWhichFileAndWhy) {
    // The nearest stamps outside the range on either side. MS-DOS keeps seven bits of year from
    // 1980 on, up to 2107, and seconds in steps of two, which makes 23:59:58 the last step before
    // it begins.
    for (LocalStamp stamp : {LocalStamp{1979, 12, 31, 23, 59, 58}, LocalStamp{2108, 1, 1, 0, 0, 0}}) {
        EditorFixture editor;
        editor.Files.AddFile("D:\\SOUNDS\\chime.wav", "");
        editor.Files.AddFile(SettingsPath, Join(CompleteLines()), stamp);
        editor.Start();
        ASSERT_EQ(editor.Ui.Dialogs.size(), 1u) << stamp.Year;
        EXPECT_EQ(editor.Ui.Dialogs[0].Text,
                  "設定ファイルの更新日時が 1980 年から 2107 年の間にないため、読み込めません。\r"
                  "【C:\\Shufflo\\Shufflo.dat】\r"
                  "メモ帳などで開いて上書き保存するか、削除してから、起動し直して下さい。")
            << stamp.Year;
        EXPECT_EQ(editor.Ui.Dialogs[0].Caption, "ｴﾗｰ");
        EXPECT_EQ(editor.Main->ListBox1->Count(), 0);
        editor.Main->BitBtn1->Click();
        // The lists are empty only because the file was not read; saving them would wipe out the
        // names it still holds.
        EXPECT_EQ(editor.Files.Content(SettingsPath), Join(CompleteLines())) << "the save is refused: " << stamp.Year;
    }
}

// A folder of the settings file's name, there at the start or put there
// after the load: said as such at the load and at each save, never called a
// deleted file, and never removed. Once it is moved away nothing is lost,
// and the save goes ahead.
TEST(AFolderInTheSettingsFilesPlace, IsSaidAtTheLoadAndAtTheSaveAndStays) {
    const std::string said = "設定ファイルの場所に、同じ名前のフォルダがあります。\r【C:\\Shufflo\\Shufflo.dat】\r"
                             "そのフォルダを別の場所に移すか、名前を変えて下さい";
    const std::string deleted = "設定ファイルが、読み込んだ後に、ほかのプログラムで削除されました。";
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "there at the start" : "put there after the load");
        EditorFixture editor;
        editor.Files.AddFile("D:\\SOUNDS\\chime.wav", "");
        if (atStart) editor.Files.AddFolder(SettingsPath);
        else editor.Files.AddFile(SettingsPath, FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {}, {}, {}}}));
        editor.Start();
        if (atStart) {
            ASSERT_EQ(editor.Ui.Dialogs.size(), 1u);
            EXPECT_EQ(editor.Ui.Dialogs[0].Text, said);
            EXPECT_EQ(editor.Ui.Dialogs[0].Caption, "ｴﾗｰ");
            EXPECT_EQ(editor.Main->ListBox1->Count(), 0);
        } else {
            ASSERT_TRUE(editor.Ui.Dialogs.empty());
            // The file is replaced by a folder behind the editor's back, after a load that
            // succeeded.
            ASSERT_EQ(editor.Files.DeleteFileA(SettingsPath), 0);
            editor.Files.AddFolder(SettingsPath);
        }
        // One box stands after the load in the first round and none in the second, so the save's
        // box is counted from here.
        const std::size_t boxesAtLoad = editor.Ui.Dialogs.size();
        editor.Main->BitBtn1->Click();
        ASSERT_EQ(editor.Ui.Dialogs.size(), boxesAtLoad + 1) << "one box, no question";
        EXPECT_EQ(editor.Ui.Dialogs.back().Text, said);
        EXPECT_TRUE(editor.Ui.ExceptionBoxes.empty());
        EXPECT_TRUE(editor.Ui.IsShown(*editor.Main));
        ASSERT_TRUE(editor.Files.FindEntry(SettingsPath).Entry);
        EXPECT_TRUE(editor.Files.FindEntry(SettingsPath).Entry->Attributes & FileAttributeDirectory) << "left where it is";
        // The save leaves no temporary file beside the folder either.
        EXPECT_FALSE(editor.Files.FindEntry("C:\\Shufflo\\Shufflo.tmp").Entry);

        ASSERT_TRUE(editor.Files.RemoveFolder(SettingsPath)) << "the user moves it away";
        // Queued before the click, because the save may ask within it. In the second round it asks
        // about the deleted file, and Ok lets it go on.
        editor.Ui.Answers.push_back(ModalResult::Ok);
        editor.Main->BitBtn1->Click();
        if (!atStart) {
            EXPECT_EQ(editor.Ui.Dialogs.back().Text.substr(0, deleted.size()), deleted) << "now true";
        }
        // The save writes what the window holds: empty settings if the folder was there from the
        // start, or the sound and its folder that were loaded before the file went.
        EXPECT_EQ(editor.Files.Content(SettingsPath),
                  atStart ? FormatSettings("", {}) : FormatSettings("D:\\SOUNDS", {{{"chime.wav"}, {}, {}, {}}}));
        EXPECT_FALSE(editor.Ui.IsShown(*editor.Main)) << "saved";
    }
}

// A settings file saved as UTF-16 in Notepad: said once, naming the file and
// how to save it again; no garbled name is listed or looked for; the save
// refuses and the file stays as it is.
TEST(LoadingAUtf16File, SaysSoOnceAndListsNothing) {
    const std::u16string text = u"【 ＷＡＶＥファイルのフォルダを指定 】\r\nD:\\SOUNDS\\\r\n"
                                u"【 起動時に再生するサウンドを指定(Max:5) 】\r\nchime.wav\r\ngong.wav\r\n";
    // Both byte orders, with and without the mark, since a file without one has to be recognised
    // from its bytes alone.
    const struct {
        const char* form;
        bool bigEndian, mark;
    } forms[] = {{"LE with its mark", false, true}, {"LE", false, false}, {"BE with its mark", true, true}, {"BE", true, false}};
    for (const auto& form : forms) {
        std::string bytes = form.mark ? (form.bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (char16_t unit : text) {
            // Splits each unit into its two bytes: "D", 0x0044, becomes 44 00 in little-endian and
            // 00 44 in big-endian. The strings are built from a list of characters, so the zero
            // bytes are kept.
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            bytes += form.bigEndian ? std::string{high, low} : std::string{low, high};
        }
        EditorFixture editor;
        editor.Files.AddFile("D:\\SOUNDS\\chime.wav", "");
        editor.Files.AddFile(SettingsPath, bytes);
        editor.Start();
        // One box speaks for the whole file. The sound exists in its folder, so a second box could
        // only come from a name read wrongly.
        ASSERT_EQ(editor.Ui.Dialogs.size(), 1u) << form.form << ": one box, no box for a garbled name";
        EXPECT_EQ(editor.Ui.Dialogs[0].Text,
                  "設定ファイルに、読み込めなかった候補があります。\r【C:\\Shufflo\\Shufflo.dat】\r"
                  "・文字コードが Shift-JIS ではありません（UTF-8 など）。\r"
                  "このまま保存すると、それらの候補が消えるため、保存しません。\r"
                  "設定ファイルを Shift-JIS（ANSI）、改行 CR LF で保存し直すか、削除してから、起動し直して下さい。")
            << form.form;
        for (TListBox* list : {editor.Main->ListBox1, editor.Main->ListBox2, editor.Main->ListBox3, editor.Main->ListBox4})
            EXPECT_EQ(list->Count(), 0) << form.form;
        editor.Main->BitBtn1->Click();
        EXPECT_EQ(editor.Ui.Dialogs.size(), 2u) << form.form << ": the save refuses";
        EXPECT_EQ(editor.Files.Content(SettingsPath), bytes) << form.form << ": the file stays";
    }
}

// Past MAX_PATH characters the system refuses a path, whatever is there:
// the load and the file check say so instead of "none" or "not found".
TEST(LoadingAPathTooLongForTheSystem, IsSaidAsSuch) {
    // MAX_PATH is 260 with the closing null, so 259 characters are the most a path may have. This
    // folder has 3 + 240 = 243; adding the 12 of "\Shufflo.dat" stays below that, and 7 more for
    // "\deeper" goes past it.
    const std::string deep = "C:\\" + std::string(240, 'd');  // with "\Shufflo.dat", 255 characters: taken
    const std::string deeper = deep + "\\deeper";              // 262: refused
    {
        EditorFixture editor;
        // The settings file is looked for in the folder of the running program, so moving the
        // program makes the settings path too long.
        editor.System.ModuleFileName = deeper + "\\Utility.exe";
        editor.Files.AddFile(deeper + "\\Shufflo.dat", FormatSettings("", {{{"chime.wav"}, {}, {}, {}}}));
        editor.Start();
        // The full stop at the end is not part of the message; the exception box adds it.
        EXPECT_EQ(editor.Ui.ExceptionBoxes,
                  std::vector<std::string>{"設定ファイルのパスが長すぎるため、読み込めません。\r【" + deeper +
                                           "\\Shufflo.dat】\rUtility.exe と Shufflo.exe を、パスが短く、自分だけが書き込める"
                                           "フォルダ（Readme.txt の「インストール」）に移して、登録し直して下さい."});
        EXPECT_EQ(editor.Main->ListBox1->Count(), 0);
        editor.Main->BitBtn1->Click();
        ASSERT_EQ(editor.Ui.Dialogs.size(), 1u);
        // Only the text before the first carriage return is compared, the line that gives the
        // reason.
        EXPECT_EQ(editor.Ui.Dialogs[0].Text.substr(0, editor.Ui.Dialogs[0].Text.find('\r')),
                  "設定ファイルを読み込めなかったため、保存できません。")
            << "not I/O ｴﾗｰ (206)";
    }
    {
        EditorFixture editor;
        editor.Files.AddFile(deep + "\\chime.wav", "");
        editor.Files.AddFile(deep + "\\a-sound-with-a-long-name.wav", "");
        // Same folder, two names: 243 + 10 = 253 characters can be used, 243 + 29 = 272 cannot.
        // Only the second gets a box.
        editor.Files.AddFile(SettingsPath, FormatSettings(deep, {{{"chime.wav", "a-sound-with-a-long-name.wav"}, {}, {}, {}}}));
        editor.Start();
        ASSERT_EQ(editor.Ui.Dialogs.size(), 1u) << "chime.wav, at 253 characters, is found";
        EXPECT_EQ(editor.Ui.Dialogs[0].Text, "下記のファイルは、パスが長すぎるため、Windows から使えません。\r【" + deep +
                                                 "\\a-sound-with-a-long-name.wav】\rパスが短いフォルダに移してから、選び直して下さい。");
        EXPECT_EQ(editor.Main->ListBox1->Count(), 2) << "still listed";
        // Selects the name that is too long; the load had selected the first one, which would
        // play.
        editor.Main->ListBox1->SetItemIndex(1);
        editor.Main->btPlay1->Click();
        EXPECT_EQ(editor.Ui.Dialogs.back().Text, editor.Ui.Dialogs[0].Text) << "and said again at the play";
        EXPECT_TRUE(editor.Desktop.Played.empty());
    }
}

TEST_F(Loading, SettingsOfAnyBytesLoadWithoutAMessageOfTheirOwn) {
    std::string noise;
    // As 131 is odd, the sequence runs through all 256 byte values before it repeats, 16 times in
    // 4096 bytes: 7, 138, 13 and so on. Zero bytes and line ends are therefore among them.
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 131 + 7) % 256);
    fixture.Files.AddFile(SettingsPath, noise);
    fixture.Start();
    EXPECT_TRUE(fixture.Ui.IsShown(*fixture.Main));
    EXPECT_TRUE(fixture.Ui.ExceptionBoxes.empty());
}

TEST_F(Loading, DiscardEscAndTheCloseButtonEndWithoutSaving) {
    fixture.Files.AddFile(SettingsPath, Join(FirstLines(8)));
    fixture.Start();
    fixture.Main->BitBtn2->Click();
    EXPECT_FALSE(fixture.Ui.IsShown(*fixture.Main));

    // The first window is closed already, so Esc needs an editor of its own.
    EditorFixture again;
    again.Start();
    PressEscape(again.Ui, *again.Main);
    EXPECT_FALSE(again.Ui.IsShown(*again.Main)) << "Esc is the cancel button, also with a list focused";
    EXPECT_EQ(fixture.Files.Content(SettingsPath), Join(FirstLines(8))) << "nothing saved";
}

}  // namespace
