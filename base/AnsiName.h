#pragma once
// A name the system gave in the ANSI code page. On the Windows NT family
// names are UTF-16, and the code page may lack some of their characters:
// the "A" calls then give a look-alike ("é" as "e", "✓" as "?") that names
// another file, or none. On the Windows 95 family the ANSI name is the true one.

#include <string>

struct AnsiName {
    // The name; where it is not Exact, "?" stands for each character the code page lacks.
    std::string Text;
    bool Exact = true;
    // Not Exact because the system gave no true name to compare with (its
    // call failed, or gave an empty name): Text is the ANSI name as the "A"
    // call gave it, and Error the system's code, 0 when it gave none.
    bool Unknown = false;
    int Error = 0;
};

// A name the system could not give truly: "cannot tell" counts as not exact.
inline AnsiName UnknownName(std::string ansiText, int error) { return {std::move(ansiText), false, true, error}; }
