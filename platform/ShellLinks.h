#pragma once
// Port: shortcut files through the shell's COM objects. Every call that
// can fail gives the HRESULT of its operation (negative for failure).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/AnsiName.h"

// What a shortcut file names, read back from the disk.
struct LinkTarget {
    std::string Path;         // as the file stores it
    std::int32_t Result = 0;  // of the first step that failed, else 0
};

// A shell link object with its IShellLinkA and IPersistFile; both are
// released when it goes.
class ShellLink {
public:
    virtual ~ShellLink() = default;
    // IShellLinkA::SetPath, SetWorkingDirectory, then IPersistFile::Save
    // (UTF-16 path, fRemember FALSE): the HRESULT of the first step that
    // fails, else the save's. Where a folder stands at linkPath the save
    // fails with E_ACCESSDENIED.
    virtual std::int32_t Save(const std::string& target, const std::string& workingDirectory,
                              const std::string& linkPath) = 0;
    // IPersistFile::Load (for reading), then IShellLinkA::GetPath of the
    // stored path (SLGP_RAWPATH): what the file at linkPath names.
    virtual LinkTarget Target(const std::string& linkPath) = 0;
};

// What CreateLink made: the link, or none with the failing HRESULT.
struct CreatedLink {
    std::unique_ptr<ShellLink> Link;
    std::int32_t Result = 0;
    bool InterfaceMissing = false;  // it was a QueryInterface that failed
    const char* MissingDll = nullptr;  // the system's DLL that could not be loaded, where that was the failure
};

class ShellLinks {
public:
    virtual ~ShellLinks() = default;

    // SHGetMalloc, SHGetSpecialFolderLocation(CSIDL_STARTUP), SHGetPathFromIDListA
    // (261-byte buffer) and IMalloc::Free: the current user's Startup folder;
    // nullopt when any step failed. On the Windows NT family the folder's
    // true name comes from SHGetPathFromIDListW too: where the ANSI code
    // page cannot carry it, the folder is not Exact.
    virtual std::optional<AnsiName> StartupFolder() = 0;

    // CoCreateInstance(CLSID_ShellLink, IUnknown), then QueryInterface for
    // IShellLinkA and IPersistFile, with COM initialised on this thread
    // (CoInitialize) for as long as the link lives, and uninitialised after.
    virtual CreatedLink CreateLink() = 0;

    // FormatMessageA of an HRESULT: the system's text, empty when it has none.
    virtual std::string SystemMessage(std::int32_t result) = 0;
};
