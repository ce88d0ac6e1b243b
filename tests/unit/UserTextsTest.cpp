#include <gtest/gtest.h>

#include <string_view>

#include "support/AllUserTexts.h"

namespace {

// FormatText fills one "%s" and leaves any other "%" as it is: a second
// placeholder, or a printf habit such as "%d", would reach the user's box
// as written. ("%" is never a trail byte in code page 932.)
TEST(UserTexts, AtMostOnePercentSAndNoOtherPercent) {
    ForEachUserText([](const UserText::Row& row) {
        std::string_view text = row.Text;
        int placeholders = 0;
        for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
            EXPECT_EQ(text.substr(at, 2), "%s") << row.Name << " at byte " << at;
            ++placeholders;
        }
        EXPECT_LE(placeholders, 1) << row.Name;
    });
}

}  // namespace
