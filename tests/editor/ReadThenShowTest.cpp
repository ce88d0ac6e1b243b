// The load reads the settings file whole, opening it once, and closes it
// before the window lists a name or shows a box.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "editor/SettingsFile.h"
#include "support/SettingsExample.h"

namespace {

using namespace settings_example;

struct OpenCase {
    const char* why;
    // A plain function pointer: the lambdas below can capture nothing and work only on the file
    // system handed to them.
    void (*setUp)(FakeFileSystem&);
    // How often the settings file is opened for reading from Start to the shown window; 0 where
    // the lookup alone decides.
    int opens;
    int listed;  // in the start-up sounds' list
    bool fails;  // with the exception box
};

TEST(ReadThenShow, OpensTheFileAtMostOnceAndLeavesItClosed) {
    // The rows cover each way a load can end: whole, refused, cut short, failed, left unread and
    // without a file. Reading a second time for the audit would show as 2 opens in the row with
    // bare line feeds.
    const OpenCase cases[] = {
        {"the complete file", [](FakeFileSystem& files) { files.AddFile(SettingsPath, Join(CompleteLines())); }, 1, 2,
         false},
        {"names a save would lose: the unread audit reads the same bytes",
         [](FakeFileSystem& files) { files.AddFile(SettingsPath, Join(CompleteLines(), "\n")); }, 1, 0, false},
        {"a file that ends before the wallpapers",
         [](FakeFileSystem& files) { files.AddFile(SettingsPath, Join(FirstLines(13))); }, 1, 2, false},
        {"a read that fails",
         [](FakeFileSystem& files) {
             files.AddFile(SettingsPath, Join(CompleteLines()));
             // Has to be set after the file is added and before Start. The open succeeds and only
             // the read fails, so this row counts one open and still expects the file to be
             // closed.
             files.FailNext(FakeFileSystem::Step::Read, SettingsPath, 23);
         },
         1, 0, true},
        {"a file dated before 1980 is left unread",
         [](FakeFileSystem& files) { files.AddFile(SettingsPath, Join(CompleteLines()), {1979, 12, 31, 0, 0, 0}); }, 0, 0,
         false},
        {"no file", [](FakeFileSystem&) {}, 0, 0, false},
    };
    for (const OpenCase& row : cases) {
        EditorFixture editor;
        row.setUp(editor.Files);
        editor.Start();
        EXPECT_EQ(editor.Files.ReadOpens(SettingsPath), row.opens) << row.why;
        // Checked in every row, so an error on the way must not keep the handle open; a later save
        // would find the file held.
        EXPECT_FALSE(editor.Files.IsOpen(SettingsPath)) << row.why;
        EXPECT_EQ(editor.Main->ListBox1->Count(), row.listed) << row.why;
        EXPECT_EQ(editor.Ui.ExceptionBoxes.size(), row.fails ? 1u : 0u) << row.why;
    }
}

// What the user sees while a not-found box stands.
struct Sight {
    std::string box;
    // Expected false in each box: a box can stand for as long as the user likes, and an open file
    // would block other programs meanwhile.
    bool fileOpen;
    std::string folder;
    std::vector<std::string> startSounds, exitSounds, wallpapers;
};

// Each name goes into its list and is then checked, in file order: a box
// shows with its own name listed last, the names after it not yet.
TEST(ReadThenShow, EachBoxFollowsItsNameIntoTheListInFileOrder) {
    EditorFixture editor;
    for (const char* sound : {"chime.wav", "gong.wav"}) editor.Files.AddFile("D:\\SOUNDS\\" + std::string(sound), "");
    for (const char* picture : {"夕焼け.bmp", "lake.bmp", "stones.bmp", "clouds.bmp"})
        editor.Files.AddFile("C:\\WINDOWS\\" + std::string(picture), "");
    // Replaces the second name in each of three lists. The files for the replaced names are not
    // added above, as nothing looks for them.
    editor.Files.AddFile(SettingsPath, Join(WithLine(5, "gone.wav", WithLine(11, "lost.wav", WithLine(23, "gone.bmp")))));
    std::vector<Sight> seen;
    // Set before Start, because the boxes come up within it. The callback copies captions and
    // items at that moment; after Start the lists would be full and the order lost.
    editor.Ui.WhileShown = [&](const HeadlessBackend::ShownDialog& box) {
        const TfmMain& main = static_cast<const TfmMain&>(*editor.App.MainForm);
        seen.push_back({box.Text, editor.Files.IsOpen(SettingsPath), main.FilePath1->Caption(), Items(*main.ListBox1),
                        Items(*main.ListBox2), Items(*main.ListBox4)});
    };
    editor.Start();

    const std::string notFound = "下記のファイルが見つかりません。\r【";
    const Lines start = {"chime.wav", "gone.wav"}, exit = {"gong.wav", "lost.wav"};
    // In the first box the exit sounds are still empty although gong.wav exists, since it comes
    // later in the file. In the third, the wallpapers stop at gone.bmp with three names still to
    // come.
    const Sight expected[] = {
        {notFound + "D:\\SOUNDS\\gone.wav】", false, "D:\\SOUNDS", start, {}, {}},
        {notFound + "D:\\SOUNDS\\lost.wav】", false, "D:\\SOUNDS", start, exit, {}},
        {notFound + "C:\\WINDOWS\\gone.bmp】", false, "D:\\SOUNDS", start, exit, {"夕焼け.bmp", "gone.bmp"}},
    };
    // Stops here on a different count, as the loop indexes expected by the position in seen.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].box, expected[i].box) << "box " << i;
        EXPECT_EQ(seen[i].fileOpen, expected[i].fileOpen) << "box " << i;
        EXPECT_EQ(seen[i].folder, expected[i].folder) << "box " << i;
        EXPECT_EQ(seen[i].startSounds, expected[i].startSounds) << "box " << i;
        EXPECT_EQ(seen[i].exitSounds, expected[i].exitSounds) << "box " << i;
        EXPECT_EQ(seen[i].wallpapers, expected[i].wallpapers) << "box " << i;
    }
}

// A directory entry's size may lag behind a file that another program is
// writing: the lookup then tells too little or too much.
class StaleSizes : public FakeFileSystem {
public:
    std::uint64_t Reported = 0;
    // Changes nothing but the size: a path that is not found stays so, and the bytes that a read
    // returns are the real ones.
    FoundEntry FindEntry(const std::string& path) override {
        FoundEntry found = FakeFileSystem::FindEntry(path);
        if (found.Entry) found.Entry->Size = Reported;
        return found;
    }
};

TEST(ReadThenShow, ReadsTheWholeFileWhateverSizeTheLookupTold) {
    const std::string bytes = Join(CompleteLines());
    // Too small, exact and too large. A reader that trusted the size would cut the file short at
    // 0, 1 or one byte less, and could wait for bytes that never come at the larger ones.
    for (std::uint64_t reported : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{bytes.size() - 1},
                                   std::uint64_t{bytes.size()}, std::uint64_t{bytes.size() + 1},
                                   std::uint64_t{3 * bytes.size()}}) {
        StaleSizes files;
        files.AddFile(SettingsPath, bytes);
        // Short reads make the loader go on until the end of the file, since one read no longer
        // returns everything.
        files.SetReadChunk(100);  // each read fills the storage a little
        files.Reported = reported;
        SettingsFileLoad load = ReadSettingsForTheWindow(files, SettingsPath);
        ASSERT_TRUE(load.Content.has_value()) << reported;
        EXPECT_EQ(*load.Content, CompleteContent()) << reported;
        EXPECT_EQ(load.Loaded.Is, LoadedSettings::State::Whole) << reported;
        // The stamp holds the number of bytes read, not the size the lookup told.
        EXPECT_EQ(load.Loaded.Stamp.Size, bytes.size()) << reported;
        // The second stamp is taken through the same file system with its false size. It must
        // still match, or a save would take an untouched file for one changed by another program.
        EXPECT_EQ(ChangeSince(load.Loaded.Stamp, StampOf(files, SettingsPath)), FileChange::None)
            << reported << ": the save's stamp of the same bytes";
    }
}

}  // namespace
