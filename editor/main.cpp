// Utility: the editor of the candidate lists, in one window.

#include <windows.h>

#include "base/win32/SystemFunction.h"
#include "editor/Main.h"
#include "platform/win32/Win32Ports.h"
#include "ui/TApplication.h"
#include "ui/win32/Win32Backend.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // A file on an empty CD or card drive is a missing file, not the system's
    // "no disk" dialog. (Wine has no such dialog, and hands the mode on to no
    // child process, so no test under Wine can see it.)
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // A DLL of a system DLL's name in this folder or the current one never runs.
    SearchDllsInSystemFolder();
    Win32FileSystem files;
    Win32SystemInfo system;
    Win32Shell shell;
    Win32ShellLinks links;
    EditorPlatform platform{files, system, shell, links};
    Win32Backend backend(instance);
    TApplication application(backend);
    RunEditor(application, platform);
    return 0;
}
