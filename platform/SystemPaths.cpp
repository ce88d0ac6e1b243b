#include "platform/SystemPaths.h"

#include <vector>

std::string ProgramPath(SystemInfo& system) {
    std::vector<char> buffer(261);
    for (;;) {
        std::uint32_t length = system.GetModuleFileNameA(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
        if (length < buffer.size() || buffer.size() >= 32768) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

std::string AnsiUpperCase(SystemInfo& system, std::string text) {
    if (!text.empty()) system.CharUpperBuffA(&text[0], static_cast<std::uint32_t>(text.size()));
    return text;
}

std::string ScreenSaverFolderOnDisk(SystemInfo& system, const std::string& systemDir, const std::string& windowsDir) {
    return system.IsWow64() ? windowsDir + "\\Sysnative" : systemDir;
}
