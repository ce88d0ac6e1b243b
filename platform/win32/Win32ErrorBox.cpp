/*
 * Shows an error box and waits until it is dismissed; as there is no owner window, MB_TASKMODAL is
 * what blocks the thread's other windows.
 */
#include "platform/win32/Win32Ports.h"

#include <windows.h>

void Win32ErrorBox::Show(const std::string& caption, const std::string& text) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
