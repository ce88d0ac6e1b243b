// Shufflo.exe: run at logon from the Startup folder.

#include <windows.h>

#include "base/win32/SystemFunction.h"
#include "changer/ChangeRun.h"
#include "platform/win32/Win32Ports.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // No "no disk" dialog at logon for a candidate on an empty removable drive.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    SearchDllsInSystemFolder();
    Win32FileReader files;
    Win32Registry registry;
    Win32ProfileFile profile;
    Win32SystemInfo system;
    Win32ErrorBox box;
    Platform platform{files, registry, profile, system, box};
    return ChangeRun(platform);
}
