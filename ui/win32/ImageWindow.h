#pragma once
// The window of an image control: paints its bitmap stretched over its
// whole area (with the smooth stretch mode), and reports clicks.

#include <windows.h>

#include <memory>

#include "ui/Backend.h"

class TControl;

extern const char ImageClassName[];
void RegisterImageClass(HINSTANCE instance);
std::unique_ptr<ImagePeer> MakeImagePeer(HWND window, TControl& control);
