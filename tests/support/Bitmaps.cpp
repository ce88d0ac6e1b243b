#include "support/Bitmaps.h"

#include <cstdint>
#include <vector>

namespace {

void Put16(std::string& out, int value) { PutField(out, static_cast<std::uint32_t>(value), 2); }
void Put32(std::string& out, std::int32_t value) { PutField(out, static_cast<std::uint32_t>(value), 4); }

// Rows of pixels in one palette index each (a stripe per row), run-length coded.
std::string RunLengthRows(int width, int height, int bitsPerPixel) {
    std::string data;
    for (int row = 0; row < height; ++row) {
        int index = row % 2;
        int value = bitsPerPixel == 4 ? (index << 4) | index : index;
        for (int left = width; left > 0; left -= 255) {
            data += static_cast<char>(left > 255 ? 255 : left);
            data += static_cast<char>(value);
        }
        data += '\0';
        data += '\0';  // end of line
    }
    data += '\0';
    data += '\x01';  // end of bitmap
    return data;
}

// The file around pixel data already coded.
std::string FileOf(int width, int height, int bitsPerPixel, bool rle, bool topDown, const std::string& pixels) {
    int colours = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    std::string header;
    Put32(header, 40);
    Put32(header, width);
    Put32(header, topDown ? -height : height);
    Put16(header, 1);
    Put16(header, bitsPerPixel);
    Put32(header, rle ? (bitsPerPixel == 8 ? 1 : 2) : 0);  // BI_RLE8, BI_RLE4
    Put32(header, static_cast<std::int32_t>(pixels.size()));
    Put32(header, 2835);
    Put32(header, 2835);
    Put32(header, colours);
    Put32(header, 0);
    for (int colour = 0; colour < colours; ++colour) {
        header += static_cast<char>(colour * 37);
        header += static_cast<char>(colour * 91);
        header += static_cast<char>(255 - colour);
        header += '\0';
    }
    std::string file = "BM";
    Put32(file, static_cast<std::int32_t>(14 + header.size() + pixels.size()));
    Put32(file, 0);
    Put32(file, static_cast<std::int32_t>(14 + header.size()));
    return file + header + pixels;
}

}  // namespace

std::string BitmapFile(int width, int height, int bitsPerPixel, BitmapCoding coding, bool topDown) {
    std::string pixels;
    if (coding == BitmapCoding::Rle) {
        pixels = RunLengthRows(width, height, bitsPerPixel);
    } else {
        int stride = ((width * bitsPerPixel + 31) / 32) * 4;
        for (int row = 0; row < height; ++row)
            for (int byte = 0; byte < stride; ++byte) pixels += static_cast<char>((row * 7 + byte * 13) & 0xFF);
    }
    return FileOf(width, height, bitsPerPixel, coding == BitmapCoding::Rle, topDown, pixels);
}

std::string RleBitmapFile(int width, int height, int bitsPerPixel, const std::string& codes) {
    return FileOf(width, height, bitsPerPixel, true, false, codes);
}

void PutField(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
}

void SetField(std::string& file, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
}

std::uint32_t GetField(const std::string& file, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(file[at + i]);
    return value;
}
