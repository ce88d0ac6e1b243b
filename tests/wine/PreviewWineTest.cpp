// The preview window for real: its size for pictures of many proportions,
// and the bitmap forms Windows reads, shown through the wallpaper Show
// command; broken bitmaps refused there and in the add dialog's pane.

#include <commctrl.h>

#include <cstdint>

#include "EditorWineFixture.h"
#include "support/Bitmaps.h"
#include "support/PreviewSizes.h"

namespace {

struct PreviewSeen {
    bool Shown = false;
    std::string Title;
    RECT Outer = {};
};

class PreviewOnWine : public EditorOnWine {
protected:
    // Lists the pictures as wallpapers and starts the editor.
    Window StartWith(const std::vector<std::pair<std::string, std::string>>& pictures) {
        CandidateLists lists;
        for (const auto& picture : pictures) {
            Make(Directory(GetWindowsDirectoryA) + "\\" + picture.first, picture.second);
            lists[3].push_back(picture.first);
        }
        WriteSettings(lists);
        program_ = std::make_unique<RunningProgram>(Program());
        return MainWindow(*program_);
    }

    static bool Centred(const RECT& outer) {
        const int width = outer.right - outer.left, height = outer.bottom - outer.top;
        return outer.left == (GetSystemMetrics(SM_CXSCREEN) - width) / 2 &&
               outer.top == (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }

    // Selects wallpaper index, shows it, reads the preview window and closes it with a click.
    PreviewSeen Preview(const Window& main, int index) {
        PreviewSeen seen;
        SendMessageW(main["ListBox4"], LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        Click(main["btPlay4"]);
        HWND preview = program_->WaitForWindow("TfmDisp", 5000);
        if (!preview) return seen;
        seen.Shown = true;
        seen.Title = WindowText(preview);
        // The program places the window before it shows it. Under Wine the
        // window manager may report a freshly mapped window at its frame's
        // origin for a moment (seen once in a loaded run): the place is read
        // once it is where the program put it, or after two seconds.
        for (int waited = 0; GetWindowRect(preview, &seen.Outer) && !Centred(seen.Outer) && waited < 2000; waited += 20)
            Sleep(20);
        Dismiss(preview);
        return seen;
    }

    // Closes the preview window as a user does, with a click on the picture.
    static void Dismiss(HWND preview) {
        HWND image = FindWindowExA(preview, nullptr, "TImage", nullptr);
        PostMessageA(image, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_TRUE(WaitUntilHidden(preview)) << "a click on the picture closes the window";
    }

    void Finish(const Window& main) {
        PostMessageA(main.Handle, WM_CLOSE, 0, 0);
        EXPECT_EQ(program_->WaitForExit(), 0u);
    }

    std::unique_ptr<RunningProgram> program_;
};

TEST_F(PreviewOnWine, TheWindowsOuterSizeFollowsThePicture) {
    for (std::size_t first = 0; first < RealPictureRows; first += MaxEntries) {
        std::vector<std::pair<std::string, std::string>> pictures;
        for (std::size_t i = first; i < first + MaxEntries; ++i) {
            const PreviewSizeRow& row = PreviewSizeRows[i];
            pictures.push_back({"PreviewTest " + std::to_string(row.pictureWidth) + "x" + std::to_string(row.pictureHeight) + ".bmp",
                                BitmapFile(row.pictureWidth, row.pictureHeight, 24)});
        }
        Window main = StartWith(pictures);
        ASSERT_TRUE(main.Handle);
        for (std::size_t i = first; i < first + MaxEntries; ++i) {
            const PreviewSizeRow& row = PreviewSizeRows[i];
            PreviewSeen seen = Preview(main, static_cast<int>(i - first));
            ASSERT_TRUE(seen.Shown) << row.pictureWidth << "x" << row.pictureHeight;
            int width = seen.Outer.right - seen.Outer.left, height = seen.Outer.bottom - seen.Outer.top;
            EXPECT_EQ(width, row.windowWidth) << row.pictureWidth << "x" << row.pictureHeight;
            EXPECT_EQ(height, row.windowHeight) << row.pictureWidth << "x" << row.pictureHeight;
            EXPECT_EQ(seen.Outer.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2) << "centred by its outer size";
            EXPECT_EQ(seen.Outer.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
            EXPECT_EQ(seen.Title, "画像サイズ [" + std::to_string(row.pictureWidth) + "×" +
                                      std::to_string(row.pictureHeight) + "]");
        }
        Finish(main);
        DeleteFileA(Settings().c_str());
    }
}

TEST_F(PreviewOnWine, EveryBitmapFormWindowsReadsIsShown) {
    struct Form {
        const char* name;
        int bits;
        BitmapCoding coding;
        bool topDown;
    } forms[] = {
        {"1 bit", 1, BitmapCoding::Plain, false},  {"4 bits", 4, BitmapCoding::Plain, false},
        {"8 bits", 8, BitmapCoding::Plain, false},  {"16 bits", 16, BitmapCoding::Plain, false},
        {"24 bits", 24, BitmapCoding::Plain, false}, {"32 bits", 32, BitmapCoding::Plain, false},
        {"RLE8", 8, BitmapCoding::Rle, false},      {"RLE4", 4, BitmapCoding::Rle, false},
        {"top-down", 24, BitmapCoding::Plain, true},
    };
    for (std::size_t first = 0; first < std::size(forms); first += MaxEntries) {
        std::vector<std::pair<std::string, std::string>> pictures;
        std::size_t last = std::min(first + MaxEntries, std::size(forms));
        for (std::size_t i = first; i < last; ++i)
            pictures.push_back({std::string("FormTest ") + forms[i].name + ".bmp",
                                BitmapFile(37, 23, forms[i].bits, forms[i].coding, forms[i].topDown)});
        Window main = StartWith(pictures);
        ASSERT_TRUE(main.Handle);
        for (std::size_t i = first; i < last; ++i) {
            PreviewSeen seen = Preview(main, static_cast<int>(i - first));
            EXPECT_TRUE(seen.Shown) << forms[i].name;
            EXPECT_EQ(seen.Title, "画像サイズ [37×23]") << forms[i].name;
        }
        Finish(main);
        DeleteFileA(Settings().c_str());
    }
}

// True while the window's program runs and handles its messages.
bool Answers(HWND window) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 3000, &ignored) != 0;
}

// Files whose headers promise more than they hold: the system's loader
// would read past their end.
std::vector<std::pair<std::string, std::string>> BrokenBitmaps() {
    std::string whole = BitmapFile(200, 150, 24), pastTheEnd = whole;
    auto offset = static_cast<std::uint32_t>(whole.size() + 1);
    for (int i = 0; i < 4; ++i) pastTheEnd[10 + i] = static_cast<char>(offset >> (8 * i));  // bfOffBits
    return {{"a byte short", whole.substr(0, whole.size() - 1)},
            {"cut in half", whole.substr(0, whole.size() / 2)},
            {"headers only", whole.substr(0, 54)},
            {"pixel offset past the end", pastTheEnd}};
}

TEST_F(PreviewOnWine, AFileThatIsNoWholeBitmapIsReportedAndNoWindowOpens) {
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const auto& broken : BrokenBitmaps()) pictures.push_back({"BrokenTest " + broken.first + ".bmp", broken.second});
    pictures.push_back({"BrokenTest text.bmp", "this is no picture"});
    Window main = StartWith(pictures);
    ASSERT_TRUE(main.Handle);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string& name = pictures[i].first;
        SendMessageW(main["ListBox4"], LB_SETCURSEL, i, 0);
        Click(main["btPlay4"]);
        HWND box = program_->WaitForWindow("#32770", 5000);
        ASSERT_TRUE(Answers(main.Handle)) << name << ": the editor ended or hangs";
        EXPECT_TRUE(box) << name << ": no box";
        if (box) {
            BoxSeen seen = AnswerBox(box, "OK");
            EXPECT_EQ(seen.Caption, "ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択") << name;
            EXPECT_EQ(seen.Text, "ﾋﾞｯﾄﾏｯﾌﾟ ｲﾒｰｼﾞが不正です.") << name;
            EXPECT_TRUE(WaitUntilHidden(box)) << name;
        }
        if (HWND preview = program_->WaitForWindow("TfmDisp", 500)) {
            ADD_FAILURE() << name << ": the preview opened";
            Dismiss(preview);
        }
    }
    Finish(main);
}

// A file of size bytes that begins with head and holds nothing after it:
// sparse where the file system allows, as Linux's do under Wine. False where
// the disk cannot give the size (NTFS reserves it), which skips the case.
bool MakeSparseFile(const std::string& path, const std::string& head, std::uint64_t size) {
    NoteLaid(path);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool made = WriteFile(file, head.data(), static_cast<DWORD>(head.size()), &written, nullptr) &&
                      SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    if (!made) DeleteFileA(path.c_str());
    return made;
}

// Size is no fault: a picture the old count of pixels refused is shown; one
// that cannot be held, whether its run-length codes stand for more than
// memory, its file is larger than memory, or its bytes pass what GDI counts
// (2^31), gets a box that says so with its size, and no window. No such
// file is read whole for that.
TEST_F(PreviewOnWine, APictureOfAnySizeIsShownOrSaidTooLargeWithItsSize) {
    const std::string end("\0\x01", 2);
    std::string codes = RleBitmapFile(1, 1, 8, end);
    SetField(codes, 18, 0x7FFFFFFF, 4);
    SetField(codes, 22, 0x7FFFFFFF, 4);
    Window main = StartWith({{"SizeTest 1 bit.bmp", BitmapFile(8193, 8192, 1)}, {"SizeTest codes.bmp", codes}});
    ASSERT_TRUE(main.Handle);
    const PreviewSeen shown = Preview(main, 0);
    EXPECT_TRUE(shown.Shown) << "8193 x 8192 at 1 bit: 8 MB";
    EXPECT_EQ(shown.Title, "画像サイズ [8193×8192]");

    // Large files of headers alone, listed after the start as 追 加 would list them.
    const std::string windows = Directory(GetWindowsDirectoryA) + "\\";
    struct {
        const char* name;
        std::string file;  // empty: the codes listed at the start
        std::uint32_t side, bits;
        std::string size;
    } tooLarge[] = {
        {"codes of a few bytes for 2^62 bytes of picture", "", 0, 0, "2147483647×2147483647"},
        {"a file of 4 TB", "SizeTest 4 TB.bmp", 1000000, 32, "1000000×1000000"},
        {"2.3 GB at 1 bit, past what GDI counts", "SizeTest 2 GB.bmp", 139264, 1, "139264×139264"},
    };
    int index = 1;
    for (const auto& row : tooLarge) {
        if (!row.file.empty()) {
            std::string head = BitmapFile(1, 1, static_cast<int>(row.bits));
            SetField(head, 18, row.side, 4);
            SetField(head, 22, row.side, 4);
            const std::uint64_t pixels = (std::uint64_t{row.side} * row.bits + 31) / 32 * 4 * row.side;
            if (!MakeSparseFile(windows + row.file, head, head.size() + pixels)) {
                std::printf("skipped: %s (the disk cannot give the size)\n", row.name);
                continue;
            }
            SendMessageA(main["ListBox4"], LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.file.c_str()));
            index = static_cast<int>(SendMessageA(main["ListBox4"], LB_GETCOUNT, 0, 0)) - 1;
        }
        SendMessageW(main["ListBox4"], LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        Click(main["btPlay4"]);
        HWND box = program_->WaitForWindow("#32770", 10000);
        EXPECT_TRUE(box) << row.name << ": no box";
        if (box) {
            BoxSeen seen = AnswerBox(box, "OK");
            EXPECT_EQ(seen.Caption, ApplicationTitle) << row.name;
            EXPECT_EQ(seen.Text, "この画像（" + row.size + "）は大きすぎるため、ここでは表示できません。\r壁紙には、そのまま使われます.")
                << row.name;
        }
        if (HWND preview = program_->WaitForWindow("TfmDisp", 500)) {
            ADD_FAILURE() << row.name << ": the preview opened";
            Dismiss(preview);
        }
        if (!row.file.empty()) {
            SendMessageA(main["ListBox4"], LB_DELETESTRING, static_cast<WPARAM>(index), 0);
            DeleteFileA((windows + row.file).c_str());
        }
        ASSERT_TRUE(Answers(main.Handle)) << row.name << ": the editor ended or hangs";
    }
    Finish(main);
}

// The picture the preview pane beside the dialog's own controls shows.
HBITMAP PaneBitmap(HWND dialog) {
    HWND pane = PicturePane(dialog);
    return pane ? reinterpret_cast<HBITMAP>(SendMessageA(pane, STM_GETIMAGE, IMAGE_BITMAP, 0)) : nullptr;
}

// The dialog's list of files, in the shell's view.
HWND FileList(HWND dialog) {
    HWND view = FindWindowExA(dialog, nullptr, "SHELLDLL_DefView", nullptr);
    return view ? FindWindowExA(view, nullptr, "SysListView32", nullptr) : nullptr;
}

// The list's selected item; -1 when none, or when its program does not answer.
LRESULT SelectedItem(HWND list) {
    DWORD_PTR item = 0;
    if (!SendMessageTimeoutA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED, SMTO_ABORTIFHUNG, 3000, &item))
        return -1;
    return static_cast<LRESULT>(item);
}

// Posts a key to the list, as a user's key comes, and waits until the selection is on item:
// the pane follows the selection before the list answers again.
bool PressInFileList(HWND list, UINT key, LRESULT item) {
    PostMessageA(list, WM_KEYDOWN, key, 0);
    for (DWORD waited = 0; waited < 5000; waited += 20) {
        if (SelectedItem(list) == item) return true;
        Sleep(20);
    }
    return false;
}

TEST_F(PreviewOnWine, TheAddDialogsPaneShowsNoPictureOfABrokenBitmap) {
    // Named to come last in the list, after the folders, in this order: the good one first.
    std::string folder = Directory(GetWindowsDirectoryA) + "\\";
    Make(folder + "ZZ 0 good.bmp", BitmapFile(37, 23, 24));
    std::vector<std::string> broken;
    for (const auto& picture : BrokenBitmaps()) {
        broken.push_back("ZZ " + std::to_string(broken.size() + 1) + " " + picture.first + ".bmp");
        Make(folder + broken.back(), picture.second);
    }
    Window main = StartWith({});
    ASSERT_TRUE(main.Handle);
    Click(main["btAdd4"]);
    HWND dialog = program_->WaitForWindow("#32770", 5000);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(WindowText(dialog), "追加する壁紙を選択");
    HWND list = FileList(dialog);
    LRESULT count = SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
    ASSERT_GT(count, static_cast<LRESULT>(broken.size()));
    LRESULT good = count - 1 - static_cast<LRESULT>(broken.size());  // broken[i] at good + 1 + i

    // From the last file up through the broken ones to the good one, then back to a broken one.
    bool moved = PressInFileList(list, VK_END, count - 1);
    for (std::size_t i = broken.size(); i-- > 0;) {
        ASSERT_TRUE(Answers(dialog)) << broken[i] << ": the editor ended or hangs";
        ASSERT_TRUE(moved) << broken[i] << " is not selected";
        EXPECT_FALSE(PaneBitmap(dialog)) << broken[i];
        moved = PressInFileList(list, VK_UP, good + static_cast<LRESULT>(i));
    }
    ASSERT_TRUE(moved);
    EXPECT_TRUE(PaneBitmap(dialog)) << "ZZ 0 good.bmp is shown";
    moved = PressInFileList(list, VK_DOWN, good + 1);
    ASSERT_TRUE(Answers(dialog)) << broken[0] << ": the editor ended or hangs";
    ASSERT_TRUE(moved);
    EXPECT_FALSE(PaneBitmap(dialog)) << broken[0] << " after a whole one";

    PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntilHidden(dialog));
    EXPECT_TRUE(main.Items("ListBox4").empty()) << "nothing is added";
    Finish(main);
}

}  // namespace
