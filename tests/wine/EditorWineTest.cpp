// Utility.exe itself under Wine and Xvfb, checked from outside: the main
// window's controls as designed, and the loading of settings files.

#include "EditorWineFixture.h"

#include <shlobj.h>

#include <cstdio>

namespace {

const std::string Title = "サウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択  Ver 1.10";

// The tab order of the window, by name.
const char* tabOrder[] = {"ListBox1", "btPlay1",  "btAdd1",     "btDel1",      "ListBox3", "btPlay3", "btAdd3",
                          "btDel3",   "BitBtn1",  "BitBtn2",    "btShortCut",  "btUnInstall", "ListBox2", "btPlay2",
                          "btAdd2",   "btDel2",   "ListBox4",   "btPlay4",     "btAdd4",   "btDel4"};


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

    EXPECT_EQ(window.Children.size(), ExpectedControls().size()) << "no control more, none less";
    for (const Expected& expected : ExpectedControls()) {
        const ChildInfo* child = window.Find(expected.name);
        ASSERT_TRUE(child) << expected.name << " at its place";
        if (expected.text) {
            EXPECT_EQ(child->Text, expected.text) << expected.name;
        }
        if (expected.width) {
            EXPECT_EQ(child->Bounds.right - child->Bounds.left, expected.width) << expected.name;
        } else {
            // Only that it has a width: GDI measures ANSI text in the
            // system's code page, not the one a manifest gives the program
            // ("Use UTF-8 code pages in Windows apps"), so the width of a
            // Japanese label differs where the system's is not 932.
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

    // The taskbar button belongs to the application window, which owns the main window.
    HWND application = GetWindow(window.Handle, GW_OWNER);
    ASSERT_TRUE(application);
    EXPECT_EQ(ClassOf(application), "TApplication");
    EXPECT_EQ(WindowText(application), ApplicationTitle);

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

// Folders made through the wide calls with "\\?\", deeper than the "A"
// calls take; removed with what was put in them, deepest first.
class DeepFolder {
public:
    // Folders under from, so that from\...\name has length characters.
    DeepFolder(std::string from, std::size_t nameSize, std::size_t length) : path_(std::move(from)) {
        for (std::size_t missing; (missing = length - std::min(length, path_.size() + 1 + nameSize)) >= 2;) {
            path_ += "\\" + std::string(missing >= 43 ? 40 : missing - 1, 'd');
            made_.push_back(Long(path_));
            EXPECT_TRUE(CreateDirectoryW(made_.back().c_str(), nullptr)) << GetLastError();
        }
        EXPECT_EQ(path_.size() + 1 + nameSize, length);
    }
    ~DeepFolder() {
        for (auto path = made_.rbegin(); path != made_.rend(); ++path)
            if (!DeleteFileW(path->c_str())) RemoveDirectoryW(path->c_str());
    }
    const std::string& Path() const { return path_; }
    bool Put(const std::string& name, const std::string& bytes) {
        made_.push_back(Long(path_ + "\\" + name));
        HANDLE file = CreateFileW(made_.back().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        DWORD written = 0;
        const bool wrote = file != INVALID_HANDLE_VALUE &&
                           WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        return wrote && written == bytes.size();
    }
    bool Copy(const std::string& from, const std::string& name) {
        made_.push_back(Long(path_ + "\\" + name));
        return CopyFileW(Long(from).c_str(), made_.back().c_str(), TRUE);
    }

private:
    static std::wstring Long(const std::string& path) { return L"\\\\?\\" + std::wstring(path.begin(), path.end()); }
    std::string path_;
    std::vector<std::wstring> made_;
};

// A sound that is there, in a folder whose path with the name passes
// MAX_PATH characters: the "A" calls refuse the path, and the box says so
// rather than "not found".
TEST_F(EditorOnWine, ACandidatePathTooLongForTheSystemIsSaidAsSuch) {
    CreateDirectoryA(Sounds().c_str(), nullptr);
    DeepFolder folder(Sounds(), std::string("far.wav").size(), 281);
    ASSERT_TRUE(folder.Put("far.wav", "")) << "the sound is there";
    const std::string deep = folder.Path();
    WriteFileBytes(Settings(), FormatSettings(deep, {{{"far.wav"}, {}, {}, {}}}));

    RunningProgram program(Program());
    HWND box = program.WaitForWindow("#32770");
    ASSERT_TRUE(box);
    BoxSeen seen = AnswerBox(box, "OK");
    EXPECT_EQ(seen.Caption, "ｴﾗｰ");
    EXPECT_EQ(seen.Text, "下記のファイルは、パスが長すぎるため、Windows から使えません。\r【" + deep +
                             "\\far.wav】\rパスが短いフォルダに移してから、選び直して下さい。");
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    EXPECT_EQ(window.Items("ListBox1"), std::vector<std::string>{"far.wav"}) << "still listed";
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

// The editor, renamed short, started from a folder so deep that the settings
// file's path passes MAX_PATH characters while its own does not (Wine starts
// no program from a longer path): it says so, and does not take the file for
// none. The changer reads the file of its own name, as long as its path, so
// it cannot start where the file's path is too long.
TEST_F(EditorOnWine, ASettingsPathTooLongForTheSystemIsSaidAsSuch) {
    DeepFolder folder(folder_, std::string("Shufflo.dat").size(), 262);
    ASSERT_TRUE(folder.Copy(Program(), "U.exe"));
    ASSERT_TRUE(folder.Put("Shufflo.dat", FormatSettings(Sounds(), {{{"chime.wav"}, {}, {}, {}}})));
    const std::string said = "設定ファイルのパスが長すぎるため、読み込めません。\r【" + folder.Path() +
                             "\\Shufflo.dat】\rUtility.exe と Shufflo.exe を、パスが短く、自分だけが書き込める"
                             "フォルダ（Readme.txt の「インストール」）に移して、登録し直して下さい.";

    RunningProgram editor(folder.Path() + "\\U.exe");
    ASSERT_TRUE(editor.Started()) << GetLastError();
    HWND box = editor.WaitForWindow("#32770");
    ASSERT_TRUE(box);
    BoxSeen seen = AnswerBox(box, "OK");
    EXPECT_EQ(seen.Caption, ApplicationTitle);
    EXPECT_EQ(seen.Text, said);
    Window window = MainWindow(editor);
    ASSERT_TRUE(window.Handle);
    EXPECT_TRUE(window.Items("ListBox1").empty());
    seen = PressAndAnswer(editor, window["BitBtn1"]);
    EXPECT_EQ(seen.Text.substr(0, seen.Text.find('\r')), "設定ファイルを読み込めなかったため、保存できません。")
        << "not I/O ｴﾗｰ (206)";
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(), 0u);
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

    // The window shows nothing of the file: saving it would lose the settings.
    const std::string before = ReadFileBytes(Settings());
    Click(window["BitBtn1"]);
    HWND refusal = program.WaitForWindow("#32770");
    ASSERT_TRUE(refusal);
    seen = AnswerBox(refusal, "OK");
    EXPECT_EQ(seen.Text, "設定ファイルを読み込めなかったため、保存できません。\r【" + Settings() +
                             "】\r原因を取り除いてから、起動し直して下さい。");
    EXPECT_TRUE(WaitUntilHidden(refusal));
    EXPECT_EQ(ReadFileBytes(Settings()), before);
    EXPECT_TRUE(IsWindowVisible(window.Handle));
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(ReadFileBytes(Settings()), before);
}

// Another program that reads the settings file a moment, as the changer at
// logon or a virus scanner does: the save waits for it and goes through.
TEST_F(EditorOnWine, ASaveOutlastsABriefHoldOnTheSettingsFile) {
    WriteSettings({{{"chime.wav"}, {}, {}, {}}});
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    HANDLE reader = CreateFileA(Settings().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    Click(window["BitBtn1"]);
    Sleep(300);
    CloseHandle(reader);
    DWORD exitCode = program.WaitForExit(5000);
    if (exitCode == STILL_ACTIVE) {
        HWND box = program.WaitForWindow("#32770", 100);
        ADD_FAILURE() << "the save did not go through: " << (box ? AnswerBox(box, "OK").Text : std::string("no box"));
        PostMessageA(window.Handle, WM_CLOSE, 0, 0);
        program.WaitForExit();
        return;
    }
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(ReadFileBytes(Settings()), FormatSettings(Sounds(), {{{"chime.wav"}, {}, {}, {}}}));
    EXPECT_EQ(ReadFileBytes(folder_ + "\\Shufflo.tmp"), "<none>") << "no temporary file left";
}

// A folder of the settings file's name, there at the start or put there
// after the load: the load and the save say so, and nothing is removed.
TEST_F(EditorOnWine, AFolderInTheSettingsFilesPlaceIsSaidAsSuch) {
    const std::string said = "設定ファイルの場所に、同じ名前のフォルダがあります。\r【" + Settings() +
                             "】\rそのフォルダを別の場所に移すか、名前を変えて下さい";
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "there at the start" : "put there after the load");
        if (atStart) ASSERT_TRUE(CreateDirectoryA(Settings().c_str(), nullptr));
        else WriteSettings({{{"chime.wav"}, {}, {}, {}}});
        RunningProgram program(Program());
        if (atStart) {
            HWND box = program.WaitForWindow("#32770");
            ASSERT_TRUE(box);
            BoxSeen seen = AnswerBox(box, "OK");
            EXPECT_EQ(seen.Caption, "ｴﾗｰ");
            EXPECT_EQ(seen.Text, said);
        }
        Window window = MainWindow(program);
        ASSERT_TRUE(window.Handle);
        if (!atStart) {
            ASSERT_TRUE(DeleteFileA(Settings().c_str()));
            ASSERT_TRUE(CreateDirectoryA(Settings().c_str(), nullptr));
        }
        BoxSeen seen = PressAndAnswer(program, window["BitBtn1"]);
        EXPECT_EQ(seen.Text, said) << "not the question for a deleted file";
        EXPECT_EQ(GetFileAttributesA(Settings().c_str()) & FILE_ATTRIBUTE_DIRECTORY, DWORD(FILE_ATTRIBUTE_DIRECTORY));
        EXPECT_EQ(ReadFileBytes(folder_ + "\\Shufflo.tmp"), "<none>");
        EXPECT_TRUE(IsWindowVisible(window.Handle));
        PostMessageA(window.Handle, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WaitForExit(), 0u);
        EXPECT_TRUE(RemoveDirectoryA(Settings().c_str()));
    }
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

// Enter in a list runs the default button: the save, which ends the program.
TEST_F(EditorOnWine, EnterInAListSaves) {
    WriteSettings({{{"chime.wav"}, {}, {}, {}}});
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    SendMessageW(window["ListBox1"], LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"gong.wav"));
    HWND list = window["ListBox1"];
    PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(list, WM_KEYUP, VK_RETURN, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
    EXPECT_EQ(ReadFileBytes(Settings()), FormatSettings(Sounds(), {{{"chime.wav", "gong.wav"}, {}, {}, {}}}));
}

// The question before a remove: Esc and the close button answer "ｷｬﾝｾﾙ", OK removes.
TEST_F(EditorOnWine, TheRemoveQuestionAnsweredByEscTheCloseButtonAndOk) {
    WriteSettings({{{"chime.wav", "gong.wav"}, {}, {}, {}}});
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    auto ask = [&](auto answer) {
        Click(window["btDel1"]);
        HWND box = program.WaitForWindow("#32770");
        ASSERT_TRUE(box);
        answer(box);
        EXPECT_TRUE(WaitUntilHidden(box));
    };
    ask([](HWND box) {
        HWND focus = GetDlgItem(box, IDOK);
        PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(focus, WM_KEYUP, VK_ESCAPE, 0);
    });
    EXPECT_EQ(window.Items("ListBox1").size(), 2u) << "Esc cancels";
    ask([](HWND box) { PostMessageA(box, WM_CLOSE, 0, 0); });
    EXPECT_EQ(window.Items("ListBox1").size(), 2u) << "the close button cancels";
    ask([](HWND box) { AnswerBox(box, "OK"); });
    EXPECT_EQ(window.Items("ListBox1"), std::vector<std::string>{"gong.wav"}) << "OK removes the selected entry";
    EXPECT_EQ(SendMessageW(window["ListBox1"], LB_GETCURSEL, 0, 0), LB_ERR) << "and leaves no selection";
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

// The exception box's text for a failure of the shell: the system's message
// for the HRESULT without trailing blanks, line breaks and full stops, then ".".
std::string OleErrorBoxText(HRESULT result) {
    char* text = nullptr;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length && text ? std::string(text, length) : "";
    if (text) LocalFree(text);
    while (!message.empty() && std::string(" \r\n.").find(message.back()) != std::string::npos) message.pop_back();
    if (message.empty()) {
        char code[32];
        std::snprintf(code, sizeof code, "OLE ｴﾗｰ %.8lx", static_cast<unsigned long>(result));
        message = code;
    }
    return static_cast<unsigned char>(message.back()) > '.' ? message + "." : message;
}

// A folder standing where the shortcut goes in the user's real Startup
// folder: the save is refused and so is the delete. Both buttons report it
// in the exception box and confirm nothing.
TEST_F(EditorOnWine, AFolderWhereTheShortcutGoesIsReportedByBothButtons) {
    char startup[MAX_PATH + 1] = {};
    ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, startup, CSIDL_STARTUP, TRUE));
    struct Squatter {
        std::string path;
        ~Squatter() { RemoveDirectoryA(path.c_str()); }
    } folder{std::string(startup) + "\\Windows動作変更.lnk"};
    ASSERT_TRUE(CreateDirectoryA(folder.path.c_str(), nullptr)) << folder.path << " error " << GetLastError();

    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    const struct {
        const char* button;
        std::string text;
    } presses[] = {
        {"btShortCut", OleErrorBoxText(E_ACCESSDENIED)},
        {"btUnInstall", "ﾌｧｲﾙへのｱｸｾｽが拒否されました."},
    };
    for (const auto& press : presses) {
        BoxSeen seen = PressAndAnswer(program, window[press.button]);
        EXPECT_EQ(seen.Caption, ApplicationTitle) << press.button << ": the exception box, no confirmation";
        EXPECT_EQ(seen.Text, press.text) << press.button;
        EXPECT_EQ(seen.Buttons, std::vector<std::string>{"OK"}) << press.button;
    }
    DWORD attributes = GetFileAttributesA(folder.path.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) << "the folder stays";
    PostMessageA(window.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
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
    EXPECT_EQ(children.size(), ExpectedControls().size());
    for (const Expected& expected : ExpectedControls()) {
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
