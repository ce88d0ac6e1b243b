// The preview window for real: its size for pictures of many proportions,
// and the bitmap forms Windows reads, shown through the wallpaper Show command.

#include "Bitmaps.h"
#include "EditorWineFixture.h"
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

    // Selects wallpaper index, shows it, reads the preview window and closes it with a click.
    PreviewSeen Preview(const Window& main, int index) {
        PreviewSeen seen;
        SendMessageW(main["ListBox4"], LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        Click(main["btPlay4"]);
        HWND preview = program_->WaitForWindow("TfmDisp", 5000);
        if (!preview) return seen;
        seen.Shown = true;
        seen.Title = WindowText(preview);
        GetWindowRect(preview, &seen.Outer);
        HWND image = FindWindowExA(preview, nullptr, "TImage", nullptr);
        PostMessageA(image, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_TRUE(WaitUntilHidden(preview)) << "a click on the picture closes the window";
        return seen;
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

TEST_F(PreviewOnWine, AFileThatIsNoBitmapIsReportedAndNoWindowOpens) {
    Window main = StartWith({{"FormTest text.bmp", "this is no picture"}});
    ASSERT_TRUE(main.Handle);
    SendMessageW(main["ListBox4"], LB_SETCURSEL, 0, 0);
    Click(main["btPlay4"]);
    HWND box = program_->WaitForWindow("#32770", 5000);
    ASSERT_TRUE(box);
    BoxSeen seen = AnswerBox(box, "OK");
    EXPECT_EQ(seen.Caption, "ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択");
    EXPECT_EQ(seen.Text, "ﾋﾞｯﾄﾏｯﾌﾟ ｲﾒｰｼﾞが不正です.");
    WaitUntilHidden(box);
    EXPECT_FALSE(program_->WaitForWindow("TfmDisp", 500)) << "the preview does not open";
    Finish(main);
}

}  // namespace
