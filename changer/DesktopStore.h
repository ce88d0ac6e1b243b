#pragma once
// The registry values and SYSTEM.INI entry the changer varies. Each accessor
// opens, does one thing and closes; nothing is cached, no key is created.

#include <string>

#include "base/Exception.h"
#include "changer/Platform.h"
#include "base/Category.h"

class DesktopStore {
public:
    explicit DesktopStore(Platform& platform) : platform_(platform) {}

    // StartSound uses the SystemStart scheme, any other category SystemExit.
    std::string GetSchemeSound(Category category);
    void SetSchemeSound(Category category, const std::string& value);
    std::string GetWallpaper();
    void SetWallpaper(const std::string& value);
    std::string GetScreenSaver();
    void SetScreenSaver(const std::string& value);

    // [boot] SCRNSAVE.EXE in SYSTEM.INI (95 family); "??" when none is set.
    std::string GetBootScreenSaver(const std::string& systemIni);
    void SetBootScreenSaver(const std::string& systemIni, const std::string& value);

    // Empty when GetShortPathNameA fails.
    std::string GetShortPath(const std::string& path);
    // Each existing component spelled as its directory entry spells it.
    std::string GetLongPath(const std::string& path);
    // Compared after CharUpperBuffA.
    bool IsSameName(const std::string& first, const std::string& second);

private:
    std::string ReadText(const std::string& keyPath, const std::string& valueName);
    void WriteText(const std::string& keyPath, const std::string& valueName, const std::string& text);

    Platform& platform_;
};

// Thrown by DesktopStore; the class name appears in the error box.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "ERegistryException"; }
};

class EIniFileException : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EIniFileException"; }
};
