#include "platform/win32/Win32Ports.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "base/win32/SystemFunctions.h"
#include "base/win32/TrueNames.h"
#include "platform/win32/ComApartment.h"

namespace {

// Defined here: mingw's libuuid keeps every SDK id in one 35 KB object file.
constexpr GUID ClsidShellLink = {0x00021401, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidUnknown = {0x00000000, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidShellLinkA = {0x000214EE, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidPersistFile = {0x0000010B, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

template <typename Interface> struct Held {
    Interface* pointer = nullptr;
    ~Held() {
        if (pointer) pointer->Release();
    }
};

// Member order: file is released first, link next, COM uninitialised last.
class Win32ShellLink : public ShellLink {
public:
    std::int32_t Save(const std::string& target, const std::string& workingDirectory,
                      const std::string& linkPath) override {
        HRESULT result = link.pointer->SetPath(target.c_str());
        if (SUCCEEDED(result)) result = link.pointer->SetWorkingDirectory(workingDirectory.c_str());
        if (SUCCEEDED(result)) result = file.pointer->Save(ToUtf16(linkPath).c_str(), FALSE);
        return result;
    }

    LinkTarget Target(const std::string& linkPath) override {
        LinkTarget read;
        read.Result = file.pointer->Load(ToUtf16(linkPath).c_str(), STGM_READ);
        if (FAILED(read.Result)) return read;
        std::vector<char> path(32768, '\0');
        HRESULT got = link.pointer->GetPath(path.data(), static_cast<int>(path.size()), nullptr, SLGP_RAWPATH);
        if (FAILED(got)) read.Result = got;
        else read.Path = path.data();  // S_FALSE: the link names no file, an empty path
        return read;
    }

    ComApartment com;
    Held<IShellLinkA> link;
    Held<IPersistFile> file;
};

constexpr HRESULT NotFound = HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);  // a call this Windows lacks

}  // namespace

std::optional<AnsiName> Win32ShellLinks::StartupFolder() {
    auto* getMalloc = system_function::SHGetMalloc.Get();
    auto* getLocation = system_function::SHGetSpecialFolderLocation.Get();
    auto* getPath = system_function::SHGetPathFromIDListA.Get();
    if (!getMalloc || !getLocation || !getPath) return std::nullopt;
    Held<IMalloc> allocator;
    if (FAILED(getMalloc(&allocator.pointer))) return std::nullopt;
    LPITEMIDLIST items = nullptr;
    if (FAILED(getLocation(nullptr, CSIDL_STARTUP, &items))) return std::nullopt;
    char buffer[MAX_PATH + 1] = {};
    std::optional<AnsiName> folder;
    if (getPath(items, buffer)) folder = AnsiName{buffer};
    if (folder && ThisWindows().TrueNames) {
        // Without the UTF-16 name the ANSI one cannot be checked.
        auto* getWide = system_function::SHGetPathFromIDListW.Get();
        wchar_t wide[MAX_PATH + 1] = {};
        SetLastError(ERROR_SUCCESS);
        if (!getWide) folder = UnknownName(buffer, ERROR_PROC_NOT_FOUND);
        else if (!getWide(items, wide)) folder = UnknownName(buffer, static_cast<int>(GetLastError()));
        else folder = ToAnsiName(wide);
    }
    allocator.pointer->Free(items);  // exactly once, on every path that got the list
    return folder;
}

CreatedLink Win32ShellLinks::CreateLink() {
    CreatedLink made;
    auto link = std::make_unique<Win32ShellLink>();  // COM begins here, and outlives the object below
    Held<IUnknown> object;
    auto* create = system_function::CoCreateInstance.Get();
    if (!create) {
        made.Result = NotFound;
        made.MissingDll = "OLE32.dll";
        return made;
    }
    made.Result = create(ClsidShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IidUnknown,
                         reinterpret_cast<void**>(&object.pointer));
    if (FAILED(made.Result)) return made;
    made.Result = object.pointer->QueryInterface(IidShellLinkA, reinterpret_cast<void**>(&link->link.pointer));
    if (SUCCEEDED(made.Result))
        made.Result = object.pointer->QueryInterface(IidPersistFile, reinterpret_cast<void**>(&link->file.pointer));
    if (FAILED(made.Result)) made.InterfaceMissing = true;
    else made.Link = std::move(link);
    return made;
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
