/*
 * Finds the Startup folder, creates shortcut objects through COM, and turns result codes into the
 * system's text. The shell and COM functions are looked up at run time, and a missing one leads to
 * an empty or failed result. CreateLink fills a Win32ShellLink with two interfaces of the same
 * object: one holds the target and working directory, the other saves them to a file or loads them
 * from it.
 */
#include "platform/win32/Win32Ports.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "base/win32/Handles.h"
#include "base/win32/SystemFunctions.h"
#include "base/win32/TrueNames.h"
#include "platform/win32/ComApartment.h"

namespace {

// Defined here: mingw's libuuid keeps every SDK id in one 35 KB object file.
constexpr GUID ClsidShellLink = {0x00021401, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidUnknown = {0x00000000, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidShellLinkA = {0x000214EE, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IidPersistFile = {0x0000010B, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Member order: file is released first, link next, COM uninitialised last.
class Win32ShellLink : public ShellLink {
public:
    std::int32_t Save(const std::string& target, const std::string& workingDirectory,
                      const std::string& linkPath) override {
        // Each step runs only if the one before succeeded, so a rejected path is returned as the
        // error and no file is written.
        HRESULT result = link->SetPath(target.c_str());
        if (SUCCEEDED(result)) result = link->SetWorkingDirectory(workingDirectory.c_str());
        // FALSE writes the file without making linkPath the object's current file.
        if (SUCCEEDED(result)) result = file->Save(ToUtf16(linkPath).c_str(), FALSE);
        return result;
    }

    LinkTarget Target(const std::string& linkPath) override {
        LinkTarget read;
        // Loading fills the shared object, which GetPath then reads through the other interface,
        // so it must come first.
        read.Result = file->Load(ToUtf16(linkPath).c_str(), STGM_READ);
        if (FAILED(read.Result)) return read;
        std::vector<char> path(32768, '\0');
        // SLGP_RAWPATH gives the path as stored, with environment variables left unexpanded.
        HRESULT got = link->GetPath(path.data(), static_cast<int>(path.size()), nullptr, SLGP_RAWPATH);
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
    IMalloc* shellAllocator = nullptr;
    if (FAILED(getMalloc(&shellAllocator))) return std::nullopt;
    const Held<IMalloc> allocator(shellAllocator);
    LPITEMIDLIST list = nullptr;
    if (FAILED(getLocation(nullptr, CSIDL_STARTUP, &list))) return std::nullopt;
    const ShellMemory<ITEMIDLIST> items(list, FreedBy{allocator.get()});  // freed before the allocator is released
    char buffer[MAX_PATH + 1] = {};
    std::optional<AnsiName> folder;
    // If this call fails, folder stays empty and the wide name is not asked for.
    if (getPath(items.get(), buffer)) folder = AnsiName{buffer};
    if (folder && ThisWindows().TrueNames) {
        // Without the UTF-16 name the ANSI one cannot be checked.
        auto* getWide = system_function::SHGetPathFromIDListW.Get();
        wchar_t wide[MAX_PATH + 1] = {};
        // Clears any older error code, so that a failing call which sets none is not reported with
        // a stale one.
        SetLastError(ERROR_SUCCESS);
        if (!getWide) folder = UnknownName(buffer, ERROR_PROC_NOT_FOUND);
        else if (!getWide(items.get(), wide)) folder = UnknownName(buffer, static_cast<int>(GetLastError()));
        else folder = ToAnsiName(wide);
    }
    return folder;
}

CreatedLink Win32ShellLinks::CreateLink() {
    CreatedLink made;
    auto link = std::make_unique<Win32ShellLink>();  // COM begins here, and outlives the object below
    auto* create = system_function::CoCreateInstance.Get();
    if (!create) {
        made.Result = NotFound;
        made.MissingDll = "OLE32.dll";
        return made;
    }
    void* madeObject = nullptr;
    // Only IUnknown is asked for, which keeps a failure to create the object distinct from an
    // object that lacks an interface, flagged below.
    made.Result = create(ClsidShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IidUnknown, &madeObject);
    if (FAILED(made.Result)) return made;
    // Declared after link, so on every return this reference is released while COM is still
    // initialised.
    const Held<IUnknown> object(static_cast<IUnknown*>(madeObject));
    void* asked = nullptr;
    made.Result = object->QueryInterface(IidShellLinkA, &asked);
    // A failed QueryInterface yields a null pointer, so link then holds nothing to release.
    link->link.reset(static_cast<IShellLinkA*>(asked));
    if (SUCCEEDED(made.Result)) {
        asked = nullptr;
        made.Result = object->QueryInterface(IidPersistFile, &asked);
        link->file.reset(static_cast<IPersistFile*>(asked));
    }
    // On failure link is destroyed on return, releasing the first interface if it was obtained.
    if (FAILED(made.Result)) made.InterfaceMissing = true;
    else made.Link = std::move(link);
    return made;
}

std::string Win32ShellLinks::SystemMessage(std::int32_t result) {
    char* allocated = nullptr;
    // The system allocates the text, so the address of the pointer is passed in place of a buffer.
    // Inserts such as %1 stay in the text, since no arguments are supplied for them.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<char*>(&allocated), 0, nullptr);
    const LocalMemory text(allocated);
    // A code without a system text gives length 0 and so an empty string; a line break at the end
    // of a message is kept.
    return length && text ? std::string(text.get(), length) : "";
}
