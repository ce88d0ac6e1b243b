#pragma once
// The open dialogs over the system's file dialog: the read-only box hidden,
// existing files only; the picture dialog shows a preview of the selected
// bitmap beside the file list.

#include <windows.h>

class TOpenDialog;

bool RunOpenDialog(HWND owner, TOpenDialog& dialog);
