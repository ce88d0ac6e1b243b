#pragma once
// The editor on the headless backend over fake files and system: a test
// lays out the disk, starts the program and plays the user.

#include <memory>
#include <string>
#include <vector>

#include "editor/Main.h"
#include "platform/fake/FakeFileSystem.h"
#include "platform/fake/FakeShell.h"
#include "platform/fake/FakeShellLinks.h"
#include "platform/fake/FakeSystemInfo.h"
#include "ui/TApplication.h"
#include "ui/headless/HeadlessBackend.h"

// The items of a list, in order.
inline std::vector<std::string> Items(const TListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
    return items;
}

// The settings file beside the program the fixture starts.
inline const std::string SettingsPath = "C:\\Shufflo\\Shufflo.dat";

struct EditorFixture {
    EditorFixture() {
        System.ModuleFileName = "C:\\Shufflo\\Utility.exe";
        System.WindowsDirectory = "C:\\WINDOWS";
        System.SystemDirectory = "C:\\WINDOWS\\SYSTEM32";
        Files.AddFolder("C:\\Shufflo");
    }

    // The program's own start: title, main window, preview window, message loop.
    void Start() {
        EditorWindows windows = RunEditor(App, Ports);
        Main = std::move(windows.Main);
        Disp = std::move(windows.Disp);
    }

    FakeFileSystem Files;
    FakeSystemInfo System;
    FakeShell Desktop;
    FakeShellLinks Links{Files};
    EditorPlatform Ports{Files, System, Desktop, Links};
    HeadlessBackend Ui;
    TApplication App{Ui};
    std::unique_ptr<TfmMain> Main;
    std::unique_ptr<TfmDisp> Disp;
};
