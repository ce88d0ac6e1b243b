/*
 * Declares the shell link port's implementation over the shell's COM objects.
 */
#pragma once

#include "platform/ShellLinks.h"

class Win32ShellLinks : public ShellLinks {
public:
    std::optional<AnsiName> StartupFolder() override;
    CreatedLink CreateLink() override;
    std::string SystemMessage(std::int32_t result) override;
};
