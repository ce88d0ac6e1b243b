// Prints the captions of the editor's main window buttons, each once, one a
// line, from the window's own layout: readme-check.sh compiles and runs it.

#include <cstdio>
#include <set>
#include <string>

#include "editor/Main.h"

int main() {
    std::set<std::string> printed;
    for (const ControlLayout& row : MainLayout) {
        bool button = row.Kind == ControlKind::Button || row.Kind == ControlKind::BitBtnOk ||
                      row.Kind == ControlKind::BitBtnCancel;
        if (button && printed.insert(row.Caption).second) std::printf("%s\n", row.Caption);
    }
    return printed.empty() ? 1 : 0;
}
