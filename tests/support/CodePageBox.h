#pragma once
// The box a program shows when run in another code page, as the tests read it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// The code page found, named in the Japanese text and in the English line.
inline testing::AssertionResult NamesTheCodePage(const std::u16string& text, std::uint32_t codePage) {
    const std::string digits = std::to_string(codePage);
    const std::u16string found(digits.begin(), digits.end());
    if (text.find(u"932（Shift-JIS）ではなく " + found + u" のため") == std::u16string::npos)
        return testing::AssertionFailure() << "the Japanese text does not name code page " << codePage;
    if (text.find(u"code page " + found + u" is not 932.") == std::u16string::npos)
        return testing::AssertionFailure() << "the English line does not name code page " << codePage;
    return testing::AssertionSuccess();
}
