// Utility.exe: the editor of the candidate lists.

#include <windows.h>

#include "base/win32/SystemFunction.h"
#include "editor/Main.h"
#include "platform/win32/Win32Ports.h"
#include "ui/TApplication.h"
#include "ui/win32/Win32Backend.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // An empty CD or card drive gives a missing file, not the "no disk" dialog
    // (Wine has no such dialog, so no Wine test can see this).
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // A stray DLL named like a system one, here or in the current folder, never runs.
    SearchDllsInSystemFolder();
    Win32FileSystem files;
    Win32SystemInfo system;
    Win32Shell shell;
    Win32ShellLinks links;
    EditorPlatform platform{files, system, shell, links};
    Win32Backend backend(instance);
    TApplication application(backend);
    return RunEditor(application, platform).Main ? 0 : 1;
}
