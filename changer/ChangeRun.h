#pragma once
// The changer's whole life: read the settings, give each category a new
// value at random, and report a failure in the error box.

#include "changer/Platform.h"

// Exit code 0 after a normal run (also without a settings file), 1 after the error box.
int ChangeRun(Platform& platform);

// The run itself; failures leave it as exceptions.
void ChangeDesktop(Platform& platform);

// The error box's text for a failure of the program at programPath.
std::string ErrorBoxText(const char* kind, const std::string& message, const void* address,
                         const std::string& programPath);
