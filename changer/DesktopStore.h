#pragma once
// Where Windows keeps the four settings the changer varies, and the path
// operations its random choice needs to compare and write them.
// Every accessor opens its key or file, does one thing and closes it;
// nothing is cached and nothing is created by opening.

#include <string>

#include "changer/Platform.h"
#include "base/Category.h"

class DesktopStore {
public:
    explicit DesktopStore(Platform& platform) : platform_(platform) {}

    // StartSound reads the SystemStart scheme, any other category SystemExit.
    std::string GetSchemeSound(Category category);
    void SetSchemeSound(Category category, const std::string& value);
    std::string GetWallpaper();
    void SetWallpaper(const std::string& value);
    std::string GetScreenSaver();
    void SetScreenSaver(const std::string& value);

    // The screen saver of the Windows 95 family, in SYSTEM.INI; "??" when none is set.
    std::string GetBootScreenSaver(const std::string& systemIni);
    void SetBootScreenSaver(const std::string& systemIni, const std::string& value);

    // The 8.3 form of path; empty when the system cannot give it.
    std::string GetShortPath(const std::string& path);
    // path with each component that exists spelled as its directory entry spells it.
    std::string GetLongPath(const std::string& path);
    // Equal after the system's ANSI upper-casing.
    bool IsSameName(const std::string& first, const std::string& second);

private:
    std::string ReadText(const std::string& keyPath, const std::string& valueName);
    void WriteText(const std::string& keyPath, const std::string& valueName, const std::string& text);

    Platform& platform_;
};
