#include "ui/win32/BitmapFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "base/win32/FileHandle.h"
#include "ui/BitmapCheck.h"

namespace {

// The system decodes this copy, never the file; a failed read ends it as the end would.
class FileReader : public BitmapReader {
public:
    FileReader(HANDLE file, std::uint64_t size) : file_(file), size_(size) {}
    std::uint64_t FileSize() const override { return size_; }
    std::size_t ReadNext(char* buffer, std::size_t count) override {
        std::size_t total = 0;
        while (total < count && !error_) {
            DWORD got = 0;
            if (!ReadFile(file_, buffer + total, static_cast<DWORD>(count - total), &got, nullptr)) {
                error_ = LastErrorCode();
                break;
            }
            if (got == 0) break;
            total += got;
        }
        kept_.append(buffer, total);
        return total;
    }
    int Error() const { return error_; }
    void KeepUpTo(std::uint64_t size) {
        char block[16 * 1024];
        while (kept_.size() < size && ReadNext(block, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof block, size - kept_.size()))) != 0) {
        }
    }
    std::string& Kept() { return kept_; }

private:
    HANDLE file_;
    std::uint64_t size_;
    std::string kept_;
    int error_ = 0;
};

// FindFirstFileA is already imported; GetFileSize would be one more import.
int EntrySize(const char* path, std::uint64_t& size) {
    WIN32_FIND_DATAA entry = {};
    HANDLE lookup = FindFirstFileA(path, &entry);
    if (lookup == INVALID_HANDLE_VALUE) return LastErrorCode();
    FindClose(lookup);
    size = static_cast<std::uint64_t>(entry.nFileSizeHigh) << 32 | entry.nFileSizeLow;
    return 0;
}

const std::size_t FileHeaderSize = 14;
const std::uint32_t StandardRgb = 0x73524742;  // LCS_sRGB, 'sRGB', spelt without a multi-character constant
// For a decoder that reads 256 entries whatever the header counts.
const std::size_t TableRoom = 256 * sizeof(RGBQUAD);

// Stops any RLE decoder: after an open literal run (up to 256 bytes), 00 00 01
// repeated reads within three codes as end-of-bitmap (00 01), never a jump or a
// literal. Zeros alone would be line ends, two bytes for each of 2^26 rows.
const std::size_t MarginSize = 512;
const std::size_t MarginSlack = 2;  // past the stated size, for a code read across it

void AppendMargin(std::string& bits) {
    for (std::size_t i = 0; i < MarginSize; ++i) bits += i % 3 == 2 ? '\x01' : '\0';
    bits.append(MarginSlack, '\0');
}

void PutField32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

std::string InfoOf(const std::string& file, const BitmapExtent& extent, std::size_t dataSize) {
    std::string info = file.substr(FileHeaderSize, static_cast<std::size_t>(extent.infoEnd) - FileHeaderSize);
    if (info.size() >= sizeof(BITMAPCOREHEADER) && static_cast<unsigned char>(info[0]) == sizeof(BITMAPCOREHEADER)) {
        // BITMAPCOREHEADER becomes BITMAPINFOHEADER, RGBTRIPLE RGBQUAD, as the loader does.
        BITMAPCOREHEADER core;
        std::memcpy(&core, info.data(), sizeof core);
        BITMAPINFOHEADER wide = {};
        wide.biSize = sizeof wide;
        wide.biWidth = core.bcWidth;
        wide.biHeight = core.bcHeight;
        wide.biPlanes = core.bcPlanes;
        wide.biBitCount = core.bcBitCount;
        wide.biCompression = BI_RGB;
        std::string converted(reinterpret_cast<const char*>(&wide), sizeof wide);
        for (std::size_t at = sizeof core; at + 3 <= info.size(); at += 3) converted += info.substr(at, 3) + '\0';
        info = converted;
    }
    info.append(TableRoom, '\0');
    std::uint32_t headerSize = 0;
    std::memcpy(&headerSize, info.data(), sizeof headerSize);  // little-endian, as the format
    if (extent.runLength) PutField32(info, offsetof(BITMAPINFOHEADER, biSizeImage), static_cast<std::uint32_t>(dataSize));
    // A colour profile lies outside this copy: hand over sRGB, as the loader draws it.
    if (headerSize >= sizeof(BITMAPV5HEADER)) {
        PutField32(info, offsetof(BITMAPV5HEADER, bV5CSType), StandardRgb);
        PutField32(info, offsetof(BITMAPV5HEADER, bV5ProfileData), 0);
        PutField32(info, offsetof(BITMAPV5HEADER, bV5ProfileSize), 0);
    }
    return info;
}

HBITMAP Decode(const std::string& info, const std::string& bits, const BitmapExtent& extent) {
    auto header = reinterpret_cast<const BITMAPINFO*>(info.data());
    // The loader's section: the file's depth and colours, no masks.
    std::string plainInfo = info;
    if (info.size() >= sizeof(BITMAPINFOHEADER) && header->bmiHeader.biSize >= sizeof(BITMAPINFOHEADER)) {
        PutField32(plainInfo, offsetof(BITMAPINFOHEADER, biCompression), BI_RGB);
        PutField32(plainInfo, offsetof(BITMAPINFOHEADER, biSizeImage), 0);
    }
    HDC screen = GetDC(nullptr);
    if (!screen) return nullptr;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(plainInfo.data()), DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap && !SetDIBits(screen, bitmap, 0, static_cast<UINT>(extent.rows), bits.data(), header, DIB_RGB_COLORS)) {
        DeleteObject(bitmap);
        bitmap = nullptr;
    }
    if (!bitmap) bitmap = CreateDIBitmap(screen, &header->bmiHeader, CBM_INIT, bits.data(), header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

}  // namespace

LoadedBitmap ReadBitmapFile(const char* path) {
    // No writer may change it between the check and the copy.
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {nullptr, LastErrorCode()};
    FileHandle file(handle);
    std::uint64_t size = 0;
    if (int error = EntrySize(path, size)) return {nullptr, error};
    FileReader reader(file.Get(), size);
    BitmapExtent extent;
    try {
        bool whole = HoldsWholeBitmap(reader, extent);
        if (reader.Error()) return {nullptr, reader.Error()};
        if (!whole) return {};
        // Bounded by the check: MaxBitmapPixels of 32 bits, or codes inside the file.
        reader.KeepUpTo(extent.pixelsEnd);
        if (reader.Error()) return {nullptr, reader.Error()};
        const std::string& kept = reader.Kept();
        if (kept.size() < extent.pixelsEnd) return {};  // shorter than its entry said
        // Decoders trust the stated size (Wine's RLE one reads past it): make it exact.
        std::string bits = kept.substr(static_cast<std::size_t>(extent.pixelsAt),
                                       static_cast<std::size_t>(extent.pixelsEnd - extent.pixelsAt));
        // Codes cut by biSizeImage keep it: the decoder stops there, as on the file.
        std::size_t dataSize = extent.cutAtDataSize ? bits.size() : bits.size() + MarginSize;
        AppendMargin(bits);
        const std::string info = InfoOf(kept, extent, dataSize);
        std::string().swap(reader.Kept());  // the file's copy is done with: half the memory for the decode
        return {Decode(info, bits, extent), 0};
    } catch (const std::bad_alloc&) {
        return {};  // no room for the copy: no picture, as when the system cannot load one
    }
}

HBITMAP LoadBitmapFile(const char* path) {
    LoadedBitmap loaded = ReadBitmapFile(path);
    CheckIo(loaded.Error);
    return loaded.Bitmap;
}
