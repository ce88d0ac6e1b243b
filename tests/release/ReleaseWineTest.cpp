// The programs as a user gets them: run from the folder the release zip
// unpacks to. Their version resources, icons and manifests are read the way
// Explorer and the loader read them, and both programs do their job there.
// Usage: release_wine_tests FOLDER   (the unpacked zip, a host or Windows path)

#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "../wine/ProgramRunner.h"
#include "../wine/WindowDriver.h"
#include "../wine/WineFiles.h"
#include "../wine/WineRegistry.h"
#include "common/SettingsWriter.h"
#include "support/RegistryKeys.h"

namespace {

std::string Folder;

struct Program {
    const char* File;
    const char* DescriptionJa;
    const char* DescriptionEn;
};

const Program Programs[] = {
    {"Utility.exe", "サウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択",
     "Shufflo list editor: sounds, screen savers and wallpapers"},
    {"Shufflo.exe", "ログオン時のサウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の変更",
     "Shufflo changer: new sounds, screen saver and wallpaper at logon"},
};

std::string PathOf(const char* file) { return Folder + "\\" + file; }

// A string of the version resource, as VerQueryValueA gives it; "<none>" when absent.
std::string VersionString(const std::string& data, const std::string& block, const char* name) {
    void* value = nullptr;
    UINT length = 0;
    std::string query = "\\StringFileInfo\\" + block + "\\" + name;
    if (!VerQueryValueA(data.data(), query.c_str(), &value, &length) || value == nullptr) return "<none>";
    return static_cast<const char*>(value);
}

class ReleasedProgram : public testing::TestWithParam<Program> {};

TEST_P(ReleasedProgram, VersionResourceReadsBackInBothLanguages) {
    std::string path = PathOf(GetParam().File);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    ASSERT_GT(size, 0u) << path << ": no version resource";
    std::string data(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, &data[0]));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(10, 1));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(10, 1));

    WORD* translations = nullptr;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                               &length));
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translations[0], 0x0411);  // Japanese first: Explorer on the target shows it
    EXPECT_EQ(translations[1], 932);

    std::string program = std::string(GetParam().File);
    std::string internal = program.substr(0, program.size() - 4);
    for (const char* block : {"041103A4", "040904B0"}) {
        SCOPED_TRACE(block);
        bool japanese = std::string(block) == "041103A4";
        EXPECT_EQ(VersionString(data, block, "FileDescription"),
                  japanese ? GetParam().DescriptionJa : GetParam().DescriptionEn);
        EXPECT_EQ(VersionString(data, block, "FileVersion"), "1.10");
        EXPECT_EQ(VersionString(data, block, "ProductVersion"), "1.10");
        EXPECT_EQ(VersionString(data, block, "ProductName"), "Shufflo");
        EXPECT_EQ(VersionString(data, block, "OriginalFilename"), program);
        EXPECT_EQ(VersionString(data, block, "InternalName"), internal);
    }
}

TEST_P(ReleasedProgram, CarriesTheIconInExplorersSizes) {
    std::string path = PathOf(GetParam().File);
    EXPECT_GE(ExtractIconExA(path.c_str(), -1, nullptr, nullptr, 0), 1u);
    HICON large = nullptr, small = nullptr;
    ExtractIconExA(path.c_str(), 0, &large, &small, 1);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    for (HICON icon : {large, small}) {
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour = {};
        ASSERT_NE(info.hbmColor, nullptr) << "a colour icon, not a mask only";
        GetObjectA(info.hbmColor, sizeof colour, &colour);
        int expected = GetSystemMetrics(icon == large ? SM_CXICON : SM_CXSMICON);
        EXPECT_EQ(colour.bmWidth, expected) << "an image drawn for that size";
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST_P(ReleasedProgram, ManifestAsksForNoElevation) {
    std::string path = PathOf(GetParam().File);
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << path;
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    ASSERT_NE(found, nullptr) << "no manifest";
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, found)));
    std::string manifest(text, SizeofResource(module, found));
    FreeLibrary(module);
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos) << "Windows 10 listed";
    bool editor = std::string(GetParam().File) == "Utility.exe";
    EXPECT_EQ(manifest.find("Microsoft.Windows.Common-Controls") != std::string::npos, editor);
    EXPECT_EQ(manifest.find("<dpiAware") != std::string::npos, editor);
}

INSTANTIATE_TEST_SUITE_P(Both, ReleasedProgram, testing::ValuesIn(Programs),
                         [](const testing::TestParamInfo<Program>& row) {
                             std::string file = row.param.File;
                             return file.substr(0, file.size() - 4);
                         });

// Pixels of the icon's orange arrows at the left end of the title bar, where
// the system draws the window's small icon; the rest of the window has no
// orange. Read off the screen (a Wine virtual desktop, which draws title
// bars): Wine answers WM_GETICON from another process with nothing.
int IconPixelsInTitleBar(HWND window) {
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    int band = GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION);
    HDC screen = GetDC(nullptr);
    int count = 0;
    for (int y = bounds.top; y < bounds.top + band; ++y)
        for (int x = bounds.left; x < bounds.left + band + 8; ++x) {
            COLORREF colour = GetPixel(screen, x, y);
            if (GetRValue(colour) > 200 && GetGValue(colour) > 70 && GetGValue(colour) < 170 && GetBValue(colour) < 90)
                ++count;
        }
    ReleaseDC(nullptr, screen);
    return count;
}

TEST(ReleasedEditor, ShowsItsWindowWithTheProgramIcon) {
    RunningProgram editor(PathOf("Utility.exe"));
    ASSERT_TRUE(editor.Started());
    HWND window = editor.WaitForWindow("TfmMain");
    ASSERT_NE(window, nullptr) << "the main window did not appear";
    HWND application = GetWindow(window, GW_OWNER);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(ClassOf(application), "TApplication");
    // The frame is drawn soon after the window shows: allow it a moment.
    int pixels = 0;
    for (int tries = 0; tries < 60 && pixels < 4; ++tries) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
        pixels = IconPixelsInTitleBar(window);
        if (pixels < 4) Sleep(50);
    }
    EXPECT_GE(pixels, 4) << "the program icon in the title bar";
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(), 0u);
}

TEST(ReleasedChanger, ChangesTheSoundsFromTheUnpackedFolder) {
    std::string sounds = Folder + "\\Sounds";
    CreateDirectoryA(sounds.c_str(), nullptr);
    for (const char* name : {"chime.wav", "gong.wav"}) WriteFileBytes(sounds + "\\" + name, "RIFF");
    CandidateLists lists;
    lists[0] = {"chime.wav", "gong.wav"};
    lists[1] = {"gong.wav"};
    WriteFileBytes(Folder + "\\Shufflo.dat", FormatSettings(sounds, lists));
    AddKey(StartKey);
    AddKey(ExitKey);
    SetText(StartKey, "", sounds + "\\chime.wav");

    ProgramResult run = RunProgram(PathOf("Shufflo.exe"), true);
    std::string start = RegText(StartKey, ""), exit = RegText(ExitKey, "");
    RegDeleteKeyA(HKEY_CURRENT_USER, StartKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, ExitKey);
    DeleteFileA((Folder + "\\Shufflo.dat").c_str());

    ASSERT_TRUE(run.Ended);
    EXPECT_FALSE(run.BoxShown) << run.Box.Text;
    EXPECT_EQ(run.ExitCode, 0u);
    EXPECT_EQ(start, sounds + "\\gong.wav") << "the other candidate than the current one";
    EXPECT_EQ(exit, sounds + "\\gong.wav");
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: release_wine_tests FOLDER-OF-THE-UNPACKED-ZIP\n");
        return 2;
    }
    Folder = WindowsPath(argv[1]);
    return RUN_ALL_TESTS();
}
