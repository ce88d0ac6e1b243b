#include "ui/BitmapCheck.h"

#include <algorithm>

namespace {

const std::uint64_t FileHeaderSize = 14;
const std::uint64_t CoreHeaderSize = 12;  // the OS/2 form: 16-bit sizes, no compression
const std::uint64_t InfoHeaderSize = 40;  // and its later, longer versions
const std::uint64_t MasksSize = 3 * 4;    // red, green, blue

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

std::uint32_t Read16(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t Read32(std::string_view bytes, std::size_t at) { return Read16(bytes, at) | Read16(bytes, at + 2) << 16; }

// What the headers say, in the terms the rest of the check needs.
struct Header {
    std::uint64_t width = 0, rows = 0;
    bool topDown = false;
    std::uint32_t planes = 0, bits = 0, compression = Rgb;
    std::uint64_t pixelSize = 0;  // biSizeImage: the length of compressed data
    std::uint64_t end = 0;        // in the file: after the headers and any masks
    std::uint64_t colours = 0, colourSize = 4;
};

std::uint64_t TableColours(std::uint32_t bits, std::uint32_t used) {
    if (bits > 8) return used;  // an optional table, a hint for palette devices
    // More colours than the bits can index: the system reads only those it can index.
    std::uint64_t indexable = std::uint64_t{1} << bits;
    return used == 0 ? indexable : std::min<std::uint64_t>(used, indexable);
}

Header ReadCoreHeader(std::string_view head) {
    Header header;
    header.width = Read16(head, FileHeaderSize + 4);
    header.rows = Read16(head, FileHeaderSize + 6);
    header.planes = Read16(head, FileHeaderSize + 8);
    header.bits = Read16(head, FileHeaderSize + 10);
    header.end = FileHeaderSize + CoreHeaderSize;
    header.colours = TableColours(header.bits, 0);
    header.colourSize = 3;
    return header;
}

Header ReadInfoHeader(std::string_view head, std::uint32_t size) {
    Header header;
    std::uint32_t width = Read32(head, FileHeaderSize + 4), height = Read32(head, FileHeaderSize + 8);
    header.width = width < 0x80000000u ? width : 0;  // signed: a negative width is no picture
    header.topDown = height >= 0x80000000u;
    header.rows = header.topDown ? (std::uint64_t{1} << 32) - height : height;
    header.planes = Read16(head, FileHeaderSize + 12);
    header.bits = Read16(head, FileHeaderSize + 14);
    header.compression = Read32(head, FileHeaderSize + 16);
    header.pixelSize = Read32(head, FileHeaderSize + 20);
    // The masks follow the shortest form; the longer ones hold them inside.
    std::uint64_t headerSize = size;
    if (header.compression == BitFields) headerSize = std::max(headerSize, InfoHeaderSize + MasksSize);
    header.end = FileHeaderSize + headerSize;
    header.colours = TableColours(header.bits, Read32(head, FileHeaderSize + 32));
    return header;
}

// A form the system draws: its pixel sizes, with a coding that suits them.
bool IsDrawnForm(const Header& header) {
    if (header.width == 0 || header.rows == 0 || header.planes != 1) return false;
    switch (header.bits) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
    }
    switch (header.compression) {
    case Rgb: return true;
    case Rle8: return header.bits == 8 && !header.topDown;
    case Rle4: return header.bits == 4 && !header.topDown;
    case BitFields: return header.bits == 16 || header.bits == 32;
    default: return false;  // JPEG, PNG, or no coding the loader knows
    }
}

// The pixel data from offset to its end lies inside the file.
bool PixelsFit(const Header& header, std::uint64_t offset, std::uint64_t fileSize) {
    if (offset > fileSize) return false;
    std::uint64_t room = fileSize - offset;
    if (header.compression == Rle8 || header.compression == Rle4)
        return header.pixelSize > 0 && header.pixelSize <= room;
    // Rows of whole 32-bit words; the size field is ignored, as the system ignores it.
    std::uint64_t stride = (header.width * header.bits + 31) / 32 * 4;
    return stride <= room / header.rows;  // stride × rows ≤ room, without the product
}

}  // namespace

bool HoldsWholeBitmap(std::string_view head, std::uint64_t fileSize) {
    auto readable = [&](std::uint64_t count) { return count <= head.size() && count <= fileSize; };
    if (!readable(FileHeaderSize + 4) || head[0] != 'B' || head[1] != 'M') return false;
    std::uint32_t offBits = Read32(head, 10), infoSize = Read32(head, FileHeaderSize);
    Header header;
    if (infoSize == CoreHeaderSize && readable(FileHeaderSize + CoreHeaderSize)) header = ReadCoreHeader(head);
    else if (infoSize >= InfoHeaderSize && readable(FileHeaderSize + InfoHeaderSize)) header = ReadInfoHeader(head, infoSize);
    else return false;
    if (!IsDrawnForm(header)) return false;
    // The file's total (bfSize) is left unread: writers often get it wrong, and the system ignores it.
    std::uint64_t tableEnd = header.end + header.colours * header.colourSize;
    std::uint64_t offset = offBits != 0 ? offBits : tableEnd;  // zero: the pixels follow the table
    // Pixels that start inside the headers, masks or colour table: no writer makes them, the file is damaged.
    return offset >= tableEnd && PixelsFit(header, offset, fileSize);
}
