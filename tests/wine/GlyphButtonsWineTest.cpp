// The glyphs of 設定保存 and 設定破棄 on a themed button face: only the
// strokes are drawn, and the face the theme paints shows around them, not a
// square of the classic button grey.

#include "EditorWineFixture.h"
#include "support/RunningOnWine.h"

namespace {

// Wine's own visual style switched on for the test, as its configuration
// does it (uxtheme's unnamed OpenThemeFile, ApplyTheme, EnumThemeColors and
// EnumThemeSizes), and off again. On Windows the user's own style stays.
class WineLightTheme {
public:
    WineLightTheme() {
        if (!RunningOnWine()) return;
        uxtheme_ = LoadLibraryA("uxtheme.dll");
        auto open = Unnamed<OpenThemeFile>(2);
        auto close = Unnamed<CloseThemeFile>(3);
        apply_ = Unnamed<ApplyTheme>(4);
        auto colours = Unnamed<EnumNames>(9);
        auto sizes = Unnamed<EnumNames>(10);
        if (!open || !close || !apply_ || !colours || !sizes) return;
        wchar_t file[MAX_PATH];
        GetWindowsDirectoryW(file, MAX_PATH);
        lstrcatW(file, L"\\resources\\themes\\light\\light.msstyles");
        static ThemeNames colour, size;
        HANDLE theme = nullptr;
        if (FAILED(colours(file, nullptr, 0, &colour)) || FAILED(sizes(file, nullptr, 0, &size)) ||
            FAILED(open(file, colour.Name, size.Name, &theme, 0)))
            return;
        applied_ = SUCCEEDED(apply_(theme, unused_, nullptr));
        close(theme);
    }
    ~WineLightTheme() {
        if (applied_) apply_(nullptr, unused_, nullptr);
        if (uxtheme_) FreeLibrary(uxtheme_);
    }
    // On Windows, whatever the user has.
    bool Usable() const { return applied_ || !RunningOnWine(); }

private:
    template <typename Function> Function Unnamed(int ordinal) const {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(uxtheme_, MAKEINTRESOURCEA(ordinal))));
    }

    struct ThemeNames {
        wchar_t Name[MAX_PATH + 1], DisplayName[MAX_PATH + 1], Tooltip[MAX_PATH + 1];
    };
    using OpenThemeFile = HRESULT(WINAPI*)(LPCWSTR, LPCWSTR, LPCWSTR, HANDLE*, DWORD);
    using CloseThemeFile = HRESULT(WINAPI*)(HANDLE);
    using ApplyTheme = HRESULT(WINAPI*)(HANDLE, char*, HWND);
    using EnumNames = HRESULT(WINAPI*)(LPCWSTR, LPWSTR, DWORD, ThemeNames*);

    HMODULE uxtheme_ = nullptr;
    ApplyTheme apply_ = nullptr;
    char unused_[1] = {};
    bool applied_ = false;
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
    ASSERT_TRUE(theme.Usable()) << "Wine's visual style could not be switched on";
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

}  // namespace
