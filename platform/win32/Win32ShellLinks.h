#pragma once
// The shortcut port over the shell's COM objects.

#include "platform/ShellLinks.h"

struct IShellLinkA;
struct IPersistFile;

class Win32ShellLinks : public ShellLinks {
public:
    ~Win32ShellLinks() override;

    bool SpecialFolderPath(int folder, std::string* path) override;
    std::int32_t CreateLink(bool* interfaceMissing) override;
    std::int32_t SaveLink(const std::string& target, const std::string& workingDirectory, const std::string& linkPath) override;
    void ReleaseLink() override;
    int DeleteLinkFile(const std::string& path) override;
    std::string SystemMessage(std::int32_t result) override;

private:
    IShellLinkA* link_ = nullptr;
    IPersistFile* file_ = nullptr;
};
