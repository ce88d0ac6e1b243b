#include "WindowDriver.h"

#include "base/PathNames.h"

namespace {

std::string ToCodePage932(const wchar_t* text) {
    int size = WideCharToMultiByte(932, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(932, 0, text, -1, &bytes[0], size, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

}  // namespace

// The wide call: the ANSI one marshals text oddly between processes under Wine.
std::string WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, &text[0], length + 1);
    return ToCodePage932(text.c_str());
}

RunningProgram::RunningProgram(const std::string& path) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string folder = ExtractFilePath(path);
    std::string commandLine = "\"" + path + "\"";
    if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process_))
        process_ = {};
}

RunningProgram::RunningProgram(const std::wstring& path) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process_))
        process_ = {};
}

RunningProgram::~RunningProgram() {
    if (!Started()) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND RunningProgram::WaitForWindow(const std::string& windowClass, DWORD timeoutMs) const {
    for (DWORD waited = 0; waited < timeoutMs; waited += 20) {
        if (HWND found = FindVisibleWindow(process_.dwProcessId, windowClass)) {
            // Answered once its thread has handled what came before: it has laid itself out.
            DWORD_PTR ignored = 0;
            SendMessageTimeoutA(found, WM_NULL, 0, 0, SMTO_BLOCK, timeoutMs, &ignored);
            return found;
        }
        if (WaitForSingleObject(process_.hProcess, 20) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

DWORD RunningProgram::WaitForExit(DWORD timeoutMs) const {
    WaitForSingleObject(process_.hProcess, timeoutMs);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

std::vector<ChildInfo> ChildrenOf(HWND window) {
    std::vector<ChildInfo> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        ChildInfo info = {child, ClassOf(child), WindowText(child), {}, IsWindowEnabled(child) != FALSE,
                          (GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) != 0};
        GetWindowRect(child, &info.Bounds);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&info.Bounds), 2);
        children.push_back(info);
    }
    return children;
}

std::vector<std::string> ListItems(HWND list) {
    std::vector<std::string> items;
    LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        items.push_back(ToCodePage932(text.c_str()));
    }
    return items;
}

BoxSeen AnswerBox(HWND box, const std::string& button) {
    BoxSeen seen;
    seen.Caption = WindowText(box);
    HWND press = nullptr;
    for (const ChildInfo& child : ChildrenOf(box)) {
        if (child.Class == "Static" && GetDlgCtrlID(child.Window) == 0xFFFF) seen.Text = child.Text;
        if (child.Class != "Button") continue;
        seen.Buttons.push_back(child.Text);
        if (child.Text == button) press = child.Window;
    }
    // Posted, not sent: a click on a modal box must not block the driver.
    if (press) PostMessageA(press, BM_CLICK, 0, 0);
    return seen;
}

void ChooseFile(HWND dialog, const std::string& path) {
    int length = MultiByteToWideChar(932, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(932, 0, path.c_str(), -1, &wide[0], length);
    wide.resize(wide.size() - 1);
    ChooseFile(dialog, wide);
}

// The combo box is a ComboBoxEx32 around a ComboBox here.
HWND FileNameBox(HWND dialog) {
    HWND box = GetDlgItem(dialog, 0x47C);
    if (!box) return GetDlgItem(dialog, 0x480);
    HWND inner = FindWindowExA(box, nullptr, "ComboBox", nullptr);
    return FindWindowExA(inner ? inner : box, nullptr, "Edit", nullptr);
}

HWND PicturePane(HWND dialog) {
    for (const ChildInfo& child : ChildrenOf(dialog)) {
        if (child.Class == "Static" && (GetWindowLongA(child.Window, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            return child.Window;
        if (child.Class == "#32770")
            if (HWND inside = PicturePane(child.Window)) return inside;
    }
    return nullptr;
}

void ChooseFile(HWND dialog, const std::wstring& path) {
    SendMessageW(FileNameBox(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

BoxSeen PressAndAnswer(const RunningProgram& program, HWND button) {
    Click(button);
    HWND box = program.WaitForWindow("#32770");
    if (!box) return {"<no box>", "", {}};
    BoxSeen seen = AnswerBox(box, "OK");
    WaitUntilHidden(box);
    return seen;
}

bool WaitUntilHidden(HWND window, DWORD timeoutMs) {
    for (DWORD waited = 0; waited < timeoutMs; waited += 20) {
        if (!IsWindow(window) || !IsWindowVisible(window)) return true;
        Sleep(20);
    }
    return false;
}
