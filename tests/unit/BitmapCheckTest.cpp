#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/Bitmaps.h"
#include "support/WholeBitmap.h"
#include "ui/BitmapCheck.h"

namespace {

// Offsets in a file with the 40-byte info header.
const std::size_t OffBits = 10, InfoSize = 14, Width = 18, Height = 22, Planes = 26, BitCount = 28,
                  Compression = 30, SizeImage = 34, ClrUsed = 46, HeaderEnd = 54;

std::string Set(std::string file, std::size_t at, std::uint32_t value, int bytes = 4) {
    SetField(file, at, value, bytes);
    return file;
}

std::string Cut(const std::string& file, std::size_t size) { return file.substr(0, size); }
std::string Shortened(const std::string& file) { return Cut(file, file.size() - 1); }

// extra bytes after the 40-byte info header: a longer header when infoSize counts them, the masks when it stays 40.
std::string Lengthened(const std::string& file, std::uint32_t extra, std::uint32_t infoSize) {
    std::string longer = file.substr(0, HeaderEnd) + std::string(extra, '\x1F') + file.substr(HeaderEnd);
    return Set(Set(longer, InfoSize, infoSize), OffBits, GetField(file, OffBits, 4) + extra);
}

std::string WithBitFields(const std::string& file, std::uint32_t extra, std::uint32_t infoSize) {
    return Set(Lengthened(file, extra, infoSize), Compression, 3);
}

// The OS/2 form: 16-bit sizes, a table of 3-byte entries.
std::string CoreBitmap(int width, int height, int bits) {
    std::string header(26, '\0');
    int colours = bits <= 8 ? 1 << bits : 0;
    std::size_t pixels = static_cast<std::size_t>((width * bits + 31) / 32 * 4 * height);
    header = Set(Set(Set(header, 0, 'B', 1), 1, 'M', 1), OffBits, 26 + 3 * colours);
    header = Set(Set(Set(header, InfoSize, 12), 18, width, 2), 20, height, 2);
    header = Set(Set(header, 22, 1, 2), 24, bits, 2);
    return header + std::string(3 * colours, '\x40') + std::string(pixels, '\x55');
}

// A palette picture whose table holds only entries of the colours and no count: the loader still
// copies a full table, reading pixels as its last entries.
std::string ShortPalette(int width, int height, int bits, int entries) {
    std::string file = BitmapFile(width, height, bits);
    std::size_t kept = HeaderEnd + 4 * entries;
    file.erase(kept, 4 * ((std::size_t{1} << bits) - entries));
    return Set(Set(file, OffBits, static_cast<std::uint32_t>(kept)), ClrUsed, 0);
}

// Run-length data of no stated size: only its codes tell where it ends.
std::string Unsized(const std::string& file) { return Set(file, SizeImage, 0); }

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct Case {
    std::string name, file;
    bool whole;
};

std::vector<Case> Cases() {
    const std::string plain24 = BitmapFile(37, 23, 24), plain8 = BitmapFile(37, 23, 8);
    const std::string rle8 = BitmapFile(37, 23, 8, BitmapCoding::Rle), rle4 = BitmapFile(37, 23, 4, BitmapCoding::Rle);
    std::vector<Case> cases;
    for (int bits : {1, 4, 8, 16, 24, 32})
        cases.push_back({std::to_string(bits) + " bits", BitmapFile(37, 23, bits), true});
    std::vector<Case> more = {
        {"RLE8", rle8, true},
        {"RLE4", rle4, true},
        {"top-down", BitmapFile(37, 23, 24, BitmapCoding::Plain, true), true},
        {"one pixel", BitmapFile(1, 1, 1), true},
        {"core header, 8 bits", CoreBitmap(37, 23, 8), true},
        {"core header, 24 bits", CoreBitmap(37, 23, 24), true},
        {"16-bit masks after the info header", WithBitFields(BitmapFile(37, 23, 16), 12, 40), true},
        {"32-bit masks inside a 124-byte header", WithBitFields(BitmapFile(37, 23, 32), 84, 124), true},
        {"108-byte header", Lengthened(plain24, 68, 108), true},
        {"no pixel offset: right after the table", Set(plain8, OffBits, 0), true},
        {"more colours than 8 bits index", Set(plain8, ClrUsed, 1000), true},
        {"24 bits with a colour table", Set(Lengthened(plain24, 16 * 4, 40), ClrUsed, 16), true},
        {"file size field wrong", Set(plain24, 2, 7), true},
        {"uncompressed with a wrong image size", Set(plain24, SizeImage, 0xFFFFFFFF), true},

        {"empty", "", false},
        {"signature only", "BM", false},
        {"bad signature", Set(plain24, 0, 'X', 1), false},
        {"pixel data a byte short", Shortened(plain24), false},
        {"headers only", Cut(plain24, HeaderEnd), false},
        {"headers and colour table only", Cut(plain8, HeaderEnd + 256 * 4), false},
        {"pixel offset past the end", Set(plain24, OffBits, static_cast<std::uint32_t>(plain24.size() + 1)), false},
        {"info header cut", Cut(plain24, 30), false},
        {"core header cut", Cut(CoreBitmap(37, 23, 24), 22), false},
        {"info header longer than the file", Set(plain24, InfoSize, static_cast<std::uint32_t>(plain24.size())), false},
        {"unknown header size", Set(plain24, InfoSize, 20), false},
        {"zero width", Set(plain24, Width, 0), false},
        {"negative width", Set(plain24, Width, 0xFFFFFFDB), false},
        {"zero height", Set(plain24, Height, 0), false},
        {"core header, zero height", Set(CoreBitmap(37, 23, 24), 20, 0, 2), false},
        {"2 bits", Set(plain24, BitCount, 2, 2), false},
        {"RLE8 with 4 bits", Set(rle4, Compression, 1), false},
        {"RLE4 with 8 bits", Set(rle8, Compression, 2), false},
        {"top-down RLE", Set(rle8, Height, static_cast<std::uint32_t>(-23)), false},
        {"masks with 24 bits", WithBitFields(plain24, 12, 40), false},
        {"JPEG inside", Set(plain24, Compression, 4), false},
        {"PNG inside", Set(plain24, Compression, 5), false},
        // 0x40000000 pixels of 32 bits: a row of 2^32 bytes, nothing in 32-bit arithmetic.
        {"row wrapping 32 bits", Set(Set(BitmapFile(1, 1, 32), Width, 0x40000000), Height, 1), false},
        {"largest dimensions", Set(Set(plain24, Width, 0x7FFFFFFF), Height, 0x80000000), false},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

// The loader reads the headers, the colour table it copies and the pixels; nothing else need be there.
std::vector<Case> ReadsInsideTheFile() {
    const std::string plain8 = BitmapFile(37, 23, 8), plain24 = BitmapFile(37, 23, 24);
    const std::string rle8 = BitmapFile(37, 23, 8, BitmapCoding::Rle), rle4 = BitmapFile(37, 23, 4, BitmapCoding::Rle);
    const auto size = [](const std::string& file) { return static_cast<std::uint32_t>(file.size()); };
    return {
        {"pixels overlapping the colour table", Set(plain8, OffBits, HeaderEnd + 4), true},
        {"8 bits, 16 colours in the table, no count", ShortPalette(64, 23, 8, 16), true},
        {"4 bits, 4 colours in the table, no count", ShortPalette(37, 23, 4, 4), true},
        {"8 bits, a short table and a full one past the end", ShortPalette(8, 8, 8, 16), false},
        {"24 bits with a count and no table", Set(plain24, ClrUsed, 16), true},
        {"16 bits with a count and no table", Set(BitmapFile(37, 23, 16), ClrUsed, 256), true},
        {"32 bits with a count larger than any table", Set(BitmapFile(37, 23, 32), ClrUsed, 0xFFFFFFFF), true},
        {"24 bits with a count whose table runs past the end", Set(BitmapFile(4, 4, 24), ClrUsed, 256), false},
        {"1 bit with a count beyond its table, in the file", Set(BitmapFile(64, 64, 1), ClrUsed, 3), true},
        // The format says 1; the loader draws others the same, the size taken from the bit count alone.
        {"two planes", Set(plain24, Planes, 2, 2), true},
        {"no planes, RLE", Set(rle8, Planes, 0, 2), true},
        {"masks overlapping the pixels", Set(WithBitFields(BitmapFile(37, 23, 16), 12, 40), OffBits, HeaderEnd), true},
        {"pixel offset at the info header: after the table", Set(plain8, OffBits, InfoSize), true},
        {"pixel offset at the info header, a byte short", Shortened(Set(plain8, OffBits, InfoSize)), false},
        {"pixel offset inside the file header", Set(plain24, OffBits, 13), false},
        {"pixel offset 1", Set(plain24, OffBits, 1), false},
        {"core header, table cut", Cut(CoreBitmap(37, 23, 8), 26 + 3 * 255), false},

        {"RLE without its end code: the last line end stops it", Shortened(rle8), true},
        {"RLE without its end code, RLE4", Cut(rle4, rle4.size() - 2), true},
        {"RLE cut inside the last line end", Cut(rle8, rle8.size() - 3), false},
        {"RLE cut after the last run", Cut(rle8, rle8.size() - 4), false},
        {"RLE cut in its first row", Cut(rle8, size(rle8) - (23 * 4 + 2) + 1), false},
        {"RLE with data size 0", Set(rle8, SizeImage, 0), true},
        {"RLE4 with data size 0", Set(rle4, SizeImage, 0), true},
        {"RLE with data size beyond the file", Set(rle8, SizeImage, 2 * size(rle8)), true},
        {"RLE codes stopped by their data size", RleBitmapFile(37, 23, 8, Repeat("\x25\x01", 3)), true},
        {"RLE codes past their data size, which runs past the end",
         Set(RleBitmapFile(37, 23, 8, Repeat("\x25\x01", 3)), SizeImage, 7), false},
        {"RLE absolute run stopped by the data size", Set(RleBitmapFile(8, 1, 8, std::string("\0\x05\1\2", 4)), SizeImage, 3), true},
        {"RLE absolute run, padded", RleBitmapFile(8, 1, 8, std::string("\0\x05\1\2\3\4\5\0\x03\x07\0\0", 12)), true},
        {"RLE absolute run cut in its pixels", Unsized(RleBitmapFile(8, 1, 8, std::string("\0\x05\1\2\3", 5))), false},
        {"RLE absolute run, then nothing", Unsized(RleBitmapFile(8, 1, 8, std::string("\0\x05\1\2\3\4\5\0", 8))), false},
        {"RLE4 absolute run", RleBitmapFile(8, 1, 4, std::string("\0\x03\x12\x30\0\x01", 6)), true},
        {"RLE4 absolute run cut", Unsized(RleBitmapFile(8, 1, 4, std::string("\0\x03\x12", 3))), false},
        {"RLE jump out of the picture", RleBitmapFile(8, 4, 8, std::string("\x02\x01\0\x02\0\x04", 6)), true},
        {"RLE jump inside, then nothing", Unsized(RleBitmapFile(8, 4, 8, std::string("\x02\x01\0\x02\x01\x03", 6))), false},
        {"RLE jump cut", Unsized(RleBitmapFile(8, 4, 8, std::string("\x02\x01\0\x02\x01", 5))), false},
    };
}

// A picture's decoded size is bounded, whatever few bytes describe it.
// Size is no fault: a picture of any size whose bytes the file holds is whole,
// and the check tells what its picture takes, for the loader to weigh against
// memory. Uncompressed pixels are never read by the check: a head and the
// file's size stand for the file.
TEST(BitmapCheck, TakesPicturesOfAnySizeAndTellsWhatTheyTake) {
    const std::string end("\0\x01", 2);
    const std::string oneBit = BitmapFile(1, 1, 1), trueColour = BitmapFile(1, 1, 32);
    const std::uint64_t oneBitPixels = GetField(oneBit, OffBits, 4), trueColourPixels = GetField(trueColour, OffBits, 4);
    const std::uint64_t widestRow = (std::uint64_t{0x7FFFFFFF} * 32 + 31) / 32 * 4;  // 2^33 - 4
    struct {
        std::string name, file;
        std::uint64_t fileSize;
        bool whole;
        std::uint64_t pictureBytes;
    } cases[] = {
        {"8193 x 8192 at 1 bit, rows of 1028 bytes", Set(Set(oneBit, Width, 8193), Height, 8192),
         oneBitPixels + 1028 * 8192, true, 1028 * 8192},
        {"the same, a byte short", Set(Set(oneBit, Width, 8193), Height, 8192), oneBitPixels + 1028 * 8192 - 1, false,
         1028 * 8192},
        {"16384 x 16384 at 32 bits", Set(Set(trueColour, Width, 16384), Height, 16384), trueColourPixels + (1u << 30), true,
         1u << 30},
        {"the widest rows at 32 bits, 2^31 of them top-down: below 2^64",
         Set(Set(trueColour, Width, 0x7FFFFFFF), Height, 0x80000000), trueColourPixels + widestRow * 0x80000000, true,
         widestRow * 0x80000000},
        {"RLE8 of 8192 x 8193 in a few bytes", RleBitmapFile(8192, 8193, 8, end), 0, true, std::uint64_t{8192} * 8193},
        {"RLE8 of 65535 x 65535, rows padded", RleBitmapFile(65535, 65535, 8, end), 0, true, std::uint64_t{65536} * 65535},
        {"RLE4 of the widest rows", Set(RleBitmapFile(1, 1, 4, end), Width, 0x7FFFFFFF), 0, true, std::uint64_t{1} << 30},
    };
    for (const auto& row : cases) {
        BitmapExtent extent;
        const std::uint64_t size = row.fileSize ? row.fileSize : row.file.size();
        EXPECT_EQ(HoldsWholeBitmap(row.file, size, extent), row.whole) << row.name;
        EXPECT_EQ(extent.pictureBytes, row.pictureBytes) << row.name;
    }
}

void ExpectVerdicts(const std::vector<Case>& cases) {
    for (const Case& row : cases) EXPECT_EQ(HoldsWholeBitmap(row.file, row.file.size()), row.whole) << row.name;
}

TEST(BitmapCheck, AcceptsWholeBitmapsOfEveryFormAndRefusesBrokenOnes) { ExpectVerdicts(Cases()); }
TEST(BitmapCheck, AsksForNoMoreThanTheLoaderReads) { ExpectVerdicts(ReadsInsideTheFile()); }

// The loader reads a file into memory of the size its first bytes bound, then
// checks it there: over those bytes the check must say what it says over the
// whole file, and what it lets through must lie inside them.
TEST(BitmapCheck, ReadsNoFurtherThanTheHeadersBound) {
    std::vector<Case> all = Cases();
    const std::vector<Case> more = ReadsInsideTheFile();
    all.insert(all.end(), more.begin(), more.end());
    for (const Case& row : all) {
        const std::string_view file = row.file;
        const std::uint64_t bound = BitmapReadBound(file.substr(0, BitmapHeadSize), file.size());
        ASSERT_LE(bound, file.size()) << row.name;
        BitmapExtent extent;
        EXPECT_EQ(HoldsWholeBitmap(file.substr(0, bound), file.size(), extent), row.whole) << row.name;
        if (!row.whole) continue;
        EXPECT_LE(extent.infoEnd, bound) << row.name << ": the headers and table";
        EXPECT_LE(extent.pixelsEnd, bound) << row.name << ": the pixels";
    }
}

// What the loader never reads stays out of the bound: bytes after the pixels,
// codes after a data size inside the file.
TEST(BitmapCheck, BoundsTheReadByTheHeadersAlone) {
    const std::string plain24 = BitmapFile(37, 23, 24), plain8 = BitmapFile(37, 23, 8), rle8 = BitmapFile(37, 23, 8, BitmapCoding::Rle);
    const std::string trailing(1000, '\x11');
    const std::uint64_t tableEnd = HeaderEnd + 256 * 4;
    struct Row {
        std::string name, file;
        std::uint64_t bound;
    };
    const Row rows[] = {
        {"uncompressed, bytes after the pixels", plain24 + trailing, plain24.size()},
        {"uncompressed, a wrong image size", Set(plain24 + trailing, SizeImage, 7), plain24.size()},
        {"uncompressed, cut short", Shortened(plain24), plain24.size() - 1},
        {"pixels inside the table, which ends after them", Set(plain8, OffBits, HeaderEnd + 4), tableEnd},
        {"pixels after a gap", Lengthened(plain24, 100, 40) + trailing, plain24.size() + 100},
        {"core header", CoreBitmap(37, 23, 8) + trailing, CoreBitmap(37, 23, 8).size()},
        {"RLE, codes up to their data size", rle8 + trailing, rle8.size()},
        {"RLE, data size 0: up to the end", Set(rle8 + trailing, SizeImage, 0), rle8.size() + trailing.size()},
        {"RLE, data size past the end: up to the end", Set(rle8 + trailing, SizeImage, 0xFFFFFFFF), rle8.size() + trailing.size()},
        {"no bitmap: the head alone", Set(plain24, 0, 'X', 1), BitmapHeadSize},
        {"a form never drawn: the head alone", Set(plain24, BitCount, 2, 2), BitmapHeadSize},
        {"shorter than a head", "BM", 2},
    };
    for (const Row& row : rows) {
        const std::string_view file = row.file;
        EXPECT_EQ(BitmapReadBound(file.substr(0, BitmapHeadSize), file.size()), row.bound) << row.name;
    }
}

TEST(BitmapCheck, RefusesAHeadTooShortToRead) {
    std::string file = BitmapFile(37, 23, 24);
    EXPECT_FALSE(HoldsWholeBitmap(std::string_view(file).substr(0, 20), file.size()));
}

TEST(BitmapCheck, RefusesRunLengthCodesTheFileNoLongerHolds) {
    // The size taken before a reading that found less: the codes' end is not there.
    std::string file = BitmapFile(37, 23, 8, BitmapCoding::Rle);
    EXPECT_TRUE(HoldsWholeBitmap(file, file.size()));
    EXPECT_FALSE(HoldsWholeBitmap(std::string_view(file).substr(0, file.size() - 10), file.size()));
}

}  // namespace
