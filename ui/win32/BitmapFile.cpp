#include "ui/win32/BitmapFile.h"

#include <cstdint>
#include <string>

#include "ui/BitmapCheck.h"

namespace {

// The file's first bytes and its size; false when it cannot be read. The
// size is the folder entry's (FindFirstFileA, already imported, in place of
// one more import), read while the file is open to readers alone, so that
// no writer changes it meanwhile.
bool ReadHead(const char* path, std::string& head, std::uint64_t& size) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    WIN32_FIND_DATAA entry = {};
    HANDLE lookup = FindFirstFileA(path, &entry);
    bool found = lookup != INVALID_HANDLE_VALUE;
    if (found) FindClose(lookup);
    head.assign(BitmapHeadSize, '\0');
    DWORD got = 0;
    bool read = ReadFile(file, &head[0], static_cast<DWORD>(head.size()), &got, nullptr) != FALSE;
    CloseHandle(file);
    head.resize(got);
    size = static_cast<std::uint64_t>(entry.nFileSizeHigh) << 32 | entry.nFileSizeLow;
    return found && read;
}

}  // namespace

HBITMAP LoadBitmapFile(const char* path) {
    std::string head;
    std::uint64_t size = 0;
    if (!ReadHead(path, head, size) || !HoldsWholeBitmap(head, size)) return nullptr;
    auto bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap) bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    return bitmap;
}
