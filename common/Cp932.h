#pragma once
// Byte-string helpers for paths in code page 932, where the trail byte of
// a double-byte character may equal "\" (ソ is 83 5C) and must never be
// taken for a separator.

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

// True when the last character is "\", not the trail byte of a double-byte character.
bool EndsWithSeparator(std::string_view path);

// True when name is a file name alone, with no "\", "/" or ":" to lead it
// elsewhere (a trail byte 5C is no "\"): a candidate must be one.
bool IsBareFileName(std::string_view name);

// The path up to and including its last "\" or ":"; empty when it has neither.
std::string ExtractFilePath(std::string_view path);

// The part of the path after its last "\" or ":".
std::string ExtractFileName(std::string_view path);
