#pragma once
// Byte strings in code page 932, where the trail byte of a double-byte
// character may equal "\" (ソ is 83 5C) and must never be taken for a
// separator.

#include <cstddef>
#include <string>
#include <string_view>

// True for the first byte of a double-byte character (81-9F, E0-FC).
constexpr bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True when the byte at index is the second byte of a double-byte character.
bool IsTrailByteAt(std::string_view text, std::size_t index);

// Position of the last single-byte character of text found in delimiters,
// skipping the trail bytes of double-byte characters; npos when there is none.
std::size_t LastDelimiter(std::string_view text, std::string_view delimiters);
