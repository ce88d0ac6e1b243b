// The kit's reading of a test program's output, case by case.

#include <gtest/gtest.h>

#include <string>

#include "CaseResults.h"

namespace {

struct Row {
    const char* why;
    bool started;
    unsigned long exitCode;
    const char* output;
    const char* lines;
    int passed, failed, skipped;
    Ending ending = Ending::Itself;
};

const Row rows[] = {
    {"one of each", true, 1,
     "[ RUN      ] A.Passes\n[       OK ] A.Passes (0 ms)\n"
     "[ RUN      ] A.Fails\nx.cpp:3: Failure\nExpected 1\n[  FAILED  ] A.Fails (1 ms)\n"
     "[ RUN      ] A.Skips\nx.cpp:9: Skipped\nneeds a Windows of its own\n\n[  SKIPPED ] A.Skips (0 ms)\n"
     "[==========] 3 tests ran.\n[  FAILED  ] A.Fails\n",
     "pass  A.Passes\r\nfail  A.Fails\r\n      | x.cpp:3: Failure\r\n      | Expected 1\r\n"
     "skip  A.Skips: needs a Windows of its own\r\n",
     1, 1, 1},
    {"a case of a parameter, CR LF ends", true, 0,
     "[ RUN      ] P/B.Case/0\r\n[       OK ] P/B.Case/0 (3 ms)\r\n[ RUN      ] P/B.Case/1\r\n"
     "[  FAILED  ] P/B.Case/1, where GetParam() = 4 (2 ms)\r\n",
     "pass  P/B.Case/0\r\nfail  P/B.Case/1\r\n", 1, 1, 0},
    {"ended in the middle of a case", true, 3221225477,
     "[ RUN      ] A.Passes\n[       OK ] A.Passes (0 ms)\n[ RUN      ] A.Crashes\n",
     "pass  A.Passes\r\nfail  A.Crashes (the program ended during it, exit code 3221225477)\r\n", 1, 1, 0},
    {"a bad end after its cases", true, 1, "[ RUN      ] A.Passes\n[       OK ] A.Passes (0 ms)\n",
     "pass  A.Passes\r\nfail  (the program ended with exit code 1 after 1 case(s))\r\n", 1, 1, 0},
    {"did not start", false, 0, "", "fail  (the program did not start)\r\n", 0, 1, 0},
    {"a function this Windows lacks", true, 0xC0000139, "",
     "skip  (this Windows lacks a DLL or a function the program needs: it is too old for it)\r\n", 0, 0, 1},
    {"past its time limit in a case", true, 1, "[ RUN      ] A.Passes\n[       OK ] A.Passes (0 ms)\n[ RUN      ] A.Hangs\n",
     "pass  A.Passes\r\nfail  A.Hangs (timed out: the kit ended the program after 600 s)\r\n", 1, 1, 0, Ending::TimedOut},
    {"past its time limit after its cases", true, 1, "[ RUN      ] A.Passes\n[       OK ] A.Passes (0 ms)\n",
     "pass  A.Passes\r\nfail  (after its last case) (timed out: the kit ended the program after 600 s)\r\n", 1, 1, 0,
     Ending::TimedOut},
    {"stopped by the user in a case", true, 0xC000013A, "[ RUN      ] A.Passes\n[       OK ] A.Passes (0 ms)\n[ RUN      ] A.Runs\n",
     "pass  A.Passes\r\nstop  A.Runs: stopped by the user\r\n", 1, 0, 0, Ending::Stopped},
};

TEST(KitCaseResults, EachCaseAndTheTotals) {
    for (const Row& row : rows) {
        Totals totals;
        EXPECT_EQ(CaseLines(row.started, row.exitCode, row.output, totals, row.ending, 600), row.lines) << row.why;
        EXPECT_EQ(totals.Passed, row.passed) << row.why;
        EXPECT_EQ(totals.Failed, row.failed) << row.why;
        EXPECT_EQ(totals.Skipped, row.skipped) << row.why;
    }
}

TEST(KitCaseResults, TheCodePageTheProgramSays) {
    const struct {
        const char* output;
        const char* codePage;
    } sayings[] = {
        {"ANSI code page: 932\r\n[ RUN      ] A.Passes\n", "932"},
        {"Running main()\nANSI code page: 1252\n", "1252"},
        {"[ RUN      ] A.Passes\n[       OK ] A.Passes (0 ms)\n", ""},
        {"  said ANSI code page: 932 in a case\n", ""},
    };
    for (const auto& said : sayings) EXPECT_EQ(CodePageOf(said.output), said.codePage) << said.output;
}

}  // namespace
