#pragma once
// The main window's category panels, one row each: a group box holding a
// list, its play (or show), add and remove buttons and its folder labels.
// The window's layout is made from these rows (MainLayout), and the
// handlers read from a panel's row what its buttons do.

#include <array>

#include "base/Category.h"
#include "ui/Peers.h"

// What the play button of a panel, and a double click on its list, does with the selected entry.
enum class PanelAction {
    PlaySound,    // plays it
    OpenFile,     // hands it to the shell, which runs a screen saver's preview
    ShowPicture,  // shows it in the preview window
};

// Where the candidates of a panel are, as its folder label shows.
enum class PanelFolder {
    Sounds,       // the settings file's sound folder; a sound added from another folder moves it there
    SoundsAbove,  // the same folder, shown by the panel above it: no folder label of its own
    System,       // the system folder; a file from another is refused
    Windows,      // the Windows folder; likewise
};

// The sound panels take a file from any folder; the others only from their own.
constexpr bool AddsFromAnyFolder(PanelFolder folder) {
    return folder == PanelFolder::Sounds || folder == PanelFolder::SoundsAbove;
}

struct FileDialogSpec {
    const char *Name, *Title, *FilterText, *FilterPattern, *DefaultExtension;
    bool PicturePreview;
};

struct CategoryPanel {
    Category Of;
    char Number;            // in its controls' names: '3' names ListBox3, btAdd3, FilePath3
    const char* GroupName;  // the group boxes keep the numbers they were drawn in
    Bounds Place;           // of its group box, at 96 dpi
    const char* Caption;    // of its group box
    PanelFolder Folder;
    const FileDialogSpec* Dialog;  // panels that share a folder share their dialog
    PanelAction Play;
};

// In the order the window creates them, which is their tab order.
extern const std::array<CategoryPanel, CategoryCount> CategoryPanels;

// The command buttons are created after this many panels: the row of
// panels at the top, then the buttons, then the panels below.
inline constexpr int PanelsBeforeCommands = 2;

// The caption of a panel's play button.
const char* PlayCaption(PanelAction action);
