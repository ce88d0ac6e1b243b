#pragma once
// The main window's controls as data: TfmMain is built from this table, and
// the tests and the window driver read it. Ids are the controls' ids in the
// real window; the default and cancel buttons carry the dialog ids of OK
// and Cancel, so that Enter and Esc reach them.

#include <array>

#include "ui/TControl.h"

namespace main_id {
enum : int {
    BitBtn1 = 1,  // IDOK
    BitBtn2 = 2,  // IDCANCEL
    GroupBox1 = 100, ListBox1, btPlay1, btAdd1, btDel1, lbFilePath1, FilePath1,
    GroupBox2, ListBox3, btPlay3, btAdd3, btDel3, lbFilePath3, FilePath3,
    btShortCut, btUnInstall,
    GroupBox5, ListBox2, btPlay2, btAdd2, btDel2, lbFilePath2,
    GroupBox3, ListBox4, btPlay4, btAdd4, btDel4, lbFilePath4, FilePath4,
};
}  // namespace main_id

// In the order the window creates them, which is the tab order of the real
// window: a group box, then the controls inside it.
extern const std::array<ControlLayout, 31> MainLayout;

// The row of the control with that id; null when there is none.
const ControlLayout* FindMainControl(int id);
