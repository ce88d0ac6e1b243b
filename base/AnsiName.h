#pragma once
// A name as an A call gives it, in the ANSI code page. On the NT family a
// name the code page cannot represent comes with best-fit substitutes ("é" as
// "e", "✓" as "?") and may name another file, or none.

#include <string>

struct AnsiName {
    // When not Representable, "?" stands for each character the code page lacks.
    std::string Text;
    bool Representable = true;
    // The W call failed or gave an empty name, so nothing to compare with:
    // Text is the A call's name, Error the system's code (0 if none).
    bool Unknown = false;
    int Error = 0;
};

// Unknown counts as not exact.
inline AnsiName UnknownName(std::string ansiText, int error) { return {std::move(ansiText), false, true, error}; }

// What the programs say of such a name (an A call would use a best-fit
// substitute and may open another file), or of one Windows could not give as
// UTF-16 to check.
std::string UnrepresentableProgramFolderText(const AnsiName& programPath);

// "理由：", the system's message for the error code and a line break;
// empty when the name is not Unknown or has no code.
std::string UnknownNameReason(const AnsiName& name);
