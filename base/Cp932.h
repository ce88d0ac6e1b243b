#pragma once
// Code page 932 byte strings: a trail byte may be 5C, "\" (ソ is 83 5C).

#include <cstddef>
#include <string>
#include <string_view>

constexpr bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByteAt(std::string_view text, std::size_t index);

// Ignores trail bytes; npos when there is none.
std::size_t LastDelimiter(std::string_view text, std::string_view delimiters);
