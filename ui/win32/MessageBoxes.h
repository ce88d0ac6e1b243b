#pragma once
// The editor's message dialogs and the exception box, over the system's
// message box: centred on the screen, with the button texts "OK" and
// "ｷｬﾝｾﾙ" whatever the system's own language.

#include <windows.h>

#include <string>

#include "ui/Backend.h"

ModalResult ShowMessageBox(HWND owner, const std::string& text, DialogKind kind, DialogButtons buttons);
void ShowExceptionBox(HWND owner, const std::string& title, const std::string& text);
