#include "ui/win32/Win32Backend.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "base/Exception.h"
#include "base/IoError.h"
#include "base/NumberText.h"
#include "base/UserTexts.h"
#include "base/win32/SystemFunctions.h"
#include "base/win32/TrueNames.h"
#include "ui/StdCtrls.h"
#include "ui/win32/BitmapFile.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/Gdi.h"

namespace {

const int PreviewSize = 168;  // pixels at 96 dpi
const int PreviewMargin = 8;
const char ShownBitmap[] = "ShuffloShownBitmap";  // the hook's property: the bitmap in the pane

// Fitted to a size × size square; null when unreadable (held elsewhere, say): an empty pane.
OwnedBitmap PreviewOf(const char* path, int size) {
    OwnedBitmap picture = ReadBitmapFile(path).Bitmap;
    BITMAP info;
    if (!picture || !GetObjectA(picture.get(), sizeof info, &info)) return nullptr;
    int width = info.bmWidth, height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    int shownWidth = size, shownHeight = size;
    if (width > 0 && height > 0) {
        if (width >= height) shownHeight = MulDiv(size, height, width);
        else shownWidth = MulDiv(size, width, height);
    }
    const ScreenDc screen = GetScreenDc();
    MemoryDc from(CreateCompatibleDC(screen.get())), to(CreateCompatibleDC(screen.get()));
    OwnedBitmap preview(
        CreateCompatibleBitmap(screen.get(), shownWidth > 0 ? shownWidth : 1, shownHeight > 0 ? shownHeight : 1));
    HGDIOBJ oldFrom = SelectObject(from.get(), picture.get()), oldTo = SelectObject(to.get(), preview.get());
    SetShrinkMode(to.get());
    StretchBlt(to.get(), 0, 0, shownWidth, shownHeight, from.get(), 0, 0, width, height, SRCCOPY);
    SelectObject(from.get(), oldFrom);
    SelectObject(to.get(), oldTo);
    return preview;
}

// The W dialog where names are UTF-16 and it exists; else null, for the A one.
decltype(::GetOpenFileNameW)* WideDialog() {
    return NamesAreUtf16() ? system_function::GetOpenFileNameW.Get() : nullptr;
}

// Empty when the code page cannot represent the true name, so no best-fit substitute shows.
std::string SelectedPath(HWND dialog) {
    if (!WideDialog()) {
        char path[MAX_PATH * 4] = {};
        SendMessageA(dialog, CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
        return path;
    }
    wchar_t path[MAX_PATH * 4] = {};
    auto* sendWide = system_function::SendMessageW.Get();  // there in every UTF-16 dialog's Windows
    if (!sendWide) return "";
    sendWide(dialog, CDM_GETFILEPATH, MAX_PATH * 4, reinterpret_cast<LPARAM>(path));
    AnsiName name = ToAnsiName(path);
    return name.Representable ? name.Text : "";
}

UINT_PTR CALLBACK PreviewHook(HWND hook, UINT message, WPARAM, LPARAM lParam) {
    auto preview = reinterpret_cast<HWND>(GetWindowLongPtrA(hook, GWLP_USERDATA));
    if (message == WM_DESTROY) {
        // A static control never deletes its bitmap: the last one is ours.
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
        std::string path = SelectedPath(dialog);
        OwnedBitmap shown = path.empty() ? nullptr : PreviewOf(path.c_str(), ScaleToScreen(PreviewSize) - 4);
        auto old = reinterpret_cast<HBITMAP>(
            SendMessageA(preview, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown.get())));
        if (old) DeleteObject(old);
        // The pane shows it from now on; the property keeps it until it is replaced or the dialog closes.
        SetPropA(hook, ShownBitmap, shown.release());
    }
    return 0;
}

// The 95 family (Me included) and NT 4: the 4.0 record, and lpstrInitialDir alone
// names the first folder (README, "Windows families and WOW64").
bool BeforeWindows2000() { return (GetVersion() & 0x80000000) || LOBYTE(LOWORD(GetVersion())) < 5; }

// The file name box's buffer; from Windows 2000 on it starts with the folder
// and a backslash, the folder the dialog opens in, and no name.
template <typename Text> std::vector<typename Text::value_type> FileBuffer(const Text& folder) {
    std::vector<typename Text::value_type> file(32768, 0);
    if (!BeforeWindows2000() && !folder.empty() && folder.size() + 2 < file.size()) {
        std::copy(folder.begin(), folder.end(), file.begin());
        file[folder.size()] = '\\';
    }
    return file;
}

template <typename Record, typename Text> void Fill(Record& options, HWND owner, const TOpenDialog& dialog,
                                                   const Text& filter, const Text& initialDir, const Text& title,
                                                   const Text& defaultExtension, std::vector<typename Text::value_type>& file) {
    options.hwndOwner = owner;
    options.lpstrFilter = filter.c_str();
    options.lpstrFile = file.data();
    options.nMaxFile = static_cast<DWORD>(file.size());
    // From Windows 7 on, a folder in lpstrInitialDir that equals the one of the
    // program's first dialog gives way to the folder last chosen, in whichever
    // dialog: the four would share one history. A path in lpstrFile is taken
    // first from Windows 2000 on; before, only lpstrInitialDir names the folder.
    if (BeforeWindows2000()) options.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    options.lpstrTitle = title.c_str();
    options.lpstrDefExt = defaultExtension.c_str();
    // OFN_NOCHANGEDIR: the program's current folder stays, so that the system
    // holds no folder of a removable or network drive open.
    options.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ENABLESIZING |
                    OFN_NOCHANGEDIR;
    if (dialog.PicturePreview) {
        options.Flags |= OFN_ENABLEHOOK;
        options.lpfnHook = PreviewHook;
    }
}

// Whether a file was chosen; throws when the dialog could not be shown (COMDLG32 gives
// only a code), while a cancel is silent.
bool ChosenOrThrow(BOOL chosen) {
    if (chosen) return true;
    auto* error = system_function::CommDlgExtendedError.Get();
    DWORD code = error ? error() : 0;
    if (code != 0)
        throw Exception(FormatText(UserText::FileDialogFailed,
                                   FormatText(UserText::FileDialogErrorCode, HexText(code, 4, HexCase::Upper))));
    return false;
}

[[noreturn]] void NoDialog() {
    throw Exception(FormatText(UserText::FileDialogFailed, MissingDllMessage("COMDLG32.dll")));
}

bool RunAnsiDialog(HWND owner, TOpenDialog& dialog) {
    std::string filter = dialog.FilterText + '\0' + dialog.FilterPattern + '\0' + '\0';
    std::vector<char> file = FileBuffer(dialog.InitialDir);
    OPENFILENAMEA options = {};
    options.lStructSize = BeforeWindows2000() ? OPENFILENAME_SIZE_VERSION_400A : sizeof options;
    Fill(options, owner, dialog, filter, dialog.InitialDir, dialog.Title, dialog.DefaultExtension, file);
    auto* open = system_function::GetOpenFileNameA.Get();
    if (!open) NoDialog();
    if (!ChosenOrThrow(open(&options))) return false;
    dialog.FileName = file.data();
    dialog.FileNameRepresentable = true;
    return true;
}

// The A dialog would give a name the code page cannot represent with best-fit substitutes.
bool RunWideDialog(HWND owner, TOpenDialog& dialog, decltype(::GetOpenFileNameW)* open) {
    const std::wstring filter = ToUtf16(dialog.FilterText + '\0' + dialog.FilterPattern + '\0' + '\0');
    const std::wstring initialDir = ToUtf16(dialog.InitialDir), title = ToUtf16(dialog.Title),
                       defaultExtension = ToUtf16(dialog.DefaultExtension);
    std::vector<wchar_t> file = FileBuffer(initialDir);
    OPENFILENAMEW options = {};
    options.lStructSize = BeforeWindows2000() ? OPENFILENAME_SIZE_VERSION_400W : sizeof options;
    Fill(options, owner, dialog, filter, initialDir, title, defaultExtension, file);
    if (!ChosenOrThrow(open(&options))) return false;
    AnsiName chosen = ToAnsiName(file.data());
    dialog.FileName = chosen.Text;
    dialog.FileNameRepresentable = chosen.Representable;
    return true;
}

}  // namespace

bool Win32Backend::ExecuteOpenDialog(TOpenDialog& dialog) {
    auto* openWide = WideDialog();
    HWND owner = OwnerOfNewModal();
    return openWide ? RunWideDialog(owner, dialog, openWide) : RunAnsiDialog(owner, dialog);
}
