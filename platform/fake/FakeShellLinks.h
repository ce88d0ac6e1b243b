#pragma once
// Shortcut files kept in a FakeFileSystem; every step can be made to fail.

#include <map>
#include <optional>
#include <string>

#include "platform/Ports.h"
#include "platform/fake/FakeFileSystem.h"

class FakeShellLinks : public ShellLinks {
public:
    explicit FakeShellLinks(FakeFileSystem& files) : files_(files) {}

    std::optional<std::string> Startup;  // the Startup folder, when the shell can name it
    bool StartupRepresentable = true;  // false: its true name holds a character the code page lacks
    std::optional<int> StartupError;     // its true name cannot be had, for this code
    std::int32_t CreateResult = 0;       // what creating the link object gives
    bool InterfaceMissing = false;       // the object lacks one of its two interfaces
    std::map<std::int32_t, std::string> Messages;  // the system's texts of HRESULTs
    int LinksAlive = 0;                  // link objects created and not yet released
    std::int32_t SaveResult = 0;         // a failure the save reports, writing nothing
    bool SaveWritesNothing = false;      // the save reports success and leaves no file
    std::optional<std::string> StoredTarget;  // the save stores this target instead, as a shell that cannot hold the path
    const char* MissingDll = nullptr;    // a system DLL the link object needs cannot be loaded

    static std::string LinkContent(const std::string& target, const std::string& workingDirectory) {
        return "target=" + target + "\nworking=" + workingDirectory;
    }

    std::optional<AnsiName> StartupFolder() override {
        if (!Startup) return std::nullopt;
        if (StartupError) return UnknownName(*Startup, *StartupError);
        return AnsiName{*Startup, StartupRepresentable};
    }
    CreatedLink CreateLink() override {
        CreatedLink made;
        made.InterfaceMissing = InterfaceMissing;
        made.MissingDll = MissingDll;
        if (MissingDll) made.Result = static_cast<std::int32_t>(0x8007007Fu);  // ERROR_PROC_NOT_FOUND
        else if (CreateResult < 0) made.Result = CreateResult;
        else if (InterfaceMissing) made.Result = static_cast<std::int32_t>(0x80004002u);  // E_NOINTERFACE
        else made.Link = std::make_unique<Link>(*this);
        return made;
    }
    std::string SystemMessage(std::int32_t result) override {
        auto found = Messages.find(result);
        return found == Messages.end() ? "" : found->second;
    }

private:
    class Link : public ShellLink {
    public:
        explicit Link(FakeShellLinks& links) : links_(links) { ++links_.LinksAlive; }
        ~Link() override { --links_.LinksAlive; }
        // A failure's system code comes back as an HRESULT.
        std::int32_t Save(const std::string& target, const std::string& workingDirectory,
                          const std::string& linkPath) override {
            if (links_.SaveResult < 0) return links_.SaveResult;
            if (links_.SaveWritesNothing) return 0;
            OpenedSink created = links_.files_.CreateForWriting(linkPath);
            int error = created.Error;
            const std::string& stored = links_.StoredTarget ? *links_.StoredTarget : target;
            if (!error) error = created.File->Write(LinkContent(stored, workingDirectory));
            if (!error) error = created.File->Close();
            return error ? static_cast<std::int32_t>(0x80070000u | static_cast<std::uint32_t>(error)) : 0;
        }
        LinkTarget Target(const std::string& linkPath) override {
            std::optional<std::string> content = links_.files_.Content(linkPath);
            if (!content) return {"", static_cast<std::int32_t>(0x80070002u)};  // no such file
            std::string target = content->substr(0, content->find('\n'));
            return {target.substr(target.find('=') + 1), 0};
        }

    private:
        FakeShellLinks& links_;
    };

    FakeFileSystem& files_;
};
