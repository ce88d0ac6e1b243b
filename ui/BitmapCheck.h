#pragma once
// Whether a bitmap file holds what its own headers say, judged before the
// system reads it: the system's loader trusts the headers and reads past
// the end of a file that is cut short.

#include <cstddef>
#include <cstdint>
#include <string_view>

// The most bytes of the file's start the check reads: the file header and
// the part of the info header that the longer forms share.
constexpr std::size_t BitmapHeadSize = 14 + 40;

// True when a file of fileSize bytes, starting with head (at least
// BitmapHeadSize bytes of it, or the whole file when it is smaller), is a
// bitmap of a form the system draws whose headers, masks, colour table and
// pixel data all lie inside the file.
bool HoldsWholeBitmap(std::string_view head, std::uint64_t fileSize);
