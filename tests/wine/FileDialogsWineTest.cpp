// The editor's file dialogs as Windows lays them out and remembers them:
// each opens in its category's folder whatever folder another one was last
// used in, with an empty file name box, and leaves the program's current
// folder alone; the picture dialog's pane lies in the dialog's own layout.

#include "EditorWineFixture.h"
#include "support/Bitmaps.h"

namespace {

struct DialogCase {
    const char* what;
    const char* add;   // the button that opens it
    const char* list;  // where the file lands
    std::string folder, name;  // typed as a bare name: found only in the folder the dialog shows
};

TEST_F(EditorOnWine, EachDialogOpensInItsCategorysFolder) {
    const std::string other = folder_ + "\\other sounds";
    ASSERT_TRUE(CreateDirectoryA(other.c_str(), nullptr));
    Make(other + "\\elsewhere.wav");
    const std::string windows = Directory(GetWindowsDirectoryA), system = Directory(GetSystemDirectoryA);
    Make(windows + "\\FolderTest.bmp", BitmapFile(8, 8, 24));
    Make(system + "\\FolderTest.scr");
    // Under WOW64 the dialog shows SysWOW64, and a screen saver must be in the real folder too.
    if (RealSystemFolder() != system) Make(RealSystemFolder() + "\\FolderTest.scr");
    WriteSettings({});  // the sounds' folder, and no candidate
    RunningProgram program(Program());
    Window main = MainWindow(program);
    ASSERT_TRUE(main.Handle);

    // The first dialog is used in another folder, which becomes the sounds' folder.
    const DialogCase cases[] = {
        {"the sound dialog, taken to another folder", "btAdd1", "ListBox1", Sounds(), other + "\\elsewhere.wav"},
        {"the wallpaper dialog", "btAdd4", "ListBox4", windows, "FolderTest.bmp"},
        {"the screen saver dialog", "btAdd3", "ListBox3", system, "FolderTest.scr"},
        {"the sound dialog again, in the sounds' new folder", "btAdd2", "ListBox2", other, "elsewhere.wav"},
    };
    for (const DialogCase& dialogCase : cases) {
        SCOPED_TRACE(dialogCase.what);
        Click(main[dialogCase.add]);
        HWND dialog = program.WaitForWindow("#32770", 10000);
        ASSERT_TRUE(dialog);
        HWND fileName = FileNameBox(dialog);
        ASSERT_TRUE(fileName) << "the file name box";
        EXPECT_EQ(WindowText(fileName), "") << "no folder shown as a file name";
        ChooseFile(dialog, dialogCase.name);
        ASSERT_TRUE(WaitUntilHidden(dialog)) << "the dialog found the file in " << dialogCase.folder;
        HWND box = program.WaitForWindow("#32770", 500);
        if (box) ADD_FAILURE() << "a box: " << AnswerBox(box, "OK").Text;
        const std::string bare = dialogCase.name.substr(dialogCase.name.rfind('\\') + 1);
        EXPECT_EQ(ListItems(main[dialogCase.list]), std::vector<std::string>{bare});
    }
    EXPECT_EQ(WindowText(main["FilePath1"]), other);

    // The folder a file was chosen in is not the program's current folder,
    // which Windows would hold open: it can be renamed while the editor runs.
    const std::string renamed = folder_ + "\\renamed sounds";
    EXPECT_TRUE(MoveFileA(other.c_str(), renamed.c_str())) << GetLastError();
    MoveFileA(renamed.c_str(), other.c_str());

    PostMessageA(main.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    DeleteFileA((other + "\\elsewhere.wav").c_str());
    RemoveDirectoryA(other.c_str());
}

// The dialog's own controls that show: its direct children but the pane and
// the child dialog that holds it.
std::vector<HWND> DialogsOwnControls(HWND dialog, HWND pane) {
    std::vector<HWND> own;
    for (const ChildInfo& child : ChildrenOf(dialog))
        if (child.Window != pane && child.Class != "#32770" && IsWindowVisible(child.Window)) own.push_back(child.Window);
    return own;
}

// Each control the pane covers, by class and text; empty when none.
std::string CoveredBy(HWND dialog, HWND pane) {
    RECT paneBounds, bounds, common;
    GetWindowRect(pane, &paneBounds);
    std::string covered;
    for (HWND control : DialogsOwnControls(dialog, pane)) {
        GetWindowRect(control, &bounds);
        if (IntersectRect(&common, &paneBounds, &bounds)) covered += ClassOf(control) + " \"" + WindowText(control) + "\" ";
    }
    RECT client;
    GetClientRect(dialog, &client);
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (!IntersectRect(&common, &paneBounds, &client) || !EqualRect(&common, &paneBounds)) covered += "(outside the dialog)";
    return covered;
}

SIZE SizeOf(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

TEST_F(EditorOnWine, ThePicturePaneIsLaidOutByTheDialog) {
    RunningProgram program(Program());
    Window main = MainWindow(program);
    ASSERT_TRUE(main.Handle);
    std::vector<SIZE> opened;
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        Click(main["btAdd4"]);
        HWND dialog = program.WaitForWindow("#32770", 10000);
        ASSERT_TRUE(dialog);
        opened.push_back(SizeOf(dialog));
        HWND pane = PicturePane(dialog);
        ASSERT_TRUE(pane) << "the pane";
        EXPECT_EQ(CoveredBy(dialog, pane), "");
        if (opening == 3) {
            // Larger, as the user drags its corner; then as small as it goes.
            for (int grow : {160, -400}) {
                SetWindowPos(dialog, nullptr, 0, 0, opened.back().cx + grow, opened.back().cy + grow / 2,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                DWORD_PTR ignored = 0;
                SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &ignored);
                EXPECT_EQ(CoveredBy(dialog, pane), "") << "resized by " << grow;
            }
        }
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(WaitUntilHidden(dialog));
    }
    for (const SIZE& size : opened) {
        EXPECT_EQ(size.cx, opened[0].cx) << "the same width at each opening";
        EXPECT_EQ(size.cy, opened[0].cy) << "the same height at each opening";
    }
    PostMessageA(main.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

}  // namespace
