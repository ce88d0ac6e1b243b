// Saving: every listed file is tested first, then the settings file is
// written whole and the program ends.

#include <array>

#include "editor/Main.h"
#include "editor/SettingsSave.h"

void TfmMain::btSaveClick(TControl&) {
    const std::array<TListBox*, CategoryCount> lists = {ListBox1, ListBox2, ListBox3, ListBox4};
    const std::array<TLabel*, CategoryCount> folders = {FilePath1, FilePath1, FilePath3, FilePath4};
    CandidateLists names;
    for (int category = 0; category < CategoryCount; ++category) {
        for (int item = 0; item < lists[category]->Count() && item < MaxEntries; ++item) {
            std::string name = lists[category]->Item(item);
            if (!CheckFile(folders[category]->Caption(), name)) return;  // one box, at the first missing file
            names[category].push_back(name);
        }
    }
    SaveSettingsFile(platform_.Files, ProgramFolder + "Shufflo.dat", FilePath1->Caption(), names);
    Close();
}
