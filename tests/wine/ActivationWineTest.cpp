// Activation as Windows hands it on: with another program's window on the
// desktop behind the editor, each modal window of the editor gives the
// activation and the foreground back to the main window when it closes, and
// the focus comes back to the control that had it. A modal that hid before
// its owner was enabled again would leave the system to activate the other
// program's window.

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
