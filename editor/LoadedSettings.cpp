#include "editor/LoadedSettings.h"

#include <new>

#include "base/IoError.h"
#include "base/NumberText.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"
#include "common/SettingsTexts.h"

namespace {

constexpr std::uint64_t FnvOffsetBasis = 0xCBF29CE484222325, FnvPrime = 0x100000001B3;  // FNV-1a, 64 bits

std::string UnreadCandidatesText(const std::string& path, const UnreadCauses& causes) {
    std::string text = AboutPath(UserText::CandidatesUnread, path, "");
    if (causes.OtherEncoding) text += UserText::UnreadOtherEncoding;
    if (causes.OtherLineEnds) text += UserText::UnreadOtherLineEnds;
    if (causes.CtrlZ) text += UserText::UnreadCtrlZ;
    if (causes.HeaderLine) {
        text += "・" + DecimalText(causes.HeaderLine) + UserText::UnreadHeader;
        text.append(SettingsText::HeaderOfLine(causes.HeaderLine)).append(UserText::UnreadHeaderEnd);
    }
    if (causes.PastLayoutLine) text += "・" + DecimalText(causes.PastLayoutLine) + UserText::UnreadPastLayout;
    if (causes.NotUseLine) text += "・" + DecimalText(causes.NotUseLine) + UserText::UnreadAfterNotUse;
    return text + UserText::UnreadNotSaved;
}

// FNV-1a, continued over the next bytes of the file: the load stamps the
// bytes it read, the save streams the file through it.
void Stamp(SettingsFileStamp& stamp, std::string_view bytes) {
    stamp.Size += bytes.size();
    for (unsigned char byte : bytes) stamp.Hash = (stamp.Hash ^ byte) * FnvPrime;
}

SettingsFileStamp StampOfBytes(std::string_view bytes) {
    SettingsFileStamp stamp{true, 0, FnvOffsetBasis};
    Stamp(stamp, bytes);
    return stamp;
}

// Into storage of the size the lookup gives, grown only when the file grew
// since; the file is closed on return.
std::string ReadWholeFile(FileSystem& files, const std::string& path) {
    std::string bytes;
    if (std::optional<FindData> found = FileEntryAt(files, path)) {
        // More than memory can hold fails as an allocation does, not as a cut copy.
        if (found->Size > bytes.max_size()) throw std::bad_alloc();
        bytes.resize(static_cast<std::size_t>(found->Size));
    }
    OpenedSource opened = files.OpenForReading(path);
    CheckIo(opened.Error);
    std::size_t filled = 0;
    char more[4096];
    for (;;) {
        // Full: anything more was written since the lookup.
        const bool full = filled == bytes.size();
        BytesRead read = full ? opened.File->Read(more, sizeof more)
                              : opened.File->Read(bytes.data() + filled, bytes.size() - filled);
        CheckIo(read.Error);
        if (read.Count == 0) break;
        if (full) bytes.append(more, read.Count);
        filled += read.Count;
    }
    bytes.resize(filled);  // less when it shrank since
    return bytes;
}

}  // namespace

// In blocks: the save needs no second copy of the file beside the window's lists.
SettingsFileStamp StampOf(FileSystem& files, const std::string& path) {
    if (!FileEntryAt(files, path)) return {};
    OpenedSource opened = files.OpenForReading(path);
    CheckIo(opened.Error);
    SettingsFileStamp stamp{true, 0, FnvOffsetBasis};
    char block[4096];
    for (;;) {
        BytesRead read = opened.File->Read(block, sizeof block);
        CheckIo(read.Error);
        if (read.Count == 0) return stamp;
        Stamp(stamp, {block, read.Count});
    }
}

FileChange ChangeSince(const SettingsFileStamp& loaded, const SettingsFileStamp& now) {
    if (loaded.Exists != now.Exists) return now.Exists ? FileChange::Appeared : FileChange::Gone;
    if (loaded.Exists && (loaded.Size != now.Size || loaded.Hash != now.Hash)) return FileChange::Changed;
    return FileChange::None;
}

std::string ReplaceQuestion(FileChange change, const std::string& path) {
    const char* what = "";
    const char* loss = "";
    switch (change) {
    case FileChange::None: return "";
    case FileChange::Changed: what = UserText::SettingsChangedSinceLoad, loss = UserText::SaveOverChange; break;
    case FileChange::Appeared: what = UserText::SettingsMadeSinceStart, loss = UserText::SaveOverMadeFile; break;
    case FileChange::Gone: what = UserText::SettingsDeletedSinceLoad, loss = UserText::SaveMakesItAgain; break;
    }
    return AboutPath(what, path, loss);
}

std::string SaveRefusal(const LoadedSettings& loaded, const std::string& path) {
    switch (loaded.Is) {
    case LoadedSettings::State::NoFile:
    case LoadedSettings::State::Whole: return "";
    case LoadedSettings::State::CandidatesUnread: return UnreadCandidatesText(path, loaded.Causes);
    case LoadedSettings::State::Unread: break;
    }
    return AboutPath(UserText::SettingsUnread, path, UserText::RemoveCauseAndRestart);
}

SettingsFileLoad ReadSettingsForTheWindow(FileSystem& files, const std::string& path) {
    SettingsFileLoad load;
    switch (FindSettingsFile(files, path)) {
    case SettingsEntry::File: break;
    case SettingsEntry::Undated: load.Undated = true; return load;  // unread: no save may replace it
    // No settings are lost by a save once the folder is moved away; until then the save refuses.
    case SettingsEntry::Folder: load.Folder = true; [[fallthrough]];
    case SettingsEntry::None: load.Loaded.Is = LoadedSettings::State::NoFile; return load;
    }
    const std::string bytes = ReadWholeFile(files, path);
    load.Loaded.Stamp = StampOfBytes(bytes);  // of what the window shows: any later write is caught at the save
    if (LooksLikeUtf16(bytes)) {
        // Its names would be garbled, and each a file not found: none is listed, and the save refuses.
        load.Loaded.Is = LoadedSettings::State::CandidatesUnread;
        load.Loaded.Causes.OtherEncoding = true;
        load.Utf16 = true;
        return load;
    }
    MemorySource source(bytes);
    load.Content = ReadSettings(source);
    if (std::optional<UnreadCauses> causes = FindUnreadCandidates(bytes, *load.Content)) {
        load.Loaded.Is = LoadedSettings::State::CandidatesUnread;
        load.Loaded.Causes = *causes;
    } else {
        load.Loaded.Is = LoadedSettings::State::Whole;
    }
    return load;  // the bytes go before the window lists a name
}
