#pragma once
// System functions looked up on first use, so the program starts on a Windows
// that lacks one. The only LoadLibrary and GetProcAddress calls are here.

#include <windows.h>

// Loads dll ("NAME.dll") from the system folder only, never the program's or
// the current folder; null on failure.
HMODULE LoadSystemDll(const char* dll);

// At start-up: also restricts the search for DLLs Windows loads for the program.
void SearchDllsInSystemFolder();

// Which Windows this is, decided once at start and read everywhere (the
// README's "Windows families and WOW64" says which fact decides what).
struct WindowsFacts {
    // GetVersionExA's record, as the system reports it to this program: a
    // compatibility mode reports the Windows it imitates. dwOSVersionInfoSize
    // is 0 when the call failed.
    OSVERSIONINFOA Reported;
    bool Family95;    // Reported: VER_PLATFORM_WIN32_WINDOWS (95, 98, Me)
    bool Before2000;  // Reported: the 95 family, or NT before 5
    bool Vista;       // Reported: NT 6.0
    // Names are UTF-16 on the disk (the NT family): told by whether a W call
    // works, which no compatibility mode changes, since a name the A calls
    // cannot carry must be refused whatever Windows is imitated.
    bool TrueNames;
};
const WindowsFacts& ThisWindows();

template <typename Function> class SystemFunction {
public:
    constexpr SystemFunction(const char* dll, const char* name) : dll_(dll), name_(name) {}

    // Null when this Windows lacks the function. The DLL is never freed.
    Function* Get() {
        if (!lookedUp_) {
            HMODULE module = LoadSystemDll(dll_);
            FARPROC found = module ? GetProcAddress(module, name_) : nullptr;
            function_ = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
            // Set after function_, so a re-entrant call (from DllMain) never sees null.
            lookedUp_ = true;
        }
        return function_;
    }

private:
    const char* dll_;
    const char* name_;
    bool lookedUp_ = false;
    Function* function_ = nullptr;
};
