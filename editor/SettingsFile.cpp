#include "editor/SettingsFile.h"

#include <new>

#include "base/FileNames.h"
#include "base/Exception.h"
#include "base/NumberText.h"
#include "base/PathNames.h"
#include "base/UserTexts.h"
#include "editor/EditorTexts.h"
#include "common/SettingsTexts.h"
#include "common/SettingsWriter.h"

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

struct Replaced {
    int Error = 0;
    std::optional<std::string> InTheWay;  // a file of a working name, there before the save
};

SaveResult InTheWay(const std::string& path) {
    return {SaveResult::Outcome::Refused, AboutPath(UserText::WorkingNameTaken, path, UserText::MoveItAndSaveAgain)};
}

// For the 95 family, which cannot replace a file in one step: the old file
// moves to Shufflo.bak so a whole copy is on the disk at every moment.
Replaced ReplaceInSteps(FileSystem& files, const std::string& temporary, const std::string& path) {
    const std::string backup = ExtractFilePath(path) + SettingsBackupName;
    const int aside = files.MoveFileA(path, backup);
    // Left by a save a power cut interrupted, or the user's own: either way not ours to delete.
    if (aside == ErrorAlreadyExists) return {0, backup};
    if (aside != 0 && aside != ErrorFileNotFound) return {aside, std::nullopt};
    const bool hadOld = aside == 0;
    if (int error = files.MoveFileA(temporary, path)) {
        // If this fails too, the old file stays whole in Shufflo.bak; report the first failure.
        if (hadOld) files.MoveFileA(backup, path);
        return {error, std::nullopt};
    }
    if (hadOld) files.DeleteFileA(backup);
    return {};
}

// Another program may hold the file a moment (the changer at logon, a virus
// scanner, a sync client, the search indexer): tried again for about a
// second, as programs that replace their files on Windows do, before its
// code is the answer. A read-only file, which also gives access denied,
// is only refused a second later.
template <typename Step> int OutlastingABriefHold(FileSystem& files, Step step) {
    int error = step();
    for (int tries = 0; tries < 5 && (error == ErrorSharingViolation || error == ErrorFileAccessDenied); ++tries) {
        files.Pause(200);
        error = step();
    }
    return error;
}

int WriteWhole(ByteSink& file, std::string_view text) {
    if (int error = file.Write(text)) return error;
    if (int error = file.Flush()) return error;  // on the disk before it takes the old file's place
    return file.Close();
}

Replaced PutInPlace(FileSystem& files, const std::string& temporary, const std::string& path) {
    const int error = OutlastingABriefHold(files, [&] { return files.MoveReplacing(temporary, path); });
    // MoveFileExA is a stub on the 95 family (README, "Windows families and WOW64").
    return error == ErrorCallNotImplemented ? ReplaceInSteps(files, temporary, path) : Replaced{error, std::nullopt};
}

// The question before a save replaces what another program did; nullopt when it did nothing.
std::optional<std::string> ReplaceQuestion(FileChange change, const std::string& path) {
    const char* what = "";
    const char* loss = "";
    switch (change) {
    case FileChange::None: return std::nullopt;
    case FileChange::Changed: what = UserText::SettingsChangedSinceLoad, loss = UserText::SaveOverChange; break;
    case FileChange::Appeared: what = UserText::SettingsMadeSinceStart, loss = UserText::SaveOverMadeFile; break;
    case FileChange::Gone: what = UserText::SettingsDeletedSinceLoad, loss = UserText::SaveMakesItAgain; break;
    }
    return AboutPath(what, path, loss);
}

// Never overwrite settings the window does not show; nor a folder, there at
// the load or put there since, which the save would only fail on.
std::optional<std::string> SaveRefusal(FileSystem& files, const LoadedSettings& loaded, const std::string& path) {
    switch (loaded.Is) {
    case LoadedSettings::State::NoFile:
    case LoadedSettings::State::Whole: break;
    case LoadedSettings::State::CandidatesUnread: return UnreadCandidatesText(path, loaded.Causes);
    case LoadedSettings::State::Unread: return AboutPath(UserText::SettingsUnread, path, UserText::RemoveCauseAndRestart);
    }
    if (FindSettingsFile(files, path) == SettingsEntry::FolderInItsPlace) return SettingsFolderText(path);
    return std::nullopt;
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

SettingsFileLoad ReadSettingsForTheWindow(FileSystem& files, const std::string& path) {
    SettingsFileLoad load;
    switch (FindSettingsFile(files, path)) {
    case SettingsEntry::File: break;
    case SettingsEntry::Undated:  // unread: no save may replace it
        load.Notice = AboutPath(UserText::SettingsUndated, path, UserText::ResaveOrDeleteSettings);
        return load;
    // No settings are lost by a save once the folder is moved away; until then the save refuses.
    case SettingsEntry::FolderInItsPlace: load.Notice = SettingsFolderText(path); [[fallthrough]];
    case SettingsEntry::None: load.Loaded.Is = LoadedSettings::State::NoFile; return load;
    }
    const std::string bytes = ReadWholeFile(files, path);
    load.Loaded.Stamp = StampOfBytes(bytes);  // of what the window shows: any later write is caught at the save
    if (LooksLikeUtf16(bytes)) {
        // Its names would be garbled, and each a file not found: none is listed,
        // and the save refuses. Said once now, as the save would say it.
        load.Loaded.Is = LoadedSettings::State::CandidatesUnread;
        load.Loaded.Causes.OtherEncoding = true;
        load.Notice = UnreadCandidatesText(path, load.Loaded.Causes);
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

SaveResult WriteSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                             const CandidateLists& lists) {
    // Fail early, with a writer's code, on a read-only or open file.
    CheckIo(OutlastingABriefHold(files, [&] { return files.TestWritable(path); }));
    const std::string temporary = ExtractFilePath(path) + SettingsTemporaryName;
    OpenedSink created = files.CreateNew(temporary);
    if (created.Error == ErrorFileExists) return InTheWay(temporary);  // not this save's to replace
    CheckIo(created.Error);
    Replaced done;
    try {
        done.Error = WriteWhole(*created.File, FormatSettings(soundFolder, lists));
        created.File.reset();
        if (!done.Error) done = PutInPlace(files, temporary, path);
    } catch (...) {
        created.File.reset();
        files.DeleteFileA(temporary);  // no memory for the text, say: no file stays behind either
        throw;
    }
    if (done.Error || done.InTheWay) files.DeleteFileA(temporary);
    CheckIo(done.Error);
    return done.InTheWay ? InTheWay(*done.InTheWay) : SaveResult{};
}

SaveResult SaveSettings(FileSystem& files, const LoadedSettings& loaded, const std::string& path,
                        std::string_view soundFolder, SaveDialogue& dialogue) {
    using Outcome = SaveResult::Outcome;
    try {
        if (std::optional<std::string> refusal = SaveRefusal(files, loaded, path)) return {Outcome::Refused, *refusal};
        const std::optional<CandidateLists> lists = dialogue.CheckedCandidates();
        if (!lists) return {Outcome::Stopped, ""};
        // Another program wrote, made or deleted the file since the load: asked before what it did is replaced.
        const std::optional<std::string> question = ReplaceQuestion(ChangeSince(loaded.Stamp, StampOf(files, path)), path);
        if (question && !dialogue.ReplaceAnyway(*question)) return {Outcome::Stopped, ""};
        return WriteSettingsFile(files, path, soundFolder, *lists);
    } catch (const EInOutError& error) {
        return {Outcome::Failed, error.Message};
    }
}
