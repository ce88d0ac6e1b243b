// Utility.exe itself under Wine and Xvfb, checked from outside: the main
// window's controls as designed, and the loading of settings files.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "WindowDriver.h"
#include "common/SettingsWriter.h"

namespace {

std::string EditorBuild;  // the Utility.exe under test, as a Windows path

const std::string Title = "サウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択  Ver 1.10";
const std::string ApplicationTitle = "ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択";

// The controls in the window's client area at 96 dpi: group box offset plus
// place in the group. Width 0: a label as wide as its text.
struct Expected {
    const char* name;
    const char* windowClass;
    const char* text;  // null: not checked here
    int left, top, width, height;
    bool tabStop;
};

const Expected controls[] = {
    {"GroupBox1", "Button", " 起動時のサウンド ", 7, 4, 258, 158, false},
    {"lbFilePath1", "Static", "ﾌｧｲﾙの場所：", 15, 24, 0, 15, false},
    {"FilePath1", "Static", nullptr, 102, 24, 0, 15, false},
    {"ListBox1", "ListBox", "", 17, 44, 238, 82, true},
    {"btPlay1", "Button", "再 生", 23, 130, 64, 24, true},
    {"btAdd1", "Button", "追 加", 103, 130, 64, 24, true},
    {"btDel1", "Button", "除 外", 183, 130, 64, 24, true},
    {"GroupBox2", "Button", " スクリーンセーバー ", 277, 4, 258, 158, false},
    {"lbFilePath3", "Static", "ﾌｧｲﾙの場所：", 285, 24, 0, 15, false},
    {"FilePath3", "Static", nullptr, 372, 24, 0, 15, false},
    {"ListBox3", "ListBox", "", 287, 44, 238, 82, true},
    {"btPlay3", "Button", "表 示", 293, 130, 64, 24, true},
    {"btAdd3", "Button", "追 加", 373, 130, 64, 24, true},
    {"btDel3", "Button", "除 外", 453, 130, 64, 24, true},
    {"BitBtn1", "Button", "設定保存", 304, 332, 94, 26, true},
    {"BitBtn2", "Button", "設定破棄", 424, 332, 94, 26, true},
    {"btShortCut", "Button", "自動起動の登録", 8, 332, 120, 26, true},
    {"btUnInstall", "Button", "自動起動の解除", 144, 332, 120, 26, true},
    {"GroupBox5", "Button", " 終了時のサウンド ", 7, 168, 258, 158, false},
    {"lbFilePath2", "Static", "ﾌｧｲﾙの場所： （同上）", 15, 188, 0, 15, false},
    {"ListBox2", "ListBox", "", 17, 208, 238, 82, true},
    {"btPlay2", "Button", "再 生", 23, 294, 64, 24, true},
    {"btAdd2", "Button", "追 加", 103, 294, 64, 24, true},
    {"btDel2", "Button", "除 外", 183, 294, 64, 24, true},
    {"GroupBox3", "Button", " 壁　紙 ", 277, 168, 258, 158, false},
    {"lbFilePath4", "Static", "ﾌｧｲﾙの場所：", 285, 188, 0, 15, false},
    {"FilePath4", "Static", nullptr, 372, 188, 0, 15, false},
    {"ListBox4", "ListBox", "", 287, 208, 238, 82, true},
    {"btPlay4", "Button", "表 示", 293, 294, 64, 24, true},
    {"btAdd4", "Button", "追 加", 373, 294, 64, 24, true},
    {"btDel4", "Button", "除 外", 453, 294, 64, 24, true},
};

// The tab order of the window, by name.
const char* tabOrder[] = {"ListBox1", "btPlay1",  "btAdd1",     "btDel1",      "ListBox3", "btPlay3", "btAdd3",
                          "btDel3",   "BitBtn1",  "BitBtn2",    "btShortCut",  "btUnInstall", "ListBox2", "btPlay2",
                          "btAdd2",   "btDel2",   "ListBox4",   "btPlay4",     "btAdd4",   "btDel4"};

std::string Directory(UINT(WINAPI* get)(LPSTR, UINT)) {
    char buffer[MAX_PATH] = {};
    get(buffer, MAX_PATH);
    return buffer;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// The window's controls matched to the expected ones by their place.
struct Window {
    HWND Handle = nullptr;
    std::vector<ChildInfo> Children;

    const ChildInfo* Find(const char* name) const {
        for (const Expected& control : controls) {
            if (std::string(control.name) != name) continue;
            for (const ChildInfo& child : Children)
                if (child.Bounds.left == control.left && child.Bounds.top == control.top && child.Class == control.windowClass)
                    return &child;
        }
        return nullptr;
    }
    std::vector<std::string> Items(const char* list) const {
        const ChildInfo* found = Find(list);
        return found ? ListItems(found->Window) : std::vector<std::string>{"<no list>"};
    }
};

class EditorOnWine : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(EditorBuild.empty()) << "usage: editor_wine_tests PATH-OF-Utility.exe";
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        static int serial = 0;
        folder_ = std::string(temp) + "utility-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
                  std::to_string(++serial);
        ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
        ASSERT_TRUE(CopyFileA(EditorBuild.c_str(), Program().c_str(), FALSE));
        CreateDirectoryA(Sounds().c_str(), nullptr);
        for (const char* name : {"chime.wav", "gong.wav"}) Make(Sounds() + "\\" + name);
        for (const char* name : {"a", "b", "c", "d", "e"}) Make(Directory(GetWindowsDirectoryA) + "\\UtilityTest " + name + ".bmp");
    }

    void TearDown() override {
        for (const std::string& file : made_) DeleteFileA(file.c_str());
        DeleteFileA(Settings().c_str());
        DeleteFileA(Program().c_str());
        RemoveDirectoryA(Sounds().c_str());
        RemoveDirectoryA(folder_.c_str());
    }

    std::string Program() const { return folder_ + "\\Utility.exe"; }
    std::string Settings() const { return folder_ + "\\Shufflo.dat"; }
    std::string Sounds() const { return folder_ + "\\sounds"; }
    void Make(const std::string& path) {
        WriteFileBytes(path, "x");
        made_.push_back(path);
    }
    void WriteSettings(const CandidateLists& lists) { WriteFileBytes(Settings(), FormatSettings(Sounds(), lists)); }

    // Waits for the main window and reads its controls.
    Window MainWindow(RunningProgram& program) {
        Window window;
        window.Handle = program.WaitForWindow("TfmMain");
        if (window.Handle) window.Children = ChildrenOf(window.Handle);
        return window;
    }

    std::string folder_;
    std::vector<std::string> made_;
};

TEST_F(EditorOnWine, TheMainWindowAsDesigned) {
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    EXPECT_EQ(WindowText(window.Handle), Title);

    RECT client;
    GetClientRect(window.Handle, &client);
    EXPECT_EQ(client.right, 542);
    EXPECT_EQ(client.bottom, 363);
    LONG style = GetWindowLongA(window.Handle, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MINIMIZEBOX) << "no minimise button";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "no maximise button";
    EXPECT_FALSE(style & WS_THICKFRAME) << "a fixed frame";
    RECT outer;
    GetWindowRect(window.Handle, &outer);
    EXPECT_NEAR(outer.left + outer.right, GetSystemMetrics(SM_CXSCREEN), 1) << "centred";
    EXPECT_NEAR(outer.top + outer.bottom, GetSystemMetrics(SM_CYSCREEN), 1) << "centred";

    EXPECT_EQ(window.Children.size(), std::size(controls)) << "no control more, none less";
    for (const Expected& expected : controls) {
        const ChildInfo* child = window.Find(expected.name);
        ASSERT_TRUE(child) << expected.name << " at its place";
        if (expected.text) {
            EXPECT_EQ(child->Text, expected.text) << expected.name;
        }
        if (expected.width) {
            EXPECT_EQ(child->Bounds.right - child->Bounds.left, expected.width) << expected.name;
        } else {
            EXPECT_EQ(child->Bounds.right - child->Bounds.left > 0, !child->Text.empty())
                << expected.name << " fits its text";
        }
        EXPECT_EQ(child->Bounds.bottom - child->Bounds.top, expected.height) << expected.name;
        EXPECT_EQ(child->TabStop, expected.tabStop) << expected.name;
        EXPECT_TRUE(child->Enabled) << expected.name;
    }
    EXPECT_EQ(window.Find("FilePath1")->Text, "");
    EXPECT_EQ(window.Find("FilePath3")->Text, Directory(GetSystemDirectoryA));
    EXPECT_EQ(window.Find("FilePath4")->Text, Directory(GetWindowsDirectoryA));

    // Tab order: Tab from each control reaches the next of the table.
    HWND first = GetNextDlgTabItem(window.Handle, nullptr, FALSE);
    HWND at = first;
    for (const char* name : tabOrder) {
        ASSERT_TRUE(window.Find(name));
        EXPECT_EQ(at, window.Find(name)->Window) << "expected " << name << " in tab order";
        at = GetNextDlgTabItem(window.Handle, at, FALSE);
    }
    EXPECT_EQ(at, first) << "the tab order wraps round";

    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u) << "the close button ends the program";
}

TEST_F(EditorOnWine, LoadsAFullListAndDisablesItsAdd) {
    WriteSettings({{{"chime.wav", "gong.wav"}, {"gong.wav"}, {},
                    {"UtilityTest a.bmp", "UtilityTest b.bmp", "UtilityTest c.bmp", "UtilityTest d.bmp",
                     "UtilityTest e.bmp"}}});
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    EXPECT_EQ(window.Find("FilePath1")->Text, Sounds());
    EXPECT_EQ(window.Items("ListBox1"), (std::vector<std::string>{"chime.wav", "gong.wav"}));
    EXPECT_EQ(window.Items("ListBox2"), std::vector<std::string>{"gong.wav"});
    EXPECT_EQ(window.Items("ListBox4").size(), 5u);
    EXPECT_EQ(SendMessageW(window.Find("ListBox4")->Window, LB_GETCURSEL, 0, 0), 0) << "the first item selected";
    EXPECT_EQ(SendMessageW(window.Find("ListBox3")->Window, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_FALSE(window.Find("btAdd4")->Enabled);
    EXPECT_TRUE(window.Find("btAdd1")->Enabled);
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(EditorOnWine, AMissingCandidateShowsTheNotFoundBoxBeforeTheWindow) {
    WriteSettings({{{"chime.wav", "gone.wav"}, {}, {}, {}}});
    RunningProgram program(Program());
    HWND box = program.WaitForWindow("#32770");
    ASSERT_TRUE(box);
    BoxSeen seen = AnswerBox(box, "OK");
    EXPECT_EQ(seen.Caption, "ｴﾗｰ");
    EXPECT_EQ(seen.Buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(seen.Text.substr(0, 32), "下記のファイルが見つかりません。");
    EXPECT_NE(seen.Text.find("【" + Sounds() + "\\gone.wav】"), std::string::npos) << seen.Text;

    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    EXPECT_EQ(window.Items("ListBox1"), (std::vector<std::string>{"chime.wav", "gone.wav"})) << "still listed";
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(EditorOnWine, AShortFileAndAnotherWallpaperHeader) {
    std::string text = FormatSettings(Sounds(), {{{"chime.wav"}, {"gong.wav"}, {}, {"UtilityTest a.bmp"}}});
    std::size_t header = text.find("\x81\x79\x20\x95\xc7\x8e\x86");  // 【 壁紙
    WriteFileBytes(Settings(), text.substr(0, header) + "[Wallpaper]\r\n" + text.substr(text.find("UtilityTest")));
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    EXPECT_EQ(window.Items("ListBox1"), std::vector<std::string>{"chime.wav"});
    EXPECT_EQ(window.Items("ListBox2"), std::vector<std::string>{"gong.wav"});
    EXPECT_TRUE(window.Items("ListBox4").empty());
    EXPECT_TRUE(window.Find("btAdd4")->Enabled);
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    program.WaitForExit();

    WriteFileBytes(Settings(), text.substr(0, text.find("Not use")));  // ends inside the start-up sounds
    RunningProgram shorter(Program());
    Window again = MainWindow(shorter);
    ASSERT_TRUE(again.Handle);
    EXPECT_EQ(again.Items("ListBox1"), std::vector<std::string>{"chime.wav"});
    EXPECT_TRUE(again.Items("ListBox2").empty());
    PostMessageA(again.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(shorter.WaitForExit(), 0u);
}

TEST_F(EditorOnWine, ASettingsFileHeldByAWriterIsReportedAndTheWindowOpens) {
    WriteSettings({{{"chime.wav"}, {}, {}, {}}});
    HANDLE writer = CreateFileA(Settings().c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    RunningProgram program(Program());
    HWND box = program.WaitForWindow("#32770");
    ASSERT_TRUE(box);
    BoxSeen seen = AnswerBox(box, "OK");
    CloseHandle(writer);
    EXPECT_EQ(seen.Caption, ApplicationTitle);
    EXPECT_EQ(seen.Text, "I/O ｴﾗｰ (32)");
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    EXPECT_TRUE(window.Items("ListBox1").empty());
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(EditorOnWine, EscapeClosesWithoutSavingAlsoFromAList) {
    WriteSettings({{{"chime.wav"}, {}, {}, {}}});
    std::string before = FormatSettings(Sounds(), {{{"chime.wav"}, {}, {}, {}}});
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    HWND list = window.Find("ListBox1")->Window;
    PostMessageA(list, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(list, WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    HANDLE file = CreateFileA(Settings().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    char bytes[4096];
    DWORD count = 0;
    ReadFile(file, bytes, sizeof bytes, &count, nullptr);
    CloseHandle(file);
    EXPECT_EQ(std::string(bytes, count), before) << "nothing saved";
}

// At 144 dpi the whole layout grows by half: the program declares itself
// aware of the density and scales its design.
TEST_F(EditorOnWine, TheLayoutScalesWithTheScreensDensity) {
    HKEY desktop;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_ALL_ACCESS, &desktop), ERROR_SUCCESS);
    DWORD dpi = 144;
    RegSetValueExA(desktop, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RunningProgram program(Program());
    HWND window = program.WaitForWindow("TfmMain");
    RegDeleteValueA(desktop, "LogPixels");
    RegCloseKey(desktop);
    ASSERT_TRUE(window);

    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, MulDiv(542, 144, 96));
    EXPECT_EQ(client.bottom, MulDiv(363, 144, 96));
    std::vector<ChildInfo> children = ChildrenOf(window);
    EXPECT_EQ(children.size(), std::size(controls));
    for (const Expected& expected : controls) {
        bool found = false;
        for (const ChildInfo& child : children) {
            found = found || (child.Bounds.left == MulDiv(expected.left, 144, 96) &&
                              child.Bounds.top == MulDiv(expected.top, 144, 96) &&
                              child.Bounds.bottom - child.Bounds.top == MulDiv(expected.height, 144, 96) &&
                              (!expected.width || child.Bounds.right - child.Bounds.left == MulDiv(expected.width, 144, 96)));
        }
        EXPECT_TRUE(found) << expected.name << " scaled to 144 dpi";
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        EditorBuild = argv[1];
        if (!EditorBuild.empty() && EditorBuild[0] == '/') EditorBuild = "Z:" + EditorBuild;
        for (char& c : EditorBuild)
            if (c == '/') c = '\\';
    }
    return RUN_ALL_TESTS();
}
