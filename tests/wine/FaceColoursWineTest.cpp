// The editor in the colours the system and its visual style give: the
// glyphs of 設定保存 and 設定破棄 on a themed button face, only their strokes
// drawn, the face the theme paints around them rather than a square of the
// classic button grey; the labels in the text colour of the button face
// they stand on, which a high-contrast scheme sets apart from the window's.

#include "EditorWineFixture.h"
#include "WineRegistry.h"
#include "support/RunningOnWine.h"

namespace {

// Wine's own visual style for the programs the test starts: the four values
// of the theme manager's key that Wine's uxtheme reads when a program loads
// it, put back as they were afterwards. On Windows the user's own style stays.
class WineLightTheme {
public:
    WineLightTheme() {
        if (!RunningOnWine()) return;
        for (const auto& [name, value] : Values()) {
            saved_.emplace_back(Key, name);
            SetText(Key, name, value);
        }
    }
    ~WineLightTheme() {
        for (const SavedValue& value : saved_) value.Restore();
    }
    WineLightTheme(const WineLightTheme&) = delete;
    WineLightTheme& operator=(const WineLightTheme&) = delete;

private:
    static constexpr char Key[] = "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";
    static std::vector<std::pair<std::string, std::string>> Values() {
        return {{"ThemeActive", "1"},
                {"DllName", Directory(GetWindowsDirectoryA) + "\\resources\\themes\\light\\light.msstyles"},
                {"ColorName", "Blue"},
                {"SizeName", "NormalSize"}};
    }
    std::vector<SavedValue> saved_;
};

// The button as the screen shows it, one COLORREF a pixel, row by row.
struct Shot {
    int Width = 0, Height = 0;
    std::vector<COLORREF> Pixels;
    COLORREF At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

Shot ShotOf(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    Shot shot;
    shot.Width = bounds.right - bounds.left;
    shot.Height = bounds.bottom - bounds.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, shot.Width, shot.Height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.Width, shot.Height, screen, bounds.left, bounds.top, SRCCOPY);
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x) shot.Pixels.push_back(GetPixel(memory, x, y));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shot;
}

bool IsInk(COLORREF pixel, bool green) {
    int red = GetRValue(pixel), greenValue = GetGValue(pixel), blue = GetBValue(pixel);
    return green ? greenValue > red + 60 && greenValue > blue + 60 : red > greenValue + 60 && red > blue + 60;
}

std::string Hex(COLORREF pixel) {
    char text[16];
    wsprintfA(text, "%06lX", static_cast<unsigned long>(pixel));
    return text;
}

struct GlyphCase {
    const char* button;
    bool green;  // the check mark; else the red cross
};

TEST_F(EditorOnWine, GlyphsShowTheButtonFaceAroundTheirStrokes) {
    WineLightTheme theme;
    RunningProgram program(Program());
    Window main = MainWindow(program);
    ASSERT_TRUE(main.Handle);
    SetCursorPos(0, 0);  // no button drawn hot under the pointer
    RedrawWindow(main.Handle, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(200);

    for (const GlyphCase& glyph : {GlyphCase{"BitBtn1", true}, GlyphCase{"BitBtn2", false}}) {
        SCOPED_TRACE(glyph.button);
        Shot shot = ShotOf(main[glyph.button]);
        ASSERT_GT(shot.Width, 20);
        // Along the middle row: the first pixel of the glyph's strokes, the
        // one just before it (inside the glyph's square), and the face right
        // of the caption on the same row.
        const int row = shot.Height / 2;
        int ink = 3;
        while (ink < shot.Width - 3 && !IsInk(shot.At(ink, row), glyph.green)) ++ink;
        ASSERT_LT(ink, shot.Width - 3) << "no glyph on the middle row";
        const COLORREF beside = shot.At(ink - 1, row), face = shot.At(shot.Width - 5, row);
        EXPECT_EQ(beside, face) << "beside the glyph " << Hex(beside) << ", the face " << Hex(face);
    }
    PostMessageA(main.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

// The classic colours of a high-contrast scheme, where the text on a button
// face and the text on a window differ; put back afterwards.
class SystemColours {
public:
    SystemColours(std::vector<int> elements, std::vector<COLORREF> colours) : elements_(std::move(elements)) {
        for (int element : elements_) saved_.push_back(GetSysColor(element));
        SetSysColors(static_cast<int>(elements_.size()), elements_.data(), colours.data());
    }
    ~SystemColours() { SetSysColors(static_cast<int>(elements_.size()), elements_.data(), saved_.data()); }
    SystemColours(const SystemColours&) = delete;
    SystemColours& operator=(const SystemColours&) = delete;

private:
    std::vector<int> elements_;
    std::vector<COLORREF> saved_;
};

TEST_F(EditorOnWine, LabelsAreInTheTextColourOfTheButtonFace) {
    const COLORREF buttonText = RGB(0, 0, 255), windowText = RGB(255, 0, 0);
    SystemColours colours({COLOR_BTNTEXT, COLOR_WINDOWTEXT}, {buttonText, windowText});
    RunningProgram program(Program());
    Window main = MainWindow(program);
    ASSERT_TRUE(main.Handle);
    RedrawWindow(main.Handle, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(200);
    Shot shot = ShotOf(main["lbFilePath1"]);
    int inButtonText = 0, inWindowText = 0;
    for (COLORREF pixel : shot.Pixels) {
        inButtonText += pixel == buttonText;
        inWindowText += pixel == windowText;
    }
    EXPECT_GT(inButtonText, 0) << "the caption in the button face's text colour";
    EXPECT_EQ(inWindowText, 0) << "none in the window's";
    PostMessageA(main.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

}  // namespace
