/*
 * Matches a whole name against a pattern, both upper-cased first. The two are walked in step, by
 * characters of one or two bytes, and on a mismatch the last star takes one more character of the
 * name.
 */
#include "platform/fake/Wildcard.h"

#include "base/Cp932.h"
#include "platform/fake/FakeNames.h"

namespace {

// A lead byte at the very end counts as one byte, so the width stays inside the text.
std::size_t CharWidth(std::string_view text, std::size_t at) {
    return IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// Backtracks only to the last "*": O(pattern * name) however many stars.
bool Match(std::string_view pattern, std::string_view name) {
    constexpr std::size_t NoStar = std::string_view::npos;
    std::size_t p = 0, n = 0, afterStar = NoStar, starTook = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starTook = n;
            continue;
        }
        if (p < pattern.size()) {
            std::size_t nameWidth = CharWidth(name, n);
            std::size_t patternWidth = pattern[p] == '?' ? 1 : CharWidth(pattern, p);
            if (pattern[p] == '?' || pattern.substr(p, patternWidth) == name.substr(n, nameWidth)) {
                p += patternWidth;
                n += nameWidth;
                continue;
            }
        }
        if (afterStar == NoStar) return false;
        // With "*B" and "AB" the star first takes nothing, B fails against A, the star then takes
        // A, and B matches.
        starTook += CharWidth(name, starTook);
        n = starTook;
        p = afterStar;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so whatever the pattern still holds after its stars has nothing to
    // match.
    return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") pattern = "*";  // every name, with or without an extension
    return Match(UpperAscii(pattern), UpperAscii(name));
}
