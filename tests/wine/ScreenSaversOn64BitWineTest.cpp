// The 32-bit editor on 64-bit Windows. Its add dialog opens at the folder
// the screen-saver label names, where a 32-bit program sees the system
// folder as SysWOW64; the system runs screen savers from its own folder,
// which the editor reaches as Sysnative. 64-bit Windows keeps 32-bit copies
// of its own screen savers in SysWOW64, so those are found in both.

#include "EditorWineFixture.h"
#include "WineDifference.h"

namespace {

struct OwnedBox {
    HWND Owner, Found;
};

BOOL CALLBACK MatchOwnedBox(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<OwnedBox*>(parameter);
    if (GetWindow(window, GW_OWNER) != search->Owner || !IsWindowVisible(window) || ClassOf(window) != "#32770") return TRUE;
    search->Found = window;
    return FALSE;
}

// The message box a window owns (a dialog's own refusal), or nullptr after the time allowed.
HWND WaitForBoxOwnedBy(HWND owner, DWORD timeoutMs = 5000) {
    OwnedBox search = {owner, nullptr};
    for (DWORD waited = 0; waited < timeoutMs && !search.Found; waited += 20) {
        EnumWindows(MatchOwnedBox, reinterpret_cast<LPARAM>(&search));
        if (!search.Found) Sleep(20);
    }
    return search.Found;
}

class ScreenSaversOn64BitWindows : public EditorOnWine {
protected:
    void SetUp() override {
        // The rights first: the kit counts this case among those that need them.
        EditorOnWine::SetUp();
        if (IsSkipped()) return;
        BOOL wow64 = FALSE;
        if (!IsWow64Process(GetCurrentProcess(), &wow64) || !wow64)
            GTEST_SKIP() << "the editor under test is no 32-bit program on 64-bit Windows";
        // Not every 64-bit Windows gives a 32-bit program the alias: XP x64
        // and Server 2003 have it only with an update. The editor then finds
        // no screen saver in the system's own folder; nothing here to check.
        if (GetFileAttributesA((RealSystemFolder() + "\\kernel32.dll").c_str()) == INVALID_FILE_ATTRIBUTES)
            GTEST_SKIP() << "this Windows has no Sysnative alias for 32-bit programs (XP x64 and Server 2003 "
                            "have it only with an update)";
        view_ = Directory(GetSystemDirectoryA);
        Make(view_ + "\\UtilityTest both.scr");
        Make(RealSystemFolder() + "\\UtilityTest both.scr");
        Make(view_ + "\\UtilityTest wowonly.scr");
        Make(RealSystemFolder() + "\\UtilityTest nativeonly.scr");
    }

    // Opens the screen savers' add dialog and types name there.
    HWND Choose(RunningProgram& editor, const Window& main, const std::string& name) {
        Click(main["btAdd3"]);
        HWND dialog = editor.WaitForWindow("#32770");
        if (!dialog) return nullptr;
        EXPECT_EQ(WindowText(dialog), "追加するｽｸﾘｰﾝｾｰﾊﾞｰを選択");
        ChooseFile(dialog, name);
        return dialog;
    }

    std::string view_;  // the system folder as the editor sees it
};

TEST_F(ScreenSaversOn64BitWindows, AreAddedWhenTheSystemRunsThemAndRefusedWithTheReasonOtherwise) {
    RunningProgram editor(Program());
    Window main = MainWindow(editor);
    ASSERT_TRUE(main.Handle);
    EXPECT_EQ(WindowText(main["FilePath3"]), view_);

    // A bare name is looked for where the dialog opened: the label's folder.
    HWND dialog = Choose(editor, main, "UtilityTest both.scr");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(WaitUntilHidden(dialog)) << "the dialog opened at " << view_;
    EXPECT_EQ(main.Items("ListBox3"), std::vector<std::string>{"UtilityTest both.scr"});

    dialog = Choose(editor, main, "UtilityTest wowonly.scr");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(WaitUntilHidden(dialog));
    HWND box = editor.WaitForWindow("#32770");
    ASSERT_TRUE(box);
    BoxSeen refused = AnswerBox(box, "OK");
    WaitUntilHidden(box);
    EXPECT_EQ(refused.Caption, "ｴﾗｰ");
    const std::string shown = refused.Text;
    const std::string prefix = "選んだスクリーンセーバーは、32 ビットのプログラムにだけ見えるフォルダ（SysWOW64）にあり、"
                               "64 ビット版の Windows では動かないため、追加できません。\r【";
    const std::string suffix = "\\UtilityTest wowonly.scr】\r64 ビット版 Windows 用の Utility.exe（win64 の zip）で、選び直して下さい。";
    ASSERT_GT(shown.size(), prefix.size() + suffix.size()) << shown;
    EXPECT_EQ(shown.substr(0, prefix.size()), prefix);
    EXPECT_EQ(lstrcmpiA(shown.substr(prefix.size(), shown.size() - prefix.size() - suffix.size()).c_str(), view_.c_str()), 0)
        << "the folder the dialog showed: " << shown;
    EXPECT_EQ(shown.substr(shown.size() - suffix.size()), suffix);
    EXPECT_EQ(main.Items("ListBox3"), std::vector<std::string>{"UtilityTest both.scr"}) << "nothing added";

    // A screen saver only the system's own folder holds, typed by its alias.
    dialog = Choose(editor, main, RealSystemFolder() + "\\UtilityTest nativeonly.scr");
    ASSERT_TRUE(dialog);
    bool taken = WaitUntilHidden(dialog, 3000);
    ExpectAsOnWindows(taken, "the 32-bit open dialog takes a path typed in the Sysnative folder",
                      "WOW64 makes Sysnative the alias of the system's own folder for every 32-bit program "
                      "(learn.microsoft.com/windows/win32/winprog64/file-system-redirector), and the open dialog "
                      "of a 32-bit program on Windows 10 takes it (github.com/darktohka/FlashPatch/issues/13)");
    if (taken) {
        EXPECT_EQ(main.Items("ListBox3"), (std::vector<std::string>{"UtilityTest both.scr", "UtilityTest nativeonly.scr"}));
    } else {
        // This Wine answers that the path is not found, and the dialog stays.
        HWND notFound = WaitForBoxOwnedBy(dialog);
        ASSERT_TRUE(notFound);
        AnswerBox(notFound, "OK");
        WaitUntilHidden(notFound);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntilHidden(dialog));
        EXPECT_EQ(main.Items("ListBox3"), std::vector<std::string>{"UtilityTest both.scr"});
    }
    PostMessageA(main.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(), 0u);
}

}  // namespace
