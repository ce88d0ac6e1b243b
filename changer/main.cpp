// Shufflo: at logon, a new start-up sound, exit sound, screen saver and
// wallpaper, picked at random from the settings file beside the program.

#include <windows.h>

#include "base/win32/SystemFunction.h"
#include "changer/ChangeRun.h"
#include "platform/win32/Win32ErrorBox.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32ProfileFile.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32SystemInfo.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // At logon nobody waits for it: a candidate on an empty CD or card drive
    // is a missing file, not the system's "no disk" dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // A DLL of a system DLL's name in this folder or the current one never runs.
    SearchDllsInSystemFolder();
    Win32FileSystem files;
    Win32Registry registry;
    Win32ProfileFile profile;
    Win32SystemInfo system;
    Win32ErrorBox box;
    Platform platform{files, registry, profile, system, box};
    return ChangeRun(platform);
}
