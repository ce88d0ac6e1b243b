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
};
