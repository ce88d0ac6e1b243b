#include "editor/SettingsSave.h"

#include "base/FileNames.h"
#include "base/IoError.h"
#include "base/PathNames.h"

namespace {

struct Replaced {
    int Error = 0;
    std::string InTheWay;  // a file of a working name, there before the save
};

// For the 95 family, which cannot replace a file in one step: the old file
// moves to Shufflo.bak so a whole copy is on the disk at every moment.
Replaced ReplaceInSteps(FileSystem& files, const std::string& temporary, const std::string& path) {
    const std::string backup = ExtractFilePath(path) + SettingsBackupName;
    const int aside = files.MoveFileA(path, backup);
    // Left by a save a power cut interrupted, or the user's own: either way not ours to delete.
    if (aside == ErrorAlreadyExists) return {0, backup};
    if (aside != 0 && aside != ErrorFileNotFound) return {aside, ""};
    const bool hadOld = aside == 0;
    if (int error = files.MoveFileA(temporary, path)) {
        // If this fails too, the old file stays whole in Shufflo.bak; report the first failure.
        if (hadOld) files.MoveFileA(backup, path);
        return {error, ""};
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
    return error == ErrorCallNotImplemented ? ReplaceInSteps(files, temporary, path) : Replaced{error, ""};
}

}  // namespace

std::string SaveSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                             const CandidateLists& lists) {
    // Fail early, with a writer's code, on a read-only or open file.
    CheckIo(OutlastingABriefHold(files, [&] { return files.TestWritable(path); }));
    const std::string temporary = ExtractFilePath(path) + SettingsTemporaryName;
    OpenedSink created = files.CreateNew(temporary);
    if (created.Error == ErrorFileExists) return temporary;  // not this save's to replace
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
    if (done.Error || !done.InTheWay.empty()) files.DeleteFileA(temporary);
    CheckIo(done.Error);
    return done.InTheWay;
}
