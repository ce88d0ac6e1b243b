#include "ui/win32/BitmapFile.h"

#include <cstdint>

#include "base/win32/FileHandle.h"
#include "ui/BitmapCheck.h"

namespace {

// The open file read once through from its start, for the check.
class FileReader : public BitmapReader {
public:
    FileReader(HANDLE file, std::uint64_t size) : file_(file), size_(size) {}
    std::uint64_t FileSize() const override { return size_; }
    std::size_t ReadNext(char* buffer, std::size_t count) override {
        std::size_t total = 0;
        while (total < count) {
            DWORD got = 0;
            if (!ReadFile(file_, buffer + total, static_cast<DWORD>(count - total), &got, nullptr)) ThrowLastError();
            if (got == 0) break;
            total += got;
        }
        return total;
    }

private:
    HANDLE file_;
    std::uint64_t size_;
};

// The file's size as its folder entry gives it (FindFirstFileA, already
// imported, in place of one more import).
std::uint64_t EntrySize(const char* path) {
    WIN32_FIND_DATAA entry = {};
    HANDLE lookup = FindFirstFileA(path, &entry);
    if (lookup == INVALID_HANDLE_VALUE) ThrowLastError();
    FindClose(lookup);
    return static_cast<std::uint64_t>(entry.nFileSizeHigh) << 32 | entry.nFileSizeLow;
}

}  // namespace

HBITMAP LoadBitmapFile(const char* path) {
    // Open to readers alone until the system has loaded it, so that no writer
    // changes it between the check and the load (the loader opens it to read
    // as well, sharing reading).
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) ThrowLastError();
    FileHandle file(handle);
    FileReader reader(file.Get(), EntrySize(path));
    if (!HoldsWholeBitmap(reader)) return nullptr;
    auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap) bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    return bitmap;
}
