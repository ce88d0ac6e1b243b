#pragma once
// Checks a bitmap against its own headers before the system loads it: the
// loader trusts the headers and reads past the end of a truncated file.

#include <cstddef>
#include <cstdint>
#include <string_view>

// Offsets from the file's start, as the system's loader takes them.
struct BitmapExtent {
    std::uint64_t infoEnd = 0;  // the headers, masks and the colour table the loader copies end here
    std::uint64_t pixelsAt = 0, pixelsEnd = 0;  // the pixel data, or the codes up to where they end
    std::uint64_t rows = 0;
    bool runLength = false;
    bool plainPixels = false;    // BI_RGB: rows laid out as a section of the file's depth holds them
    bool cutAtDataSize = false;  // codes that the stated data size, inside the file, ends
    std::uint64_t width = 0;
    std::uint32_t bits = 0;  // a pixel's
    // The decoded picture at the file's depth, rows padded to 32 bits: what a section of it takes.
    std::uint64_t pictureBytes = 0;
};

// A bitmap form the system draws, of any size, with every byte the loader
// reads inside the file (for run-length coding, up to the end code). Whether
// memory can hold the picture is the loader's to tell.
// bytes is the start of a file of fileSize bytes; extent says where its parts lie.
bool HoldsWholeBitmap(std::string_view bytes, std::uint64_t fileSize, BitmapExtent& extent);

// The file header and the first 40 bytes of an info header (all of a core header).
constexpr std::size_t BitmapHeadSize = 54;

// How many bytes from the start of a file of fileSize bytes the check and the
// loader may read, told by head, its first BitmapHeadSize bytes (fewer in a
// shorter file): the headers and the colour table, then the pixels, or the
// run-length codes up to biSizeImage where it lies inside the file, else to
// its end. HoldsWholeBitmap over these bytes says what it says over the file.
std::uint64_t BitmapReadBound(std::string_view head, std::uint64_t fileSize);
