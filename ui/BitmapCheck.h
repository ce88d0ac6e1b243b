#pragma once
// Whether a bitmap file holds what its own headers say, judged before the
// system reads it: the system's loader trusts the headers and reads past
// the end of a file that is cut short.

#include <cstddef>
#include <cstdint>
#include <string_view>

// The most pixels a picture may decode to: 256 MiB at 32 bits each, more
// than any screen shows, far less than would starve the program.
constexpr std::uint64_t MaxBitmapPixels = std::uint64_t{1} << 26;

// A file as the check reads it: once through, from its start.
class BitmapReader {
public:
    virtual std::uint64_t FileSize() const = 0;
    // Copies the next bytes into buffer, up to count, and returns how many:
    // fewer only where the file ends. Throws when the file cannot be read.
    virtual std::size_t ReadNext(char* buffer, std::size_t count) = 0;

protected:
    ~BitmapReader() = default;
};

// Where the parts of a file that passes the check lie, as the system's
// loader takes them: offsets from the file's start.
struct BitmapExtent {
    std::uint64_t infoEnd = 0;  // the headers, masks and the colour table the loader copies end here
    std::uint64_t pixelsAt = 0, pixelsEnd = 0;  // the pixel data, or the codes up to where they end
    std::uint64_t rows = 0;
    bool runLength = false;
    bool cutAtDataSize = false;  // codes that the stated data size, inside the file, ends
};

// True when the file is a bitmap of a form the system draws, of at most
// MaxBitmapPixels, and every byte the system's loader reads of it lies
// inside the file: its headers, the colour table the loader copies, and
// its pixel data (for run-length coding, up to where its codes end).
bool HoldsWholeBitmap(BitmapReader& file);
// The same, telling where its parts lie when it holds them.
bool HoldsWholeBitmap(BitmapReader& file, BitmapExtent& extent);

// The same for a file of fileSize bytes of which bytes is the start (the
// whole file when it is as long).
bool HoldsWholeBitmap(std::string_view bytes, std::uint64_t fileSize);
