#pragma once
// What the programs say when a name the system gave them cannot be trusted:
// it holds characters the ANSI code page cannot carry, so that the "A"
// calls would use a look-alike that names another file; or the system gave
// no true name to compare with.

#include <string>

#include "base/AnsiName.h"

// The programs' own folder, from the program's path as the system gave it
// ("?" for each character the code page lacks).
std::string UntrustedProgramFolderText(const AnsiName& programPath);

// The line that gives the system's reason for an Unknown name ("理由：" and
// the message of its code, then a line break); empty when there is none.
std::string UnknownNameReason(const AnsiName& name);
