#pragma once
// What the programs say when a name the system gave them holds characters
// the ANSI code page cannot carry, so that the "A" calls would use a
// look-alike that names another file.

#include <string>

// The programs' own folder, shown with "?" for each such character.
std::string UncarriedProgramFolderText(const std::string& shownFolder);
