#pragma once
// Port: shortcut files through the shell's COM objects. Every call gives
// the HRESULT of its operation (negative for failure).

#include <cstdint>
#include <string>

class ShellLinks {
public:
    virtual ~ShellLinks() = default;

    // SHGetMalloc, SHGetSpecialFolderLocation, SHGetPathFromIDListA and IMalloc::Free:
    // the file-system path of a special folder (261-byte buffer); false when any step failed.
    virtual bool SpecialFolderPath(int folder, std::string* path) = 0;

    // CoCreateInstance(CLSID_ShellLink, IUnknown) and QueryInterface for IShellLinkA and
    // IPersistFile: 0 when all three succeed; otherwise the failing HRESULT, and
    // interfaceMissing set when it was a QueryInterface that failed.
    virtual std::int32_t CreateLink(bool* interfaceMissing) = 0;
    // IShellLinkA::SetPath, SetWorkingDirectory (results not examined), then
    // IPersistFile::Save (UTF-16 path, fRemember FALSE) on the link made by
    // CreateLink: the HRESULT of the save. Where a folder stands at linkPath
    // the save fails with E_ACCESSDENIED.
    virtual std::int32_t SaveLink(const std::string& target, const std::string& workingDirectory,
                                  const std::string& linkPath) = 0;
    // Releases the link made by CreateLink.
    virtual void ReleaseLink() = 0;

    // DeleteFileA: 0 when the file was deleted, otherwise the system's error
    // code (GetLastError): 2 when there is none, 5 when a folder stands there.
    virtual int DeleteLinkFile(const std::string& path) = 0;
    // FormatMessageA of an HRESULT: the system's text, empty when it has none.
    virtual std::string SystemMessage(std::int32_t result) = 0;
};
