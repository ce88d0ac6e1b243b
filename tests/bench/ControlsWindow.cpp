// A program that opens one window holding the editor's 31 controls, made
// the plainest way: the same window classes, styles, font and manifest
// (common controls 6), and nothing else: no application window, no icon,
// no preview window, no settings. The floor of the editor's start, beside
// the empty window of minimal_window.

#include <windows.h>
#include <commctrl.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

struct Child {
    const char* windowClass;
    DWORD style, extendedStyle;
    const char* text;
    int left, top, width, height;  // in a panel: relative to its group box
};

// One category panel: its group box first, then what it holds.
const Child Panel[] = {
    {"BUTTON", BS_GROUPBOX, 0, " 起動時のサウンド ", 0, 0, 258, 158},
    {"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE, "", 10, 40, 238, 82},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, "再 生", 16, 126, 64, 24},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, "追 加", 96, 126, 64, 24},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, "除 外", 176, 126, 64, 24},
    {"STATIC", SS_LEFT | SS_NOPREFIX, 0, "ﾌｧｲﾙの場所：", 8, 20, 80, 15},
    {"STATIC", SS_LEFT | SS_NOPREFIX, 0, "C:\\WINDOWS\\MEDIA\\", 95, 20, 150, 15},
};
const Child Commands[] = {
    {"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, "設定保存", 304, 332, 94, 26},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, "設定破棄", 424, 332, 94, 26},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, "自動起動の登録", 8, 332, 120, 26},
    {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, "自動起動の解除", 144, 332, 120, 26},
};
const POINT PanelPlaces[] = {{7, 4}, {277, 4}, {7, 168}, {277, 168}};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "ControlsWindow";
    RegisterClassA(&windowClass);
    RECT outer = {0, 0, 542, 363};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU, extendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    AdjustWindowRectEx(&outer, style, FALSE, extendedStyle);
    HWND window = CreateWindowExA(extendedStyle, "ControlsWindow", "Controls", style, 200, 150, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    HFONT font = CreateFontA(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "ＭＳ Ｐゴシック");
    auto add = [&](const Child& child, POINT origin) {
        HWND control = CreateWindowExA(child.extendedStyle, child.windowClass, child.text, WS_CHILD | WS_VISIBLE | child.style,
                                       origin.x + child.left, origin.y + child.top, child.width, child.height, window,
                                       nullptr, instance, nullptr);
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    };
    for (int panel = 0; panel < 4; ++panel)
        for (const Child& child : Panel)
            // The exit sounds' panel shares the folder shown above it: one label fewer.
            if (!(panel == 2 && &child == &Panel[6])) add(child, PanelPlaces[panel]);
    for (const Child& child : Commands) add(child, {0, 0});
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DeleteObject(font);
    return 0;
}
