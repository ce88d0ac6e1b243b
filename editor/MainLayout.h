#pragma once
// The main window's controls as data: rows made from the category panels
// (CategoryPanels) and the command buttons. TfmMain is built from them, and
// the tests and the window driver read them. Ids are the controls' ids in
// the real window, numbered in the order of creation; the default and
// cancel buttons carry the dialog ids of OK and Cancel, so that Enter and
// Esc reach them.

#include <forward_list>
#include <string>
#include <vector>

#include "editor/CategoryPanels.h"
#include "ui/TControl.h"

namespace main_id {
enum : int {
    Numbered = 0,  // in a row: the next number, from First on
    BitBtn1 = 1,   // IDOK
    BitBtn2 = 2,   // IDCANCEL
    First = 100,
};
}  // namespace main_id

// The buttons below the panels.
extern const std::array<ControlLayout, 4> CommandButtons;

// The ids of the controls of one panel; Folder 0 when it has no folder label of its own.
struct PanelIds {
    int Group, List, Play, Add, Del, FolderCaption, Folder;
};

struct MainWindowLayout {
    MainWindowLayout() = default;
    MainWindowLayout(MainWindowLayout&&) = default;
    MainWindowLayout(const MainWindowLayout&) = delete;  // the rows point into Texts

    // In the order the window creates them, which is the tab order of the
    // real window: a group box, then the controls inside it.
    std::vector<ControlLayout> Rows;
    std::vector<PanelIds> Panels;          // in the order of the panels given
    std::forward_list<std::string> Texts;  // the names and captions made for the rows
};

// The rows of the panels, with the command buttons after the first panelsBeforeCommands of them.
MainWindowLayout MakeMainLayout(const std::vector<CategoryPanel>& panels, const std::vector<ControlLayout>& commands,
                                int panelsBeforeCommands);

// The main window's: of CategoryPanels and CommandButtons.
extern const MainWindowLayout MainWindow;
extern const std::vector<ControlLayout>& MainLayout;

// The row of the control with that id; null when there is none.
const ControlLayout* FindMainControl(int id);
