// Both programs in a code page other than 932, as Windows gives one to a
// program whose manifest asks for it: a locale's code page (Windows 11 and
// Server 2022 on, and Wine), or UTF-8, which the beta switch of Windows 10
// and 11 gives every program. Each says so in a box that reads right in any
// code page, and changes nothing.

#include "EditorWineFixture.h"
#include "WineRegistry.h"
#include "support/Bitmaps.h"
#include "support/RegistryKeys.h"
#include "support/RunningOnWine.h"

#include <cstring>

namespace {

BOOL CALLBACK TakeLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR found) {
    *reinterpret_cast<WORD*>(found) = language;
    return FALSE;
}

// The program's own manifest, rewritten to ask for codePage; false when it
// has none or the rewrite failed.
bool AskForCodePage(const std::string& program, const std::string& codePage) {
    HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return false;
    std::string manifest;
    WORD language = 0;
    EnumResourceLanguagesA(module, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), TakeLanguage,
                           reinterpret_cast<LONG_PTR>(&language));
    if (HRSRC found = FindResourceExA(module, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), language))
        manifest.assign(static_cast<const char*>(LockResource(LoadResource(module, found))), SizeofResource(module, found));
    FreeLibrary(module);
    const std::string asked =
        "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">" + codePage + "</activeCodePage>";
    // The test kit's programs ask for 932 already: that element is replaced.
    const std::size_t had = manifest.find("<activeCodePage"), hadEnd = manifest.find("</activeCodePage>");
    if (had != std::string::npos && hadEnd != std::string::npos)
        manifest.replace(had, hadEnd + std::strlen("</activeCodePage>") - had, asked);
    else if (std::size_t settings = manifest.find("</windowsSettings>"); settings != std::string::npos)
        manifest.insert(settings, asked);
    else if (std::size_t end = manifest.find("</assembly>"); end != std::string::npos)
        manifest.insert(end, "<application xmlns=\"urn:schemas-microsoft-com:asm.v3\"><windowsSettings>" + asked +
                                 "</windowsSettings></application>");
    else
        return false;
    HANDLE update = BeginUpdateResourceA(program.c_str(), FALSE);
    if (!update) return false;
    BOOL put = UpdateResourceA(update, MAKEINTRESOURCEA(24), MAKEINTRESOURCEA(1), language, manifest.data(),
                               static_cast<DWORD>(manifest.size()));
    return EndUpdateResourceA(update, !put) && put;
}

struct CodePageCase {
    const char* asked;  // of the manifest
    const char* found;  // the code page the box names
};

const CodePageCase codePageCases[] = {
    {"UTF-8", "65001"},  // the beta switch of Windows 10 and 11
    {"en-US", "1252"},   // a Western Windows
};

// The box a program in that code page shows first, read; skipped where this
// Windows does not take a code page from the manifest (before Windows 11),
// which shows as a program that runs on in code page 932.
class CodePageOnWine : public EditorOnWine, public testing::WithParamInterface<CodePageCase> {
protected:
    BoxSeen FirstBox(RunningProgram& program, const char* mainWindowClass) {
        for (int tries = 0; tries < 150; ++tries) {
            if (HWND box = program.WaitForWindow("#32770", 100)) return AnswerBox(box, "OK");
            if (mainWindowClass && program.WaitForWindow(mainWindowClass, 20)) break;
            if (program.WaitForExit(0) != STILL_ACTIVE) break;
        }
        return {"<no box>", "", {}};
    }

    void ExpectTheCodePageSaid(const BoxSeen& seen, const std::string& caption) {
        EXPECT_EQ(seen.Caption, caption);
        EXPECT_NE(seen.Text.find("932（Shift-JIS）ではなく " + std::string(GetParam().found) + " のため"), std::string::npos)
            << seen.Text;
        EXPECT_NE(seen.Text.find("「日本語 (日本)」"), std::string::npos) << "what to do";
        EXPECT_NE(seen.Text.find("code page " + std::string(GetParam().found) + " is not 932."), std::string::npos)
            << "the English line";
        EXPECT_EQ(seen.Buttons, std::vector<std::string>{"OK"});
    }
};

TEST_P(CodePageOnWine, TheChangerSaysSoAndWritesNothing) {
    ASSERT_TRUE(AskForCodePage(Changer(), GetParam().asked));
    Make(Directory(GetWindowsDirectoryA) + "\\CodePageTest.bmp", BitmapFile(8, 8, 24));
    WriteSettings({{{"chime.wav", "gong.wav"}, {"gong.wav"}, {}, {"CodePageTest.bmp"}}});
    const std::string settings = ReadFileBytes(Settings());
    SavedValue wallpaper(DesktopKey, "Wallpaper");
    SetText(DesktopKey, "Wallpaper", "C:\\before.bmp");

    RunningProgram changer(Changer());
    ASSERT_TRUE(changer.Started()) << "this Windows refuses a manifest that asks for " << GetParam().asked
                                   << ": error " << GetLastError();
    BoxSeen seen = FirstBox(changer, nullptr);
    DWORD exitCode = changer.WaitForExit();
    const std::string after = RegText(DesktopKey, "Wallpaper");
    wallpaper.Restore();
    if (seen.Caption == "<no box>" && !RunningOnWine() && exitCode == 0)
        GTEST_SKIP() << "this Windows gives no program a code page from its manifest";
    ExpectTheCodePageSaid(seen, "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ");
    EXPECT_EQ(exitCode, 1u);
    EXPECT_EQ(after, "C:\\before.bmp") << "the wallpaper stays";
    EXPECT_EQ(ReadFileBytes(Settings()), settings);
}

TEST_P(CodePageOnWine, TheEditorSaysSoAndOpensNoWindow) {
    ASSERT_TRUE(AskForCodePage(Program(), GetParam().asked));
    WriteSettings({{{"chime.wav"}, {}, {}, {}}});
    const std::string settings = ReadFileBytes(Settings());

    RunningProgram editor(Program());
    ASSERT_TRUE(editor.Started()) << "this Windows refuses a manifest that asks for " << GetParam().asked
                                  << ": error " << GetLastError();
    BoxSeen seen = FirstBox(editor, "TfmMain");
    if (seen.Caption == "<no box>" && !RunningOnWine() && editor.WaitForWindow("TfmMain", 1000))
        GTEST_SKIP() << "this Windows gives no program a code page from its manifest";
    ExpectTheCodePageSaid(seen, ApplicationTitle);
    EXPECT_EQ(editor.WaitForExit(), 1u);
    EXPECT_EQ(ReadFileBytes(Settings()), settings);
}

INSTANTIATE_TEST_SUITE_P(Asked, CodePageOnWine, testing::ValuesIn(codePageCases));

}  // namespace
