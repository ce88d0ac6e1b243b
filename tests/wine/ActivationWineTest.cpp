// Activation, focus and the keyboard as Windows hands them on: with another
// program's window on the desktop behind the editor, each modal window of the
// editor gives the activation and the foreground back to the main window when
// it closes, and the focus comes back to the control that had it (a modal
// that hid before its owner was enabled again would leave the system to
// activate the other program's window); a box is owned by the main window
// whatever window is active; Enter, Tab and Esc typed as a user types them
// reach the push button the dialog manager would choose.

#include "EditorWineFixture.h"
#include "support/Bitmaps.h"

namespace {

// A window of this process, on a thread of its own that answers what the
// system sends it, and counts the times it was activated: under Wine the
// window manager may hand the activation back soon after, which Windows
// never does.
class OtherProgramWindow {
public:
    OtherProgramWindow() {
        thread_ = CreateThread(nullptr, 0, Run, this, 0, &threadId_);
        WaitForSingleObject(ready_, 10000);
    }
    ~OtherProgramWindow() {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
        CloseHandle(ready_);
    }
    HWND Window() const { return window_; }
    // Since the last call.
    LONG TakeActivations() { return InterlockedExchange(&activations, 0); }

private:
    static LONG activations;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) InterlockedIncrement(&activations);
        return DefWindowProcA(window, message, wParam, lParam);
    }

    static DWORD WINAPI Run(LPVOID parameter) {
        auto* self = static_cast<OtherProgramWindow*>(parameter);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = Procedure;
        windowClass.lpszClassName = "ActivationTestOther";
        RegisterClassA(&windowClass);
        self->window_ = CreateWindowExA(0, windowClass.lpszClassName, "Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                        0, 0, 900, 700, nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(self->window_);
        SetEvent(self->ready_);
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
        DestroyWindow(self->window_);
        return 0;
    }

    HANDLE ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    HWND window_ = nullptr;
};

LONG OtherProgramWindow::activations = 0;

struct Activation {
    HWND Foreground = nullptr, Active = nullptr, Focus = nullptr;
};

Activation ActivationOf(HWND window) {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    return {GetForegroundWindow(), thread.hwndActive, thread.hwndFocus};
}

std::string Describe(HWND window) {
    if (!window) return "none";
    char windowClass[64] = {};
    GetClassNameA(window, windowClass, sizeof windowClass);
    return std::string(windowClass) + " \"" + WindowText(window) + "\"";
}

// The main window is foreground and active and focus is on control; waits
// for the system to settle, and reports what holds instead.
testing::AssertionResult ActiveWithFocusOn(HWND main, HWND control) {
    Activation now;
    for (int waited = 0; waited <= 3000; waited += 20) {
        now = ActivationOf(main);
        if (now.Foreground == main && now.Active == main && now.Focus == control) return testing::AssertionSuccess();
        Sleep(20);
    }
    return testing::AssertionFailure() << "foreground " << Describe(now.Foreground) << ", active "
                                       << Describe(now.Active) << ", focus " << Describe(now.Focus);
}

enum class Ending { PictureClicked, CloseButton, Ok, Cancel };

struct ModalCase {
    const char* what;
    const char* button;      // clicked: it takes the focus, and opens the modal window
    const char* modalClass;  // "#32770": a message box or a file dialog
    Ending ending;
};

const ModalCase modalCases[] = {
    {"the preview, closed by a click on the picture", "btPlay4", "TfmDisp", Ending::PictureClicked},
    {"the preview, closed by its close button", "btPlay4", "TfmDisp", Ending::CloseButton},
    {"an information box", "btUnInstall", "#32770", Ending::Ok},
    {"a question answered ｷｬﾝｾﾙ", "btDel4", "#32770", Ending::Cancel},
    {"an error box (the sound is gone)", "btPlay1", "#32770", Ending::Ok},
    {"the exception box (the settings file is held)", "BitBtn1", "#32770", Ending::Ok},
    {"the sound file dialog", "btAdd1", "#32770", Ending::Cancel},
    {"the screen saver file dialog", "btAdd3", "#32770", Ending::Cancel},
    {"the wallpaper file dialog with its preview pane", "btAdd4", "#32770", Ending::Cancel},
};

void End(HWND modal, Ending ending) {
    switch (ending) {
    case Ending::PictureClicked:
        PostMessageA(FindWindowExA(modal, nullptr, "TImage", nullptr), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        break;
    case Ending::CloseButton: PostMessageA(modal, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case Ending::Ok: AnswerBox(modal, "OK"); break;
    case Ending::Cancel: PostMessageA(modal, WM_COMMAND, IDCANCEL, 0); break;
    }
}

// Keys and clicks as the user makes them, through the system's input queue
// to the foreground window.
void PressKey(WORD key) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

void ClickWithMouse(HWND window) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
}

// The focus of the main window's thread once it has left from; null after the time allowed.
HWND FocusMovedFrom(HWND main, HWND from) {
    for (int waited = 0; waited <= 3000; waited += 20) {
        HWND focus = ActivationOf(main).Focus;
        if (focus && focus != from) return focus;
        Sleep(20);
    }
    return nullptr;
}

// The push buttons of the window that show the default border.
std::vector<std::string> DefaultButtons(const Window& window) {
    std::vector<std::string> found;
    for (const ChildInfo& child : window.Children)
        if (ClassOf(child.Window) == "Button" && (GetWindowLongA(child.Window, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            found.push_back(WindowText(child.Window));
    return found;
}

bool IsPushButton(HWND window) {
    return ClassOf(window) == "Button" && (GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
}

// A push button that has the focus, by a click or by Tab, is the default:
// it shows the border and Enter presses it. With the focus on a list,
// 設定保存 is the default again, and Enter saves (and closes).
TEST_F(EditorOnWine, EnterPressesThePushButtonThatHasTheFocus) {
    RunningProgram program(Program());
    Window main = MainWindow(program);
    ASSERT_TRUE(main.Handle);
    ASSERT_TRUE(ActiveWithFocusOn(main.Handle, main["ListBox1"])) << "at the start";
    EXPECT_EQ(DefaultButtons(main), std::vector<std::string>{"設定保存"}) << "at the start";

    ClickWithMouse(main["btAdd1"]);
    HWND dialog = program.WaitForWindow("#32770", 10000);
    ASSERT_TRUE(dialog) << "the click opened the sound dialog";
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntilHidden(dialog));
    ASSERT_TRUE(ActiveWithFocusOn(main.Handle, main["btAdd1"]));
    EXPECT_EQ(DefaultButtons(main), std::vector<std::string>{"追 加"}) << "the clicked button has the border";
    PressKey(VK_RETURN);
    dialog = program.WaitForWindow("#32770", 10000);
    EXPECT_TRUE(dialog) << "Enter pressed 追 加, which has the focus";
    if (dialog) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(WaitUntilHidden(dialog));
    }
    ASSERT_EQ(program.WaitForExit(0), STILL_ACTIVE) << "Enter saved and closed the editor";

    // Once round the tab order from 追 加: the border follows each push
    // button and goes back to 設定保存 whenever a list has the focus.
    HWND at = main["btAdd1"];
    ASSERT_TRUE(ActiveWithFocusOn(main.Handle, at));
    for (int step = 0; step < 20 && at != main["ListBox1"]; ++step) {
        PressKey(VK_TAB);
        at = FocusMovedFrom(main.Handle, at);
        ASSERT_TRUE(at) << "Tab moved the focus, step " << step;
        const std::string expected = IsPushButton(at) ? WindowText(at) : "設定保存";
        EXPECT_EQ(DefaultButtons(main), std::vector<std::string>{expected}) << "focus on " << ClassOf(at) << " \""
                                                                            << WindowText(at) << "\"";
    }
    ASSERT_EQ(at, main["ListBox1"]) << "the tab order came round";

    // The default id, as IsDialogMessage asks and sets it.
    EXPECT_EQ(SendMessageA(main.Handle, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    const int shortCut = GetDlgCtrlID(main["btShortCut"]);
    EXPECT_TRUE(SendMessageA(main.Handle, DM_SETDEFID, shortCut, 0));
    EXPECT_EQ(SendMessageA(main.Handle, DM_GETDEFID, 0, 0), MAKELRESULT(shortCut, DC_HASDEFID));
    EXPECT_EQ(DefaultButtons(main), std::vector<std::string>{"自動起動の登録"}) << "the border moves with it";
    SendMessageA(main.Handle, DM_SETDEFID, IDOK, 0);
    EXPECT_EQ(DefaultButtons(main), std::vector<std::string>{"設定保存"});
    PressKey(VK_RETURN);
    EXPECT_EQ(program.WaitForExit(), 0u) << "Enter on a list saves, which closes the window";
}

// The fifth candidate disables 追 加, which had the focus: the focus moves on
// first, so that the keys still reach the window.
TEST_F(EditorOnWine, AFullListMovesTheFocusOnAndTheKeysStillWork) {
    const std::string windows = Directory(GetWindowsDirectoryA);
    CandidateLists lists;
    for (const char* name : {"FocusTest a.bmp", "FocusTest b.bmp", "FocusTest c.bmp", "FocusTest d.bmp"}) {
        Make(windows + "\\" + name, BitmapFile(8, 8, 24));
        lists[IndexOf(Category::Wallpaper)].push_back(name);
    }
    Make(windows + "\\FocusTest e.bmp", BitmapFile(8, 8, 24));
    WriteSettings(lists);
    RunningProgram program(Program());
    Window main = MainWindow(program);
    ASSERT_TRUE(main.Handle);

    Click(main["btAdd4"]);
    HWND dialog = program.WaitForWindow("#32770", 10000);
    ASSERT_TRUE(dialog);
    ChooseFile(dialog, windows + "\\FocusTest e.bmp");
    ASSERT_TRUE(WaitUntilHidden(dialog));
    for (int waited = 0; waited < 3000 && IsWindowEnabled(main["btAdd4"]); waited += 20) Sleep(20);
    ASSERT_FALSE(IsWindowEnabled(main["btAdd4"])) << "the list is full";
    HWND focus = FocusMovedFrom(main.Handle, main["btAdd4"]);
    ASSERT_TRUE(focus) << "a control of the window has the focus";
    EXPECT_TRUE(IsChild(main.Handle, focus));
    EXPECT_TRUE(IsWindowEnabled(focus));
    EXPECT_EQ(focus, main["btDel4"]) << "the next tab stop, as Tab would take it";
    PressKey(VK_ESCAPE);
    EXPECT_EQ(program.WaitForExit(), 0u) << "Esc ends the editor";
}

// The user has switched to another program while the editor works (a long
// sound blocks it): the box the command then shows is owned by the main
// window, which stays disabled under it, and has no taskbar button of its own.
TEST_F(EditorOnWine, ABoxIsOwnedByTheMainWindowWhateverWindowIsActive) {
    const std::string wallpaper = Directory(GetWindowsDirectoryA) + "\\OwnerTest.bmp";
    Make(wallpaper, BitmapFile(8, 8, 24));
    WriteSettings({{{}, {}, {}, {"OwnerTest.bmp"}}});
    RunningProgram program(Program());
    Window main = MainWindow(program);
    ASSERT_TRUE(main.Handle);
    DeleteFileA(wallpaper.c_str());
    OtherProgramWindow other;
    ASSERT_TRUE(other.Window());
    for (int waited = 0; waited < 3000 && GetForegroundWindow() != other.Window(); waited += 20) Sleep(20);
    ASSERT_EQ(GetForegroundWindow(), other.Window()) << "the other program is in front";

    // The command as the button gives it, without a click that would activate the editor.
    PostMessageA(main.Handle, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(main["btPlay4"]), BN_CLICKED),
                 reinterpret_cast<LPARAM>(main["btPlay4"]));
    HWND box = program.WaitForWindow("#32770", 10000);
    ASSERT_TRUE(box) << "the not-found box";
    EXPECT_EQ(GetWindow(box, GW_OWNER), main.Handle);
    EXPECT_FALSE(IsWindowEnabled(main.Handle)) << "the main window takes no input while the box stands";
    BoxSeen seen = AnswerBox(box, "OK");
    EXPECT_EQ(seen.Caption, "ｴﾗｰ");
    ASSERT_TRUE(WaitUntilHidden(box));
    for (int waited = 0; waited < 3000 && !IsWindowEnabled(main.Handle); waited += 20) Sleep(20);
    EXPECT_TRUE(IsWindowEnabled(main.Handle)) << "enabled again once the box is closed";
    PostMessageA(main.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(EditorOnWine, EveryModalWindowGivesTheActivationAndTheFocusBack) {
    OtherProgramWindow other;
    ASSERT_TRUE(other.Window());
    const std::string wallpaper = Directory(GetWindowsDirectoryA) + "\\ActivationTest.bmp";
    Make(wallpaper, BitmapFile(64, 48, 24));
    Make(Sounds() + "\\ActivationTest.wav");
    WriteSettings({{{"ActivationTest.wav"}, {}, {}, {"ActivationTest.bmp"}}});
    RunningProgram program(Program());
    Window main = MainWindow(program);
    ASSERT_TRUE(main.Handle);
    ASSERT_TRUE(ActiveWithFocusOn(main.Handle, main["ListBox1"])) << "at the start";
    DeleteFileA((Sounds() + "\\ActivationTest.wav").c_str());
    other.TakeActivations();

    for (const ModalCase& modalCase : modalCases) {
        SCOPED_TRACE(modalCase.what);
        // Held without sharing, the file makes the save fail with an I/O error.
        HANDLE held = std::string(modalCase.button) == "BitBtn1"
                          ? CreateFileA(Settings().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                          : INVALID_HANDLE_VALUE;
        Click(main[modalCase.button]);
        HWND modal = program.WaitForWindow(modalCase.modalClass, 10000);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);  // the save has failed by now, or never will
        ASSERT_TRUE(modal);
        End(modal, modalCase.ending);
        ASSERT_TRUE(WaitUntilHidden(modal));
        EXPECT_TRUE(ActiveWithFocusOn(main.Handle, main[modalCase.button]));
        EXPECT_EQ(other.TakeActivations(), 0) << "the other program's window was activated meanwhile";
    }
    PostMessageA(main.Handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

}  // namespace
