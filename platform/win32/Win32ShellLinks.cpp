#include "platform/win32/Win32ShellLinks.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace {

// The ids of the shell link and its interfaces, as the system registers
// them. Defined here rather than taken from mingw's uuid library, which
// keeps every id of the SDK in one object file of 35 KB.
constexpr GUID ClsidShellLink = {0x00021401, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidUnknown = {0x00000000, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidShellLinkA = {0x000214EE, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidPersistFile = {0x0000010B, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Releases an interface reference when it goes out of scope.
template <typename Interface> struct Held {
    Interface* pointer = nullptr;
    ~Held() {
        if (pointer) pointer->Release();
    }
};

}  // namespace

Win32ShellLinks::~Win32ShellLinks() { ReleaseLink(); }

bool Win32ShellLinks::SpecialFolderPath(int folder, std::string* path) {
    Held<IMalloc> allocator;
    if (FAILED(SHGetMalloc(&allocator.pointer))) return false;
    LPITEMIDLIST items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &items))) return false;
    char buffer[MAX_PATH + 1] = {};
    bool found = SHGetPathFromIDListA(items, buffer) != FALSE;
    allocator.pointer->Free(items);  // exactly once, on every path that got the list
    if (found) *path = buffer;
    return found;
}

std::int32_t Win32ShellLinks::CreateLink(bool* interfaceMissing) {
    *interfaceMissing = false;
    ReleaseLink();
    Held<IUnknown> object;
    HRESULT result = CoCreateInstance(ClsidShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IidUnknown,
                                      reinterpret_cast<void**>(&object.pointer));
    if (FAILED(result)) return result;
    result = object.pointer->QueryInterface(IidShellLinkA, reinterpret_cast<void**>(&link_));
    if (SUCCEEDED(result)) result = object.pointer->QueryInterface(IidPersistFile, reinterpret_cast<void**>(&file_));
    if (FAILED(result)) {
        *interfaceMissing = true;
        ReleaseLink();
    }
    return result;
}

std::int32_t Win32ShellLinks::SaveLink(const std::string& target, const std::string& workingDirectory,
                               const std::string& linkPath) {
    link_->SetPath(target.c_str());
    link_->SetWorkingDirectory(workingDirectory.c_str());
    int length = MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, nullptr, 0);
    std::vector<wchar_t> wide(static_cast<std::size_t>(length > 0 ? length : 1));
    MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, wide.data(), length);
    return file_->Save(wide.data(), FALSE);
}

void Win32ShellLinks::ReleaseLink() {
    if (file_) file_->Release();
    if (link_) link_->Release();
    file_ = nullptr;
    link_ = nullptr;
}

int Win32ShellLinks::DeleteLinkFile(const std::string& path) {
    if (DeleteFileA(path.c_str())) return 0;
    return static_cast<int>(GetLastError());
}

std::string Win32ShellLinks::SystemMessage(std::int32_t result) {
    char* text = nullptr;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length && text ? std::string(text, length) : "";
    if (text) LocalFree(text);
    return message;
}
