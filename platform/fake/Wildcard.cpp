#include "platform/fake/Wildcard.h"

#include "common/Cp932.h"
#include "platform/fake/FakeNames.h"

namespace {

std::size_t CharWidth(std::string_view text, std::size_t at) {
    return IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

bool Match(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        for (std::size_t at = 0;; at += CharWidth(name, at)) {
            if (Match(pattern.substr(1), name.substr(at))) return true;
            if (at >= name.size()) return false;
        }
    }
    if (name.empty()) return false;
    std::size_t nameWidth = CharWidth(name, 0);
    if (pattern[0] == '?') return Match(pattern.substr(1), name.substr(nameWidth));
    std::size_t patternWidth = CharWidth(pattern, 0);
    return pattern.substr(0, patternWidth) == name.substr(0, nameWidth) &&
           Match(pattern.substr(patternWidth), name.substr(nameWidth));
}

}  // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") pattern = "*";  // every name, with or without an extension
    return Match(UpperAscii(pattern), UpperAscii(name));
}
