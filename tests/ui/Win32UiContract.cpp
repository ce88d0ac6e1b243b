// The component contract against real windows and controls. A message box
// is modal: a second thread plays the user, finds the box of this process,
// reads it and answers it, while the first one waits in the box.

#include <windows.h>

#include "../wine/WindowDriver.h"
#include "UiContract.h"
#include "ui/win32/Win32Backend.h"

namespace {

const DWORD WaitMs = 10000;

struct Answering {
    BoxAnswer Answer;
    ShownBox Seen;
};

// Posts a key as the keyboard would bring it, to the window with the focus in the box.
void PressKey(HWND box, WPARAM key) {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    HWND focus = GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &thread) && thread.hwndFocus
                     ? thread.hwndFocus
                     : box;
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
}

DWORD WINAPI PlayUser(LPVOID parameter) {
    auto* job = static_cast<Answering*>(parameter);
    HWND box = nullptr;
    for (DWORD waited = 0; !box && waited < WaitMs; waited += 20) {
        box = FindVisibleWindow(GetCurrentProcessId(), "#32770");
        if (!box) Sleep(20);
    }
    if (!box) return 0;
    // Answered once the box's thread has handled what came before: it has laid itself out.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(box, WM_NULL, 0, 0, SMTO_BLOCK, WaitMs, &ignored);

    const char* button = job->Answer == BoxAnswer::Ok ? OkText : job->Answer == BoxAnswer::Cancel ? CancelText : "";
    BoxSeen read = AnswerBox(box, button);  // reads it; presses the button of that text, if it has one
    job->Seen.Shown = true;
    job->Seen.Caption = read.Caption;
    job->Seen.Text = read.Text;
    job->Seen.Buttons = read.Buttons;
    bool pressed = false;
    for (const std::string& text : read.Buttons) pressed = pressed || text == button;
    if (job->Answer == BoxAnswer::Escape) PressKey(box, VK_ESCAPE);
    // Closed also when the button asked for is missing, so that the test goes on to report it.
    else if (job->Answer == BoxAnswer::Close || !pressed) PostMessageA(box, WM_CLOSE, 0, 0);
    return 0;
}

class Win32UiFixture : public UiFixture {
public:
    Win32UiFixture() : backend_(GetModuleHandleA(nullptr)) {}
    ~Win32UiFixture() override { Finish(); }

    UiBackend& Backend() override { return backend_; }

    void Answer(BoxAnswer answer) override {
        Finish();
        job_ = {answer, {}};
        user_ = CreateThread(nullptr, 0, PlayUser, &job_, 0, nullptr);
    }

    ShownBox Seen() override {
        Finish();
        return job_.Seen;
    }

private:
    // Waits for the user's thread, handling what it sends to this thread's windows meanwhile.
    void Finish() {
        if (!user_) return;
        while (MsgWaitForMultipleObjects(1, &user_, FALSE, 3 * WaitMs, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
            MSG message;
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        CloseHandle(user_);
        user_ = nullptr;
    }

    Win32Backend backend_;
    Answering job_ = {BoxAnswer::Ok, {}};
    HANDLE user_ = nullptr;
};

std::unique_ptr<UiFixture> MakeWin32Fixture() { return std::make_unique<Win32UiFixture>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Win32, UiContract, testing::Values(&MakeWin32Fixture));
