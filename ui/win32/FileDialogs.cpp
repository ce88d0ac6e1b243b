#include "ui/win32/FileDialogs.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "ui/TOpenDialog.h"
#include "ui/win32/Dpi.h"

namespace {

const int PreviewSize = 168;  // pixels at 96 dpi
const int PreviewMargin = 8;
const char ShownBitmap[] = "ShuffloShownBitmap";  // the hook's property: the bitmap in the pane

// The picture at path shrunk or grown to fit a square of side size, its
// proportions kept; null when the file is no bitmap.
HBITMAP PreviewOf(const char* path, int size) {
    auto picture = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!picture) return nullptr;
    BITMAP info;
    if (!GetObjectA(picture, sizeof info, &info)) {
        DeleteObject(picture);
        return nullptr;
    }
    int width = info.bmWidth, height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    int shownWidth = size, shownHeight = size;
    if (width > 0 && height > 0) {
        if (width >= height) shownHeight = MulDiv(size, height, width);
        else shownWidth = MulDiv(size, width, height);
    }
    HDC screen = GetDC(nullptr);
    HDC from = CreateCompatibleDC(screen), to = CreateCompatibleDC(screen);
    HBITMAP preview = CreateCompatibleBitmap(screen, shownWidth > 0 ? shownWidth : 1, shownHeight > 0 ? shownHeight : 1);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldFrom = SelectObject(from, picture), oldTo = SelectObject(to, preview);
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, shownWidth, shownHeight, from, 0, 0, width, height, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    DeleteObject(picture);
    return preview;
}

// The hook of the picture dialog: adds the preview pane and keeps it current.
UINT_PTR CALLBACK PreviewHook(HWND hook, UINT message, WPARAM, LPARAM lParam) {
    auto preview = reinterpret_cast<HWND>(GetWindowLongPtrA(hook, GWLP_USERDATA));
    if (message == WM_DESTROY) {
        // The pane never deletes the bitmap it shows: the last one is ours to delete.
        if (auto last = static_cast<HBITMAP>(RemovePropA(hook, ShownBitmap))) DeleteObject(last);
        return 0;
    }
    if (message != WM_NOTIFY) return 0;
    auto* notice = reinterpret_cast<OFNOTIFYA*>(lParam);
    HWND dialog = GetParent(hook);
    if (notice->hdr.code == CDN_INITDONE) {
        RECT outer, client;
        GetWindowRect(dialog, &outer);
        GetClientRect(dialog, &client);
        int size = ScaleToScreen(PreviewSize), margin = ScaleToScreen(PreviewMargin);
        SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left + size + 2 * margin, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        preview = CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE,
                                  client.right + margin, margin, size, size, dialog, nullptr, nullptr, nullptr);
        SetWindowLongPtrA(hook, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(preview));
    } else if (notice->hdr.code == CDN_SELCHANGE && preview) {
        char path[MAX_PATH * 4] = {};
        SendMessageA(dialog, CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
        HBITMAP shown = PreviewOf(path, ScaleToScreen(PreviewSize) - 4);
        auto old = reinterpret_cast<HBITMAP>(SendMessageA(preview, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown)));
        if (old) DeleteObject(old);
        SetPropA(hook, ShownBitmap, shown);
    }
    return 0;
}

}  // namespace

bool RunOpenDialog(HWND owner, TOpenDialog& dialog) {
    std::string filter = dialog.FilterText + '\0' + dialog.FilterPattern + '\0' + '\0';
    std::vector<char> file(32768, '\0');
    OPENFILENAMEA options = {};
    // The Windows 95 family and NT 4 know only the shorter record.
    options.lStructSize = (GetVersion() & 0x80000000) || LOBYTE(LOWORD(GetVersion())) < 5 ? OPENFILENAME_SIZE_VERSION_400A
                                                                                           : sizeof options;
    options.hwndOwner = owner;
    options.lpstrFilter = filter.c_str();
    options.lpstrFile = file.data();
    options.nMaxFile = static_cast<DWORD>(file.size());
    options.lpstrInitialDir = dialog.InitialDir.empty() ? nullptr : dialog.InitialDir.c_str();
    options.lpstrTitle = dialog.Title.c_str();
    options.lpstrDefExt = dialog.DefaultExtension.c_str();
    options.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ENABLESIZING;
    if (dialog.PicturePreview) {
        options.Flags |= OFN_ENABLEHOOK;
        options.lpfnHook = PreviewHook;
    }
    if (!GetOpenFileNameA(&options)) return false;
    dialog.FileName = file.data();
    return true;
}
