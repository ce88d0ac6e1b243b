#pragma once
// For a contract case whose Win32 instance reads or shows Shift-JIS bytes:
// why it cannot run here, "" when it can. A Windows before build 20348
// ignores the code page the test programs' manifests ask for, and one that
// is not Japanese then runs them in its own; the fakes run anywhere.

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

inline std::string Win32CaseOutsideCodePage932() {
#ifdef _WIN32
    const std::string suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    if (suite.rfind("Win32/", 0) == 0 && GetACP() != 932)
        return "the case reads Shift-JIS (code page 932); this Windows runs the test in code page " +
               std::to_string(GetACP()) + " (it gives a manifest's code page from build 20348 on)";
#endif
    return "";
}

#define SKIP_WIN32_OUTSIDE_CODE_PAGE_932()                                                \
    if (const std::string why = Win32CaseOutsideCodePage932(); !why.empty()) GTEST_SKIP() << why
