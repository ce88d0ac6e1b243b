#pragma once
// One shape of owner for every handle the programs hold: a std::unique_ptr
// whose deleter is the handle's own release call, so that each is released
// on every path and none by hand. Null means none for every kind; the
// kernel's INVALID_HANDLE_VALUE becomes null where the handle is made
// (Opened).

#include <windows.h>
#include <unknwn.h>

#include <memory>
#include <type_traits>

inline int LastErrorCode() { return static_cast<int>(GetLastError()); }

// Release(handle), its result unheard: a release whose failure matters is
// made through release() (CloseOwned).
template <auto Release> struct ReleasedBy {
    template <typename Handle> void operator()(Handle handle) const { Release(handle); }
};
template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, ReleasedBy<Release>>;

// The release calls as functions of this program: a DLL's own export is no
// constant a template can take.
namespace release {
inline void Kernel(HANDLE handle) { CloseHandle(handle); }
inline void Search(HANDLE search) { FindClose(search); }
inline void Key(HKEY key) { RegCloseKey(key); }
inline void Local(void* memory) { LocalFree(memory); }
inline void Global(void* memory) { GlobalFree(memory); }
inline void Hook(HHOOK hook) { UnhookWindowsHookEx(hook); }
inline void GdiObject(void* object) { DeleteObject(static_cast<HGDIOBJ>(object)); }
inline void MemoryDc(HDC dc) { DeleteDC(dc); }
// The 95 family has only five common DCs, and one kept can stop other programs drawing.
inline void ScreenDc(HDC dc) { ReleaseDC(nullptr, dc); }
inline void Icon(HICON icon) { DestroyIcon(icon); }
// The program's windows keep their object in GWLP_USERDATA: unbound first,
// so that what a window hears while it is destroyed reaches no object.
inline void Window(HWND window) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}
inline void Interface(IUnknown* object) { object->Release(); }
}  // namespace release

// Kernel objects: an open file, and a search FindFirstFileA began.
using FileHandle = Owned<HANDLE, release::Kernel>;
using FindHandle = Owned<HANDLE, release::Search>;
inline HANDLE Opened(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }
// Closing a written file can fail (a write the cache still held): heard here.
inline bool CloseOwned(FileHandle& file) { return !file || CloseHandle(file.release()) != FALSE; }

using OwnedKey = Owned<HKEY, release::Key>;
using LocalMemory = Owned<char*, release::Local>;  // FormatMessageA's FORMAT_MESSAGE_ALLOCATE_BUFFER
using GlobalMemory = Owned<HGLOBAL, release::Global>;
using HookHandle = Owned<HHOOK, release::Hook>;

// GDI: objects, memory DCs, the screen's DC, icons.
template <typename Handle> using GdiObject = Owned<Handle, release::GdiObject>;
using OwnedBitmap = GdiObject<HBITMAP>;
using OwnedFont = GdiObject<HFONT>;
using OwnedPen = GdiObject<HPEN>;
using MemoryDc = Owned<HDC, release::MemoryDc>;
using ScreenDc = Owned<HDC, release::ScreenDc>;
inline ScreenDc GetScreenDc() { return ScreenDc(GetDC(nullptr)); }
using OwnedIcon = Owned<HICON, release::Icon>;
using OwnedWindow = Owned<HWND, release::Window>;

// COM: an interface pointer, and memory the shell's allocator gave.
template <typename Interface> using Held = std::unique_ptr<Interface, ReleasedBy<release::Interface>>;
struct FreedBy {
    IMalloc* Allocator;
    void operator()(void* memory) const { Allocator->Free(memory); }
};
template <typename Memory> using ShellMemory = std::unique_ptr<Memory, FreedBy>;
