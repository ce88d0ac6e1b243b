#include "ui/win32/Win32Backend.h"

#include <commdlg.h>
#include <dlgs.h>

#include <string>
#include <vector>

#include "base/Exception.h"
#include "base/NumberText.h"
#include "base/UserTexts.h"
#include "ui/UiTexts.h"
#include "base/win32/SystemFunctions.h"
#include "base/win32/TrueNames.h"
#include "ui/StdCtrls.h"
#include "ui/win32/BitmapFile.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/Gdi.h"

namespace {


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
    return ThisWindows().TrueNames ? system_function::GetOpenFileNameW.Get() : nullptr;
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

// The child dialog of the picture pane, in dialog units of the file
// dialog's own font: the stc32 placeholder, where the dialog lays out its
// own controls and which it enlarges to fit them, and the pane to its right,
// which the dialog keeps to the right of them when the user resizes it
// ("Explorer-Style Custom Templates", Open and Save As Dialog Boxes).
const WORD PaneId = 1200;

class PaneTemplate {
public:
    PaneTemplate() {
        const short margin = 5, side = 112, placeholder = 8;
        Header(DS_3DLOOK | DS_CONTROL | DS_SETFONT | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 2,
               {0, 0, static_cast<short>(placeholder + 2 * margin + side), static_cast<short>(2 * margin + side)});
        // As tall as the pane: nothing of the template lies below the dialog's own controls.
        Item(SS_LEFT | WS_CHILD, 0, {0, 0, placeholder, static_cast<short>(2 * margin + side)}, stc32);
        Item(SS_BITMAP | SS_CENTERIMAGE | WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE,
             {static_cast<short>(placeholder + margin), margin, side, side}, PaneId);
        // DWORD-aligned where the system reads it, which a fixed block is.
        memory_.reset(GlobalAlloc(GMEM_FIXED, words_.size() * sizeof(WORD)));
        if (memory_) std::copy(words_.begin(), words_.end(), static_cast<WORD*>(memory_.get()));
    }
    // For OFN_ENABLETEMPLATEHANDLE; null when there was no memory for it.
    HINSTANCE Handle() const { return static_cast<HINSTANCE>(memory_.get()); }

private:
    struct Place {
        short Left, Top, Width, Height;
    };
    void Long(DWORD value) { words_.insert(words_.end(), {LOWORD(value), HIWORD(value)}); }
    void At(const Place& place) {
        words_.insert(words_.end(), {static_cast<WORD>(place.Left), static_cast<WORD>(place.Top),
                                     static_cast<WORD>(place.Width), static_cast<WORD>(place.Height)});
    }
    // DLGTEMPLATE, no menu, the dialog class, no title, the font.
    void Header(DWORD style, WORD items, const Place& place) {
        Long(style);
        Long(0);
        words_.push_back(items);
        At(place);
        words_.insert(words_.end(), {0, 0, 0, 8});
        for (const char* face = "MS Shell Dlg"; *face; ++face) words_.push_back(static_cast<WORD>(*face));
        words_.push_back(0);
    }
    // DLGITEMTEMPLATE of a static control, no text, no creation data.
    void Item(DWORD style, DWORD extendedStyle, const Place& place, WORD id) {
        if (words_.size() % 2) words_.push_back(0);
        Long(style);
        Long(extendedStyle);
        At(place);
        words_.insert(words_.end(), {id, 0xFFFF, 0x0082, 0, 0});
    }

    std::vector<WORD> words_;
    GlobalMemory memory_;
};

// The picture in the pane, owned for as long as the dialog runs: a static
// control never deletes its bitmap.
struct Pane {
    OwnedBitmap Shown;
};

// The child dialog's procedure: the pane shows the file selected, fitted.
UINT_PTR CALLBACK PreviewHook(HWND hook, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The record, A or W alike up to lCustData, names the pane's owner.
        SetWindowLongPtrA(hook, DWLP_USER, reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
        return 0;
    }
    auto* owner = reinterpret_cast<Pane*>(GetWindowLongPtrA(hook, DWLP_USER));
    if (!owner || message != WM_NOTIFY || reinterpret_cast<OFNOTIFYA*>(lParam)->hdr.code != CDN_SELCHANGE) return 0;
    HWND pane = GetDlgItem(hook, PaneId);
    RECT inside = {0, 0, 0, 0};
    if (!pane || !GetClientRect(pane, &inside)) return 0;
    std::string path = SelectedPath(GetParent(hook));
    int side = (inside.right < inside.bottom ? inside.right : inside.bottom) - 4;
    OwnedBitmap shown = path.empty() || side <= 0 ? nullptr : PreviewOf(path.c_str(), side);
    auto old = reinterpret_cast<HBITMAP>(SendMessageA(pane, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(shown.get())));
    // What the control gives back is the one shown before, or a copy it made of it.
    const OwnedBitmap copy(old != owner->Shown.get() ? old : nullptr);
    owner->Shown = std::move(shown);
    return 0;
}

// The 95 family (Me included) and NT 4: the 4.0 record, and lpstrInitialDir alone
// names the first folder (README, "Windows families and WOW64").
bool BeforeWindows2000() { return ThisWindows().Before2000; }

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

template <typename Record, typename Text> void Fill(Record& options, HWND owner, const TOpenDialog& dialog, const PaneTemplate& pane, Pane& shown,
                                                   const Text& filter, const Text& initialDir, const Text& title,
                                                   const Text& defaultExtension, std::vector<typename Text::value_type>& file) {
    options.hwndOwner = owner;
    options.lpstrFilter = filter.c_str();
    options.lpstrFile = file.data();
    options.nMaxFile = static_cast<DWORD>(file.size());
    // From Windows 7 on, a folder in lpstrInitialDir that equals the one of the
    // program's first dialog gives way to the folder last chosen, in whichever
    // dialog: all the program's dialogs would share one history. A path in lpstrFile is taken
    // first from Windows 2000 on; before, only lpstrInitialDir names the folder.
    if (BeforeWindows2000()) options.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    options.lpstrTitle = title.c_str();
    options.lpstrDefExt = defaultExtension.c_str();
    // OFN_NOCHANGEDIR: the program's current folder stays, so that the system
    // holds no folder of a removable or network drive open.
    options.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ENABLESIZING |
                    OFN_NOCHANGEDIR;
    if (dialog.PicturePreview && pane.Handle()) {
        options.Flags |= OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
        options.hInstance = pane.Handle();
        options.lpfnHook = PreviewHook;
        options.lCustData = reinterpret_cast<LPARAM>(&shown);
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

bool RunAnsiDialog(HWND owner, TOpenDialog& dialog, const PaneTemplate& pane, Pane& shown) {
    std::string filter = dialog.FilterText + '\0' + dialog.FilterPattern + '\0' + '\0';
    std::vector<char> file = FileBuffer(dialog.InitialDir);
    OPENFILENAMEA options = {};
    options.lStructSize = BeforeWindows2000() ? OPENFILENAME_SIZE_VERSION_400A : sizeof options;
    Fill(options, owner, dialog, pane, shown, filter, dialog.InitialDir, dialog.Title, dialog.DefaultExtension, file);
    auto* open = system_function::GetOpenFileNameA.Get();
    if (!open) NoDialog();
    if (!ChosenOrThrow(open(&options))) return false;
    dialog.FileName = file.data();
    dialog.FileNameRepresentable = true;
    return true;
}

// The A dialog would give a name the code page cannot represent with best-fit substitutes.
bool RunWideDialog(HWND owner, TOpenDialog& dialog, const PaneTemplate& pane, Pane& shown,
                   decltype(::GetOpenFileNameW)* open) {
    const std::wstring filter = ToUtf16(dialog.FilterText + '\0' + dialog.FilterPattern + '\0' + '\0');
    const std::wstring initialDir = ToUtf16(dialog.InitialDir), title = ToUtf16(dialog.Title),
                       defaultExtension = ToUtf16(dialog.DefaultExtension);
    std::vector<wchar_t> file = FileBuffer(initialDir);
    OPENFILENAMEW options = {};
    options.lStructSize = BeforeWindows2000() ? OPENFILENAME_SIZE_VERSION_400W : sizeof options;
    Fill(options, owner, dialog, pane, shown, filter, initialDir, title, defaultExtension, file);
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
    const PaneTemplate pane;  // without memory for it, the dialog opens without a pane
    Pane shown;               // released after the dialog and its pane are gone
    return openWide ? RunWideDialog(owner, dialog, pane, shown, openWide) : RunAnsiDialog(owner, dialog, pane, shown);
}
