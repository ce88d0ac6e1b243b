#include "EditorWineFixture.h"

// The controls in the window's client area at 96 dpi: group box offset plus
// place in the group. Width 0: a label as wide as its text.
const Expected controls[31] = {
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

const ChildInfo* Window::Find(const char* name) const {
    for (const Expected& control : controls) {
        if (std::string(control.name) != name) continue;
        for (const ChildInfo& child : Children)
            if (child.Bounds.left == control.left && child.Bounds.top == control.top && child.Class == control.windowClass)
                return &child;
    }
    return nullptr;
}

std::vector<std::string> Window::Items(const char* list) const {
    const ChildInfo* found = Find(list);
    return found ? ListItems(found->Window) : std::vector<std::string>{"<no list>"};
}

void EditorOnWine::SetUp() {
    ASSERT_FALSE(EditorBuild.empty()) << "usage: editor_wine_tests PATH-OF-Utility.exe PATH-OF-Shufflo.exe";
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int serial = 0;
    folder_ = std::string(temp) + "utility-e2e-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    ASSERT_TRUE(CopyFileA(EditorBuild.c_str(), Program().c_str(), FALSE));
    if (!ChangerBuild.empty()) CopyFileA(ChangerBuild.c_str(), Changer().c_str(), FALSE);
    CreateDirectoryA(Sounds().c_str(), nullptr);
    for (const char* name : {"chime.wav", "gong.wav"}) Make(Sounds() + "\\" + name);
    for (const char* name : {"a", "b", "c", "d", "e"})
        Make(Directory(GetWindowsDirectoryA) + "\\UtilityTest " + name + ".bmp");
}

void EditorOnWine::TearDown() {
    for (const std::string& file : made_) DeleteFileA(file.c_str());
    DeleteFileA(Settings().c_str());
    DeleteFileA(Program().c_str());
    DeleteFileA(Changer().c_str());
    RemoveDirectoryA(Sounds().c_str());
    RemoveDirectoryA(folder_.c_str());
}

void EditorOnWine::Make(const std::string& path, const std::string& bytes) {
    WriteFileBytes(path, bytes);
    made_.push_back(path);
}

Window EditorOnWine::MainWindow(RunningProgram& program) {
    Window window;
    window.Handle = program.WaitForWindow("TfmMain");
    if (window.Handle) window.Children = ChildrenOf(window.Handle);
    return window;
}
