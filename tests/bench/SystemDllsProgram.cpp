// A program that does nothing but load the system libraries Shufflo.exe
// needs (the registry's, and the one with the ANSI upper-casing and the
// message box): the yardstick for the changer's own work.

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    char text[] = "x";
    CharUpperBuffA(text, 1);
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\desktop", 0, KEY_READ, &key) == ERROR_SUCCESS) RegCloseKey(key);
    // Never true when run without arguments; keeps the box's import.
    if (commandLine[0] == '!') MessageBoxA(nullptr, text, text, MB_OK);
    return 0;
}
