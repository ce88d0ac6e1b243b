#include "ui/win32/BitmapFile.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Exception.h"
#include "base/win32/Handles.h"
#include "ui/BitmapCheck.h"
#include "ui/StdCtrls.h"

namespace {

// Pieces below the largest request that Windows 2000 and XP map whole for a
// driver (under 32 MB on XP x64): a larger one can fail with ERROR_NO_SYSTEM_RESOURCES.
const std::size_t ReadPiece = 16 * 1024 * 1024;

// Fills buffer from the file's position on; got is short only at the end. 0 or the system's code.
int ReadInto(HANDLE file, char* buffer, std::size_t count, std::size_t& got) {
    got = 0;
    while (got < count) {
        DWORD piece = 0;
        if (!ReadFile(file, buffer + got, static_cast<DWORD>(std::min(count - got, ReadPiece)), &piece, nullptr))
            return LastErrorCode();
        if (piece == 0) break;
        got += piece;
    }
    return 0;
}

// FindFirstFileA is already imported; GetFileSize would be one more import.
int EntrySize(const char* path, std::uint64_t& size) {
    WIN32_FIND_DATAA entry = {};
    if (!FindHandle(Opened(FindFirstFileA(path, &entry)))) return LastErrorCode();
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
const std::size_t MarginRoom = MarginSize + MarginSlack;

void WriteMargin(char* at) {
    for (std::size_t i = 0; i < MarginSize; ++i) at[i] = i % 3 == 2 ? '\x01' : '\0';
    std::memset(at + MarginSize, 0, MarginSlack);
}

bool IsOutOfMemory(DWORD error) { return error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY; }

LoadedBitmap TooLarge(const BitmapExtent& extent) {
    return {nullptr, ERROR_NOT_ENOUGH_MEMORY, extent.width, extent.rows};
}

// What the process could ever hold: its address space, and what the system can
// commit. A picture needing more is not tried (a 64-bit Wine ends the process
// on a reservation of a terabyte or more, where Windows fails it).
std::uint64_t MostMemory() {
    MEMORYSTATUS status = {};
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
    return std::min<std::uint64_t>(status.dwTotalVirtual, status.dwTotalPageFile);
}

// GDI counts a picture's bytes, and a row's bits, in an int: Wine's gdi32
// (get_dib_image_size, get_dib_stride) overflows past them and faults. Held
// below both, whatever the memory.
bool GdiCanCount(const BitmapExtent& extent) {
    const std::uint64_t rowBytes = extent.pictureBytes / extent.rows;
    return extent.pictureBytes <= INT_MAX && rowBytes <= INT_MAX / 8;
}

// The file's copy and the picture at its depth; run-length codes are decoded
// into a picture of the system's own first (as Wine does, measured).
bool MemoryCanHold(const BitmapExtent& extent, std::uint64_t fileBytes) {
    if (!GdiCanCount(extent)) return false;
    const std::uint64_t pictures = extent.runLength ? 2 : 1, most = MostMemory();
    if (extent.pictureBytes > most / pictures) return false;
    return fileBytes + MarginRoom <= most - pictures * extent.pictureBytes;
}

void PutField32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

std::string InfoOf(const char* file, const BitmapExtent& extent, std::size_t dataSize) {
    std::string info(file + FileHeaderSize, static_cast<std::size_t>(extent.infoEnd) - FileHeaderSize);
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

// The loader's section: the file's depth and colours, no masks.
std::string SectionInfo(const std::string& info) {
    std::string plainInfo = info;
    if (info.size() >= sizeof(BITMAPINFOHEADER) &&
        reinterpret_cast<const BITMAPINFOHEADER*>(info.data())->biSize >= sizeof(BITMAPINFOHEADER)) {
        PutField32(plainInfo, offsetof(BITMAPINFOHEADER, biCompression), BI_RGB);
        PutField32(plainInfo, offsetof(BITMAPINFOHEADER, biSizeImage), 0);
    }
    return plainInfo;
}

// A failing GDI call need not set the last error: cleared before each, no earlier code counts.
class StarvationNote {
public:
    template <typename Call> auto operator()(Call call) {
        SetLastError(0);
        auto result = call();
        if (!result) starved_ = starved_ || IsOutOfMemory(GetLastError());
        return result;
    }
    bool Starved() const { return starved_; }

private:
    bool starved_ = false;
};

OwnedBitmap CreateSection(HDC screen, const std::string& sectionInfo, void*& pixels, StarvationNote& noting) {
    return OwnedBitmap(noting([&] {
        return CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(sectionInfo.data()), DIB_RGB_COLORS, &pixels,
                                nullptr, 0);
    }));
}

int SeekTo(HANDLE file, std::uint64_t offset) {
    LONG high = static_cast<LONG>(offset >> 32);
    SetLastError(NO_ERROR);  // the low part of an offset may read as the failure value
    if (SetFilePointer(file, static_cast<LONG>(offset), &high, FILE_BEGIN) == INVALID_SET_FILE_POINTER &&
        GetLastError() != NO_ERROR)
        return LastErrorCode();
    return 0;
}

// The bits after each row's last pixel, up to its 32-bit end, as the system's
// conversion leaves them: zero, whatever the file held there.
void ClearRowPadding(unsigned char* pixels, const BitmapExtent& extent) {
    const std::uint64_t rowBytes = extent.pictureBytes / extent.rows, usedBits = extent.width * extent.bits;
    if (usedBits == rowBytes * 8) return;
    const auto full = static_cast<std::size_t>(usedBits / 8);
    const unsigned partial = usedBits % 8;
    for (std::uint64_t row = 0; row < extent.rows; ++row) {
        unsigned char* at = pixels + row * rowBytes;
        std::size_t clearFrom = full;
        if (partial) at[clearFrom++] &= static_cast<unsigned char>(0xFF00 >> partial);  // the high bits are the first pixels
        std::memset(at + clearFrom, 0, static_cast<std::size_t>(rowBytes) - clearFrom);
    }
}

// Uncompressed rows go from the file straight into a section, which holds
// them as the file lays them out: no copy of the file beside the picture.
// nullopt where the system made no section for them (a copy is decoded then).
std::optional<LoadedBitmap> ReadIntoSection(HANDLE file, const std::string& info, const BitmapExtent& extent) {
    const ScreenDc screen = GetScreenDc();
    if (!screen.get()) return std::nullopt;
    StarvationNote noting;
    void* pixels = nullptr;
    OwnedBitmap bitmap = CreateSection(screen.get(), SectionInfo(info), pixels, noting);
    if (!bitmap) return noting.Starved() ? std::optional<LoadedBitmap>(TooLarge(extent)) : std::nullopt;
    if (int error = SeekTo(file, extent.pixelsAt)) return LoadedBitmap{nullptr, error};
    std::size_t got = 0;
    const auto bytes = static_cast<std::size_t>(extent.pictureBytes);
    if (int error = ReadInto(file, static_cast<char*>(pixels), bytes, got)) return LoadedBitmap{nullptr, error};
    if (got < bytes) return LoadedBitmap{};  // shorter than its entry said
    ClearRowPadding(static_cast<unsigned char*>(pixels), extent);
    return LoadedBitmap{std::move(bitmap), 0};
}

// An uncompressed picture, whole by its head: the headers and the table read
// after the head into memory, the rows into a section. nullopt as ReadIntoSection.
std::optional<LoadedBitmap> ReadPlainPicture(HANDLE file, std::string_view head, const BitmapExtent& framed) {
    if (!MemoryCanHold(framed, framed.infoEnd)) return TooLarge(framed);
    const auto infoEnd = static_cast<std::size_t>(framed.infoEnd);
    std::string headers(head.substr(0, infoEnd));
    if (infoEnd > head.size()) {
        std::size_t got = 0;
        headers.resize(infoEnd);
        if (int error = ReadInto(file, &headers[head.size()], infoEnd - head.size(), got)) return LoadedBitmap{nullptr, error};
        if (head.size() + got < infoEnd) return LoadedBitmap{};  // shorter than its entry said
    }
    return ReadIntoSection(file, InfoOf(headers.data(), framed, 0), framed);
}

// Out of memory (Error ERROR_NOT_ENOUGH_MEMORY) when a call that failed said so and no bitmap came of it.
LoadedBitmap Decode(const std::string& info, const char* bits, const BitmapExtent& extent) {
    auto header = reinterpret_cast<const BITMAPINFO*>(info.data());
    const ScreenDc screen = GetScreenDc();
    if (!screen.get()) return {};
    StarvationNote noting;
    void* pixels = nullptr;
    OwnedBitmap bitmap = CreateSection(screen.get(), SectionInfo(info), pixels, noting);
    const UINT rows = static_cast<UINT>(extent.rows);
    if (bitmap && !noting([&] { return SetDIBits(screen.get(), bitmap.get(), 0, rows, bits, header, DIB_RGB_COLORS); }))
        bitmap.reset();
    if (!bitmap)
        bitmap.reset(noting([&] {
            return CreateDIBitmap(screen.get(), &header->bmiHeader, CBM_INIT, bits, header, DIB_RGB_COLORS);
        }));
    if (!bitmap && noting.Starved()) return {nullptr, ERROR_NOT_ENOUGH_MEMORY};
    return {std::move(bitmap), 0};
}

}  // namespace

LoadedBitmap ReadBitmapFile(const char* path) {
    // No writer may change it between the check and the decode.
    FileHandle file(Opened(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!file) return {nullptr, LastErrorCode()};
    std::uint64_t size = 0;
    if (int error = EntrySize(path, size)) return {nullptr, error};
    char head[BitmapHeadSize];
    std::size_t headRead = 0;
    if (int error = ReadInto(file.get(), head, sizeof head, headRead)) return {nullptr, error};
    try {
        // Every byte the check and the decoder read, and room for the margin after
        // them: the one copy of the file, which the decoder reads in place.
        const std::uint64_t bound = BitmapReadBound({head, headRead}, size);
        // Uncompressed pixels are whole by the headers and the file's size alone:
        // one too large to hold is said so before any of it is read.
        BitmapExtent framed;
        const bool wholeByHead = HoldsWholeBitmap({head, headRead}, size, framed) && !framed.runLength;
        if (wholeByHead && framed.plainPixels)
            if (std::optional<LoadedBitmap> read = ReadPlainPicture(file.get(), {head, headRead}, framed))
                return std::move(*read);
        if (wholeByHead && !MemoryCanHold(framed, bound)) return TooLarge(framed);
        const auto starved = [&] { return wholeByHead ? TooLarge(framed) : LoadedBitmap{nullptr, ERROR_NOT_ENOUGH_MEMORY}; };
        if (bound > SIZE_MAX - MarginRoom) return starved();
        const std::size_t length = static_cast<std::size_t>(bound);
        std::unique_ptr<char[]> storage(new (std::nothrow) char[length + MarginRoom]);
        if (!storage) return starved();
        const std::size_t kept = std::min(headRead, length);
        std::memcpy(storage.get(), head, kept);
        std::size_t got = 0;
        if (int error = SeekTo(file.get(), kept)) return {nullptr, error};
        if (int error = ReadInto(file.get(), storage.get() + kept, length - kept, got)) return {nullptr, error};
        if (kept + got < length) return {};  // shorter than its entry said
        BitmapExtent extent;
        if (!HoldsWholeBitmap({storage.get(), length}, size, extent)) return {};
        // Run-length codes of a few bytes may stand for a picture of any size.
        if (!MemoryCanHold(extent, length)) return TooLarge(extent);
        const auto pixelsAt = static_cast<std::size_t>(extent.pixelsAt), pixelsEnd = static_cast<std::size_t>(extent.pixelsEnd);
        // Codes cut by biSizeImage keep it: the decoder stops there, as on the file.
        const std::size_t dataSize = pixelsEnd - pixelsAt + (extent.cutAtDataSize ? 0 : MarginSize);
        // Before the margin, which may cover a table that reaches past the pixels.
        const std::string info = InfoOf(storage.get(), extent, dataSize);
        // Decoders trust the stated size (Wine's RLE one reads past it): stop them at the pixels' end.
        WriteMargin(storage.get() + pixelsEnd);
        LoadedBitmap decoded = Decode(info, storage.get() + pixelsAt, extent);
        return decoded.Error == ERROR_NOT_ENOUGH_MEMORY ? TooLarge(extent) : std::move(decoded);
    } catch (const std::bad_alloc&) {
        return {nullptr, ERROR_NOT_ENOUGH_MEMORY};
    }
}

OwnedBitmap LoadBitmapFile(const char* path) {
    LoadedBitmap loaded = ReadBitmapFile(path);
    if (loaded.TooLargeWidth) throw EPictureTooLarge(loaded.TooLargeWidth, loaded.TooLargeHeight);
    if (loaded.Error == ERROR_NOT_ENOUGH_MEMORY) throw EOutOfMemory();
    CheckIo(loaded.Error);
    return std::move(loaded.Bitmap);
}
