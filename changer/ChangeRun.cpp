#include "changer/ChangeRun.h"

#include <cstdint>
#include <functional>
#include <optional>

#include "changer/DesktopStore.h"
#include "changer/LoadSettings.h"
#include "changer/RandomGenerator.h"
#include "base/CodePage.h"
#include "base/PathNames.h"
#include "base/Exception.h"
#include "base/NumberText.h"
#include "base/UserTexts.h"
#include "changer/ChangerTexts.h"
#include "platform/SystemPaths.h"

namespace {

constexpr std::uint32_t DirectoryBufferSize = 260;

using BuildPath = std::function<std::string(const std::string& name)>;

// Milliseconds since midnight, UTC.
std::uint64_t ClockSeed(SystemInfo& system) {
    SystemTime now = system.GetSystemTime();
    return ((now.Hour * 60ULL + now.Minute) * 60 + now.Second) * 1000 + now.Milliseconds;
}

class Changer {
public:
    explicit Changer(Platform& platform) : platform_(platform), store_(platform) {}

    void Run() {
        windowsDir_ = platform_.System.GetWindowsDirectoryA(DirectoryBufferSize);
        systemDir_ = platform_.System.GetSystemDirectoryA(DirectoryBufferSize);
        lists_ = LoadSettings(platform_);
        random_.emplace(ClockSeed(platform_.System));  // seeded once the settings are read

        for (Category sound : {Category::StartSound, Category::ExitSound}) {
            if (lists_[sound].empty()) continue;
            if (auto chosen = Pick(sound, store_.GetSchemeSound(sound), InSoundFolder()))
                store_.SetSchemeSound(sound, *chosen);
        }
        if (!lists_[Category::ScreenSaver].empty()) ChangeScreenSaver();
        if (!lists_[Category::Wallpaper].empty()) {
            if (auto chosen = Pick(Category::Wallpaper, store_.GetWallpaper(), InFolder(windowsDir_)))
                store_.SetWallpaper(*chosen);
        }
    }

private:
    BuildPath InSoundFolder() const {
        return [this](const std::string& name) { return lists_.SoundFolder + name; };
    }
    static BuildPath InFolder(const std::string& folder) {
        return [folder](const std::string& name) { return folder + "\\" + name; };
    }

    // Differs from current when the list holds a name that does; else the first drawn.
    const std::string& Choose(Category category, const std::string& current, const BuildPath& pathOf) {
        const std::vector<std::string>& names = lists_[category];
        bool anotherExists = false;
        for (const std::string& name : names) anotherExists = anotherExists || !store_.IsSameName(current, pathOf(name));
        for (;;) {
            const std::string& name = names[random_->Below(static_cast<std::uint32_t>(names.size()))];
            if (names.size() < 2 || !anotherExists || !store_.IsSameName(current, pathOf(name))) return name;
        }
    }

    // Looked for at onDisk when given; a name that leads out of its folder is no file.
    std::optional<std::string> Pick(Category category, const std::string& current, const BuildPath& pathOf,
                                    const BuildPath& onDisk = nullptr) {
        const std::string& name = Choose(category, current, pathOf);
        std::string path = pathOf(name);
        if (!IsBareFileName(name) || !platform_.Files.FileExists(onDisk ? onDisk(name) : path)) return std::nullopt;
        return path;
    }

    // SYSTEM.INI or the registry: see the README, "Windows families and WOW64".
    void ChangeScreenSaver() {
        OsVersionInfo version = {};
        version.Size = sizeof version;
        platform_.System.GetVersionExA(&version);

        if (version.PlatformId == PlatformWin32Windows) {
            std::string systemIni = windowsDir_ + "\\SYSTEM.INI";
            std::string current = store_.GetLongPath(store_.GetBootScreenSaver(systemIni));
            auto chosen = Pick(Category::ScreenSaver, current, InFolder(systemDir_));
            if (!chosen) return;
            // Empty: the file went away since the test.
            std::string shortForm = store_.GetShortPath(*chosen);
            if (!shortForm.empty()) store_.SetBootScreenSaver(systemIni, shortForm);
        } else if (version.PlatformId == PlatformWin32Nt) {
            // Written as the system folder's path, which Windows runs from the real
            // folder; so looked for there, not in a 32-bit program's SysWOW64.
            BuildPath onDisk = InFolder(ScreenSaverFolderOnDisk(platform_.System, systemDir_, windowsDir_));
            if (auto chosen = Pick(Category::ScreenSaver, store_.GetScreenSaver(), InFolder(systemDir_), onDisk))
                store_.SetScreenSaver(*chosen);
        }
    }

    Platform& platform_;
    DesktopStore store_;
    SelectionLists lists_;
    std::string windowsDir_, systemDir_;
    std::optional<RandomGenerator> random_;
};

}  // namespace

std::string ErrorBoxText(const char* kind, const std::string& message, const void* address,
                         const std::string& programPath) {
    std::string where = HexText(reinterpret_cast<std::uintptr_t>(address), 2 * sizeof(void*), HexCase::Upper);
    std::string text = std::string(kind) + UserText::ErrorInModule + ExtractFileName(programPath) +
                       UserText::ErrorAtAddress + where + UserText::ErrorOccurred + "\r\n" + message;
    if (!message.empty() && message.back() != '.') text += '.';
    return text;
}

int ChangeRun(Platform& platform) {
    // Before anything is read: every name would be looked for as other characters.
    if (std::uint32_t codePage = platform.System.AnsiCodePage(); codePage != TargetCodePage) {
        platform.Box.ShowUtf16(UserText::ApplicationErrorCaptionUtf16, WrongCodePageText(codePage).Text());
        return 1;
    }
    try {
        Changer(platform).Run();
        return 0;
    } catch (const Exception& error) {
        platform.Box.Show(UserText::ApplicationErrorCaption,
                          ErrorBoxText(error.ClassName(), error.Message, error.Address, ProgramPath(platform.System)));
    } catch (const std::bad_alloc&) {
        const EOutOfMemory error;
        platform.Box.Show(UserText::ApplicationErrorCaption,
                          ErrorBoxText(error.ClassName(), error.Message, nullptr, ProgramPath(platform.System)));
    } catch (const std::exception& error) {
        platform.Box.Show(UserText::ApplicationErrorCaption,
                          ErrorBoxText("Exception", error.what(), nullptr, ProgramPath(platform.System)));
    }
    return 1;
}
