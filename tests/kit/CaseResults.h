#pragma once
// A GoogleTest program's output read case by case, as its default printer
// writes it: "[ RUN      ] Suite.Case", then "[       OK ]", "[  FAILED  ]"
// or "[  SKIPPED ]" with the case's name; a skip's reason is the line after
// "Skipped" between the two.

#include <string>

struct Totals {
    int Passed = 0, Failed = 0, Skipped = 0;
};

// How a program's run ended: by itself, or ended by the kit.
enum class Ending { Itself, TimedOut, Stopped };

// One line a case ("pass  Suite.Case", "fail  ...", "skip  ...: reason"),
// a failure followed by what the case printed ("      | ..."),
// CR LF ended; a program that did not start, or ended badly outside a case,
// counts as one failure of its own, one the loader could not start on this
// Windows as one skip. A case the kit ended for its time (limit: seconds)
// is a failure; one the user stopped is said as such and counts as none.
// Adds to totals.
std::string CaseLines(bool started, unsigned long exitCode, const std::string& output, Totals& totals,
                      Ending ending = Ending::Itself, unsigned limit = 0);

// The code page the program says it ran in ("ANSI code page: 932" before
// its first case, printed by every test program of the kit); "" when it says none.
std::string CodePageOf(const std::string& output);
