#pragma once
// The example settings file, line by line, with helpers to alter it and
// join it into the bytes of a file.

#include <string>
#include <vector>

#include "common/SettingsReader.h"

// What the tests compare the reading's result by.
inline bool operator==(const SelectionLists& a, const SelectionLists& b) {
    return a.SoundFolder == b.SoundFolder && a.Names == b.Names;
}

namespace settings_example {

using Lines = std::vector<std::string>;

// Lines 1 to 33 of a complete file; index 0 is line 1.
Lines CompleteLines();

// The same lines as a text editor saving UTF-8 writes them.
Lines CompleteLinesInUtf8();

// The lines joined, each followed by the line end.
std::string Join(const Lines& lines, const std::string& lineEnd = "\r\n");

// Lines 1 to count of the complete file.
Lines FirstLines(std::size_t count);

// The complete file with line `number` (1-based) replaced.
Lines WithLine(int number, std::string text, Lines lines = CompleteLines());

// What the complete file reads as.
SelectionLists CompleteContent();

}  // namespace settings_example
