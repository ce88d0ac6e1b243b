// A Windows program that does nothing, built like Shufflo.exe: the yardstick
// for what a process start costs under the same toolchain.

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
