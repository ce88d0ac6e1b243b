#pragma once
// The operating system as the editor reaches it beyond its windows.

#include "platform/FileSystem.h"
#include "platform/Shell.h"
#include "platform/ShellLinks.h"
#include "platform/SystemInfo.h"

struct EditorPlatform {
    FileSystem& Files;
    SystemInfo& System;
    Shell& Desktop;
    ShellLinks& Links;
};
