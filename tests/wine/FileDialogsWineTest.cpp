// The editor's file dialogs as Windows lays them out and remembers them:
// each opens in its category's folder whatever folder another one was last
// used in, with an empty file name box, and leaves the program's current
// folder alone.

#include "EditorWineFixture.h"
#include "support/Bitmaps.h"

namespace {

// The text of the dialog's file name box.
std::string FileNameText(HWND dialog) {
    HWND box = GetDlgItem(dialog, 0x47C);
    HWND inner = box ? FindWindowExA(box, nullptr, "ComboBox", nullptr) : nullptr;
    HWND edit = box ? FindWindowExA(inner ? inner : box, nullptr, "Edit", nullptr) : GetDlgItem(dialog, 0x480);
    return edit ? WindowText(edit) : "<no file name box>";
}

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
        EXPECT_EQ(FileNameText(dialog), "") << "no folder shown as a file name";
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

}  // namespace
