// A screenshot for the scripts, taken when the picture is ready rather than
// after a fixed wait: starts a program, waits until its top-level window of
// the given class is visible, has painted and the screen has stopped
// changing, saves the whole screen (on a Wine virtual desktop, the desktop
// with the title bars it draws) as a 24-bit BMP, closes the window and
// waits for the program's end. Run it on the desktop to be shot:
//   wine explorer /desktop=NAME,WxH window_shot.exe PROGRAM CLASS OUT.bmp
// Exit code 0 when done, 1 when a step failed within its 30 s.

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../support/ProcessWindows.h"

namespace {

const DWORD TimeoutMs = 30000;

HWND AwaitVisible(const PROCESS_INFORMATION& process, const char* windowClass) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < TimeoutMs; Sleep(10)) {
        if (HWND window = FindVisibleWindow(process.dwProcessId, windowClass)) return window;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
    }
    return nullptr;
}

// Returns once the window's thread has handled what was queued before and
// has painted the whole window.
bool AwaitPainted(HWND window) {
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, TimeoutMs, &ignored)) return false;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, TimeoutMs, &ignored) != 0;
}

struct Picture {
    BITMAPINFOHEADER Header = {};
    std::vector<std::uint8_t> Bits;  // bottom-up rows, each padded to 4 bytes
};

Picture CaptureScreen() {
    Picture picture;
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    picture.Header = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    BITMAPINFO info = {};
    info.bmiHeader = picture.Header;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY)) {
            GdiFlush();
            auto* first = static_cast<std::uint8_t*>(bits);
            picture.Bits.assign(first, first + static_cast<std::size_t>((width * 3 + 3) & ~3) * height);
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// The screen once two captures a moment apart agree.
Picture SettledScreen() {
    Picture last = CaptureScreen();
    for (DWORD start = GetTickCount(); GetTickCount() - start < TimeoutMs;) {
        Sleep(50);
        Picture now = CaptureScreen();
        if (!now.Bits.empty() && now.Bits == last.Bits) return now;
        last = now;
    }
    return {};
}

bool SaveBmp(const Picture& picture, const char* path) {
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof picture.Header;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + picture.Bits.size());
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                   std::fwrite(&picture.Header, sizeof picture.Header, 1, out) == 1 &&
                   std::fwrite(picture.Bits.data(), picture.Bits.size(), 1, out) == 1;
    return std::fclose(out) == 0 && written;
}

// Saves the settled screen once the window has painted; the failure, or nullptr.
const char* Shoot(HWND window, const char* path) {
    if (!AwaitPainted(window)) return "the window did not paint";
    Picture picture = SettledScreen();
    if (picture.Bits.empty()) return "the screen did not settle or could not be read";
    if (!SaveBmp(picture, path)) return "the picture could not be saved";
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: window_shot PROGRAM CLASS OUT.bmp\n");
        return 2;
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string commandLine = std::string("\"") + argv[1] + "\"";
    if (!CreateProcessA(argv[1], &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "window_shot: %s did not start\n", argv[1]);
        return 1;
    }
    HWND window = AwaitVisible(process, argv[2]);
    const char* failure = window ? Shoot(window, argv[3]) : "no visible window of that class";
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, TimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        if (!failure) failure = "the program did not end when its window was closed";
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!failure) return 0;
    std::fprintf(stderr, "window_shot: %s: %s\n", argv[1], failure);
    return 1;
}
