#pragma once
// The editor's start, the same in the program and in its tests.

#include <memory>

#include "editor/Disp.h"
#include "editor/EditorPlatform.h"
#include "editor/Main.h"
#include "ui/TApplication.h"

// The windows the start made.
struct EditorWindows {
    std::unique_ptr<TfmMain> Main;  // fmMain
    std::unique_ptr<TfmDisp> Disp;  // fmDisp
};

// Titles the application, makes the main window and then the hidden
// preview window, and runs the message loop. That returns when the main
// window is closed; on the headless backend at once, and the test then
// plays the user on the windows given back.
EditorWindows RunEditor(TApplication& application, EditorPlatform& platform);
