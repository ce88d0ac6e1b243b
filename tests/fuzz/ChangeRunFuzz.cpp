// The changer's whole run over the fake platform, with everything from
// outside fuzzed: the settings file, the platform identifier, the current
// values (any type, length and bytes, with or without a final zero), which
// keys exist, a key that opens for reading only, SYSTEM.INI. After each run:
// - no key and no search is left open, and no key was created;
// - the exit code is 1 exactly when the error box was shown;
// - whatever changed names an existing candidate in its category's folder.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Invariant.h"
#include "../changer/FakePlatform.h"
#include "changer/ChangeRun.h"
#include "changer/LoadSettings.h"
#include "base/PathNames.h"
#include "common/SettingsWriter.h"

namespace {

struct Place {
    const std::string& Key;
    const char* Name;
    Category Kind;
};

const Place Places[] = {
    {StartKey, "", Category::StartSound},
    {ExitKey, "", Category::ExitSound},
    {DesktopKey, "SCRNSAVE.EXE", Category::ScreenSaver},
    {DesktopKey, "Wallpaper", Category::Wallpaper},
};

const char* const Files[] = {
    "D:\\SOUNDS\\a.wav",      "D:\\SOUNDS\\\x83\x5C.wav",  "D:\\SOUNDS\\sub\\a.wav",  "D:\\a.wav",
    "C:\\WINDOWS\\SYSTEM32\\a.scr", "C:\\WINDOWS\\SYSTEM32\\Long Name.scr", "C:\\WINDOWS\\a.scr",
    "C:\\WINDOWS\\a.bmp",     "C:\\WINDOWS\\b.bmp",        "C:\\WINDOWS\\SYSTEM32\\a.bmp",
};

// The folder a candidate of the category must lie in, with its final "\".
std::string FolderOf(Category kind, const SelectionLists& lists, FakePlatform& fake) {
    if (kind == Category::StartSound || kind == Category::ExitSound) return lists.SoundFolder;
    return (kind == Category::ScreenSaver ? fake.System.SystemDirectory : fake.System.WindowsDirectory) + "\\";
}

// Names and folders that reach the interesting places: files that exist,
// in their folder or elsewhere, bare or not, a trail byte 5C.
const char* const Names[] = {
    "a.wav", "\x83\x5C.wav", "sub\\a.wav", "..\\a.wav", "a.scr", "Long Name.scr", "LONGNA~1.SCR", "a.bmp", "b.bmp",
    "SYSTEM32\\a.bmp", "..\\SYSTEM32\\a.scr", "..\\a.scr", "C:\\WINDOWS\\a.bmp", "D:a.wav", "Not use", "",
};
const char* const Folders[] = {"D:\\SOUNDS", "D:", "D:\\SOUNDS\\sub", "D:\\\x83\x5C", ""};

// A settings file: any bytes at all, or the layout the editor writes with
// names from the lists above or of any bytes, its folder line perhaps
// without the final "\" a hand might leave off.
std::string SettingsFile(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeRemainingBytesAsString();
    CandidateLists lists;
    for (auto& names : lists)
        for (int count = input.ConsumeIntegralInRange(0, 6); count > 0; --count)
            names.push_back(input.ConsumeBool() ? std::string(input.PickValueInArray(Names))
                                                : input.ConsumeRandomLengthString(40));
    std::string folder = input.ConsumeBool() ? input.PickValueInArray(Folders) : input.ConsumeRandomLengthString(40);
    std::string text = FormatSettings(folder, lists);
    if (input.ConsumeBool()) text.erase(text.find("\r\n", text.find("\r\n") + 2) - 1, 1);
    return text;
}

// True when path is folder + a listed bare name of that file that exists.
bool IsCandidate(const std::string& path, Category kind, const SelectionLists& lists, FakePlatform& fake) {
    std::string folder = FolderOf(kind, lists, fake);
    for (const std::string& name : lists[kind])
        if (IsBareFileName(name) && path == folder + name) return fake.Files.FileExists(path);
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    FakePlatform fake;
    fake.System.PlatformId = input.ConsumeIntegralInRange<std::uint32_t>(0, 2);
    fake.System.Now.Milliseconds = input.ConsumeIntegralInRange<std::uint16_t>(0, 999);
    for (const char* file : Files) fake.Files.AddFile(file, "");

    for (const char* key : {StartKey, ExitKey, DesktopKey})
        if (input.ConsumeBool()) fake.Reg.AddKey(key);
    for (const Place& place : Places)
        if (fake.Reg.HasKey(place.Key) && input.ConsumeBool())
            fake.Reg.SetValue(place.Key, place.Name, input.ConsumeIntegralInRange<std::uint32_t>(0, 11),
                              input.ConsumeRandomLengthString(300));
    if (input.ConsumeBool()) fake.Reg.DenyWriting(input.PickValueInArray(Places).Key);
    if (input.ConsumeBool()) fake.Reg.DenyOpening(input.PickValueInArray(Places).Key);
    if (input.ConsumeBool()) fake.Files.AddFile(SystemIni, input.ConsumeRandomLengthString(400));
    fake.Files.AddFile("C:\\Shufflo\\Shufflo.dat", SettingsFile(input));

    std::vector<bool> keysBefore;
    for (const char* key : {StartKey, ExitKey, DesktopKey}) keysBefore.push_back(fake.Reg.HasKey(key));
    std::vector<std::optional<FakeRegistry::Value>> before;
    for (const Place& place : Places) before.push_back(fake.Reg.GetValue(place.Key, place.Name));
    std::optional<std::string> iniBefore = fake.Files.Content(SystemIni);

    int exitCode = ChangeRun(fake.Ports);

    CHECK(fake.Reg.OpenKeyCount() == 0);
    std::size_t index = 0;
    for (const char* key : {StartKey, ExitKey, DesktopKey}) CHECK(fake.Reg.HasKey(key) == keysBefore[index++]);
    CHECK((exitCode == 1) == !fake.Box.Boxes.empty());
    CHECK(exitCode == 0 || exitCode == 1);
    CHECK(fake.Box.Boxes.size() <= 1);

    SelectionLists lists = LoadSettings(fake.Ports);
    for (std::size_t i = 0; i < std::size(Places); ++i) {
        std::optional<FakeRegistry::Value> after = fake.Reg.GetValue(Places[i].Key, Places[i].Name);
        bool changed = after.has_value() != before[i].has_value() ||
                       (after && (after->Type != before[i]->Type || after->Data != before[i]->Data));
        if (!changed) continue;
        CHECK(after && after->Type == RegSz && !after->Data.empty() && after->Data.back() == '\0');
        CHECK(IsCandidate(after->Data.substr(0, after->Data.size() - 1), Places[i].Kind, lists, fake));
    }
    if (fake.Files.Content(SystemIni) != iniBefore) {
        // The Windows 95 family's screen saver, as the short form of an existing candidate.
        CHECK(fake.System.PlatformId == PlatformWin32Windows);
        char shortForm[1024] = {};
        fake.Profile.GetString("boot", "SCRNSAVE.EXE", "", shortForm, sizeof shortForm, SystemIni);
        CHECK(fake.Files.FileExists(shortForm));
        CHECK(ExtractFilePath(shortForm) == fake.System.SystemDirectory + "\\");
    }
    return 0;
}
