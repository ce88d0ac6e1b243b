#pragma once
// A function of a system DLL, looked up on first use rather than imported:
// for calls that not every Windows has, so that the program still starts
// where one is missing. Every such function is named in SystemFunctions.h,
// and this class with its loader (SystemFunction.cpp) is the one place that
// loads a DLL or looks a function up.

#include <windows.h>

// The system DLL of that name (with ".dll") from the system folder, never
// from the program's folder or the current one, where anybody's download may
// have left a DLL of the same name; null when it cannot be loaded.
HMODULE LoadSystemDll(const char* dll);

// At each program's start: the DLLs the system itself loads by name for the
// program (not only ours) are searched for in the system folder as well,
// where this Windows can be told so.
void SearchDllsInSystemFolder();

template <typename Function> class SystemFunction {
public:
    constexpr SystemFunction(const char* dll, const char* name) : dll_(dll), name_(name) {}

    // The function, or null when this Windows has none of that name. The
    // DLL stays loaded: system DLLs live as long as the program.
    Function* Get() {
        if (!lookedUp_) {
            HMODULE module = LoadSystemDll(dll_);
            FARPROC found = module ? GetProcAddress(module, name_) : nullptr;
            function_ = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
            // Marked only once stored: a call made meanwhile (from a DLL's
            // start-up code, say) looks it up itself rather than see null.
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
