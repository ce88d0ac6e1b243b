// Utility: the editor of the candidate lists, in one window.

#include <windows.h>

#include "editor/Program.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32ShellLinks.h"
#include "platform/win32/Win32SystemInfo.h"
#include "ui/TApplication.h"
#include "ui/win32/Win32Backend.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // A file on an empty CD or card drive is a missing file, not the system's
    // "no disk" dialog. (Wine has no such dialog, and hands the mode on to no
    // child process, so no test under Wine can see it.)
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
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
