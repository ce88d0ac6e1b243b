#pragma once
// Shortcut files kept in a FakeFileSystem; every step can be made to fail.

#include <map>
#include <string>

#include "base/IoError.h"
#include "platform/ShellLinks.h"
#include "platform/fake/FakeFileSystem.h"

class FakeShellLinks : public ShellLinks {
public:
    explicit FakeShellLinks(FakeFileSystem& files) : files_(files) {}

    // The special folders the shell knows, by identifier.
    std::map<int, std::string> Folders;
    std::int32_t CreateResult = 0;       // what creating the link object gives
    bool InterfaceMissing = false;  // the object lacks one of its two interfaces
    std::map<std::int32_t, std::string> Messages;  // the system's texts of HRESULTs
    int LinksAlive = 0;           // link objects created and not yet released
    std::int32_t SaveResult = 0;  // a failure the save reports, writing nothing
    bool SaveWritesNothing = false;  // the save reports success and leaves no file

    // A saved shortcut: what its file holds.
    static std::string LinkContent(const std::string& target, const std::string& workingDirectory) {
        return "target=" + target + "\nworking=" + workingDirectory;
    }

    bool SpecialFolderPath(int folder, std::string* path) override {
        auto found = Folders.find(folder);
        if (found == Folders.end()) return false;
        *path = found->second;
        return true;
    }
    std::int32_t CreateLink(bool* interfaceMissing) override {
        *interfaceMissing = InterfaceMissing;
        if (CreateResult < 0) return CreateResult;
        if (InterfaceMissing) return static_cast<std::int32_t>(0x80004002u);  // E_NOINTERFACE
        ++LinksAlive;
        return 0;
    }
    // Writes the file as the shell does, the system's error code of a
    // failure turned into an HRESULT.
    std::int32_t SaveLink(const std::string& target, const std::string& workingDirectory,
                          const std::string& linkPath) override {
        if (SaveResult < 0) return SaveResult;
        if (SaveWritesNothing) return 0;
        try {
            auto file = files_.CreateForWriting(linkPath);
            file->Write(LinkContent(target, workingDirectory));
            file->Close();
        } catch (const EInOutError& error) {
            return static_cast<std::int32_t>(0x80070000u | static_cast<std::uint32_t>(error.ErrorCode));
        }
        return 0;
    }
    void ReleaseLink() override { --LinksAlive; }
    int DeleteLinkFile(const std::string& path) override { return files_.DeleteWithCode(path); }
    std::string SystemMessage(std::int32_t result) override {
        auto found = Messages.find(result);
        return found == Messages.end() ? "" : found->second;
    }

private:
    FakeFileSystem& files_;
};
