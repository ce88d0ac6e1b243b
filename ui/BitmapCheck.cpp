#include "ui/BitmapCheck.h"

#include <algorithm>

namespace {

const std::uint64_t FileHeaderSize = 14;
const std::uint64_t CoreHeaderSize = 12;  // the OS/2 form: 16-bit sizes, no compression
const std::uint64_t InfoHeaderSize = 40;  // and its later, longer versions
const std::uint64_t MasksSize = 3 * 4;    // red, green, blue
// The loader copies at most this many, whatever the header counts.
const std::uint64_t MostColours = 256;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// The bytes at hand of a file of size bytes: past them, as past its end, nothing.
class FileBytes {
public:
    FileBytes(std::string_view bytes, std::uint64_t size) : bytes_(bytes), size_(size) {}

    bool At(std::uint64_t offset, unsigned char& byte) const {
        if (offset >= size_ || offset >= bytes_.size()) return false;
        byte = static_cast<unsigned char>(bytes_[static_cast<std::size_t>(offset)]);
        return true;
    }
    bool Has(std::uint64_t offset) const { return offset < size_ && offset < bytes_.size(); }
    std::uint32_t Read16(std::uint64_t at) const {
        unsigned char low = 0, high = 0;
        At(at, low);
        At(at + 1, high);
        return low | static_cast<std::uint32_t>(high) << 8;
    }
    std::uint32_t Read32(std::uint64_t at) const { return Read16(at) | Read16(at + 2) << 16; }
    std::uint64_t Size() const { return size_; }

private:
    std::string_view bytes_;
    std::uint64_t size_;
};

struct Header {
    std::uint64_t width = 0, rows = 0;
    bool topDown = false;
    std::uint32_t bits = 0, compression = Rgb;
    std::uint64_t dataSize = 0;    // biSizeImage: the length of compressed data
    std::uint64_t tableStart = 0;  // in the file: after the headers and any masks
    std::uint64_t colours = 0, colourSize = 4;
};

Header ReadCoreHeader(const FileBytes& file) {
    Header header;
    header.width = file.Read16(FileHeaderSize + 4);
    header.rows = file.Read16(FileHeaderSize + 6);
    header.bits = file.Read16(FileHeaderSize + 10);
    header.tableStart = FileHeaderSize + CoreHeaderSize;
    header.colours = header.bits <= 8 ? std::uint64_t{1} << header.bits : 0;
    header.colourSize = 3;
    return header;
}

Header ReadInfoHeader(const FileBytes& file, std::uint32_t size) {
    Header header;
    std::uint32_t width = file.Read32(FileHeaderSize + 4), height = file.Read32(FileHeaderSize + 8);
    header.width = width < 0x80000000u ? width : 0;  // signed: a negative width is no picture
    header.topDown = height >= 0x80000000u;
    header.rows = header.topDown ? (std::uint64_t{1} << 32) - height : height;
    header.bits = file.Read16(FileHeaderSize + 14);
    header.compression = file.Read32(FileHeaderSize + 16);
    header.dataSize = file.Read32(FileHeaderSize + 20);
    // The masks follow the 40-byte header; longer headers hold them inside.
    std::uint64_t headerSize = size;
    if (header.compression == BitFields) headerSize = std::max(headerSize, InfoHeaderSize + MasksSize);
    header.tableStart = FileHeaderSize + headerSize;
    // The loader copies biClrUsed entries at any depth (even for true colour,
    // where they are a palette hint); with none, the full table of a palette depth.
    std::uint32_t used = file.Read32(FileHeaderSize + 32);
    if (used != 0) header.colours = std::min<std::uint64_t>(used, MostColours);
    else header.colours = header.bits <= 8 ? std::uint64_t{1} << header.bits : 0;
    return header;
}

// A depth and compression the system draws, of a size that fits in memory.
bool IsDrawnForm(const Header& header) {
    // biPlanes is not checked: the loader takes the pixel size from biBitCount alone.
    if (header.width == 0 || header.rows == 0) return false;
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

// Where the decoder must stop reading codes: at biSizeImage if inside the file
// (writers often leave it 0 or too large), else at the file's end. sized: the former.
std::uint64_t CodesLimit(const Header& header, std::uint64_t at, std::uint64_t fileSize, bool& sized) {
    sized = header.dataSize != 0 && header.dataSize <= fileSize - at;
    return sized ? at + header.dataSize : fileSize;
}

// The decoder stops at end-of-bitmap, on leaving the last row, or at the codes'
// limit. cut: the limit ended them, not a code.
bool CodesEndInside(const FileBytes& file, std::uint64_t at, const Header& header, std::uint64_t& end, bool& cut) {
    bool sized = false;
    const std::uint64_t limit = CodesLimit(header, at, file.Size(), sized);
    // Reading across biSizeImage stops the decoder; across the file's end it reads past it.
    auto stops = [&](std::uint64_t count) { return at + count > limit; };
    auto ended = [&](bool byCode) {
        end = byCode ? at : limit;
        cut = !byCode;
        return byCode || sized;
    };
    std::uint64_t rowsLeft = header.rows;
    for (;;) {
        if (stops(2)) return ended(false);
        unsigned char count = 0, code = 0;
        if (!file.At(at, count) || !file.At(at + 1, code)) return false;
        at += 2;
        if (count != 0) continue;  // a run of one colour
        switch (code) {
        case 0:  // end of line
            if (--rowsLeft == 0) return ended(true);
            break;
        case 1:  // end of bitmap
            return ended(true);
        case 2: {  // a jump right and up
            if (stops(2)) return ended(false);
            unsigned char up = 0;
            if (!file.At(at + 1, up)) return false;
            at += 2;
            if (up >= rowsLeft) return ended(true);
            rowsLeft -= up;
            break;
        }
        default: {  // code pixels as they are, padded to a 16-bit word
            std::uint64_t length = (code * header.bits + 7) / 8;
            if (stops(length)) return ended(false);
            if (!file.Has(at + length - 1)) return false;
            at += (length + 1) / 2 * 2;
        }
        }
    }
}

// What the headers alone give: where the loader's copy of them ends and where the pixels start.
struct Layout {
    Header header;
    std::uint64_t tableEnd = 0, pixelsAt = 0;
    bool runLength = false;
};

// False for a form the system does not draw, or headers and table that the file cannot hold.
// Reads only the file header and the first InfoHeaderSize bytes of the info header.
bool ReadLayout(const FileBytes& file, Layout& layout) {
    unsigned char b = 0, m = 0;
    if (!file.Has(FileHeaderSize + 3) || !file.At(0, b) || !file.At(1, m) || b != 'B' || m != 'M') return false;
    std::uint32_t offBits = file.Read32(10), infoSize = file.Read32(FileHeaderSize);
    Header& header = layout.header;
    if (infoSize == CoreHeaderSize && file.Has(FileHeaderSize + CoreHeaderSize - 1)) header = ReadCoreHeader(file);
    else if (infoSize >= InfoHeaderSize && file.Has(FileHeaderSize + InfoHeaderSize - 1)) header = ReadInfoHeader(file, infoSize);
    else return false;
    if (!IsDrawnForm(header)) return false;
    layout.tableEnd = header.tableStart + header.colours * header.colourSize;
    if (layout.tableEnd > file.Size()) return false;  // the loader copies it in one piece
    // bfSize is ignored, as the system does: writers often get it wrong. A bfOffBits of
    // 0 or 14 means after the table; inside the file header it is outside the loader's view.
    if (offBits != 0 && offBits < FileHeaderSize) return false;
    layout.pixelsAt = offBits > FileHeaderSize ? offBits : layout.tableEnd;
    if (layout.pixelsAt > file.Size()) return false;
    layout.runLength = header.compression == Rle8 || header.compression == Rle4;
    return true;
}

// Rows padded to 32 bits; biSizeImage is ignored, as the system does. At
// most 2^31 rows of 2^33 - 4 bytes: with an offset below 2^32, below 2^64.
std::uint64_t PixelsSize(const Header& header) { return (header.width * header.bits + 31) / 32 * 4 * header.rows; }

}  // namespace

bool HoldsWholeBitmap(std::string_view bytes, std::uint64_t fileSize, BitmapExtent& extent) {
    const FileBytes file(bytes, fileSize);
    Layout layout;
    if (!ReadLayout(file, layout)) return false;
    extent.infoEnd = layout.tableEnd;
    extent.pixelsAt = layout.pixelsAt;
    extent.rows = layout.header.rows;
    extent.runLength = layout.runLength;
    extent.plainPixels = layout.header.compression == Rgb;
    extent.cutAtDataSize = false;
    extent.width = layout.header.width;
    extent.bits = layout.header.bits;
    extent.pictureBytes = PixelsSize(layout.header);
    if (extent.runLength) return CodesEndInside(file, layout.pixelsAt, layout.header, extent.pixelsEnd, extent.cutAtDataSize);
    extent.pixelsEnd = layout.pixelsAt + extent.pictureBytes;
    return extent.pixelsEnd <= file.Size();
}

std::uint64_t BitmapReadBound(std::string_view head, std::uint64_t fileSize) {
    const FileBytes file(head.substr(0, BitmapHeadSize), fileSize);
    Layout layout;
    // Refused on the head alone: nothing more to read.
    if (!ReadLayout(file, layout)) return std::min<std::uint64_t>(std::min(head.size(), BitmapHeadSize), fileSize);
    bool sized = false;
    const std::uint64_t pixelsEnd = layout.runLength ? CodesLimit(layout.header, layout.pixelsAt, fileSize, sized)
                                                     : layout.pixelsAt + PixelsSize(layout.header);
    // The table may reach past the pixels, which may overlap it.
    return std::min(fileSize, std::max(pixelsEnd, layout.tableEnd));
}
