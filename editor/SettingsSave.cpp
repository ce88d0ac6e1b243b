#include "editor/SettingsSave.h"

#include "base/FileNames.h"
#include "base/IoError.h"
#include "base/PathNames.h"

namespace {

// The Windows 95 family cannot replace a file in one step. The old file
// first steps aside as Shufflo.bak, so that one whole copy is on the disk at
// every moment, and takes its place again when the new one cannot. 0, or
// the code of the first failure.
int ReplaceInSteps(FileSystem& files, const std::string& temporary, const std::string& path) {
    const std::string backup = ExtractFilePath(path) + SettingsBackupName;
    int aside = files.MoveFileA(path, backup);
    if (aside == ErrorAlreadyExists) {
        // Left by a save that the power cut short; the settings file is there.
        files.DeleteFileA(backup);
        aside = files.MoveFileA(path, backup);
    }
    if (aside != 0 && aside != ErrorFileNotFound) return aside;
    const bool hadOld = aside == 0;
    if (int error = files.MoveFileA(temporary, path)) {
        // Should the old file not come back too, it stays whole in Shufflo.bak;
        // the first failure is the one to report.
        if (hadOld) files.MoveFileA(backup, path);
        return error;
    }
    if (hadOld) files.DeleteFileA(backup);
    return 0;
}

// Writes the new file at temporary, on the disk, and puts it in the place
// of the file at path: 0, or the code of the first step that failed.
int WriteAndReplace(FileSystem& files, const std::string& temporary, const std::string& path,
                    std::string_view soundFolder, const CandidateLists& lists) {
    OpenedSink created = files.CreateForWriting(temporary);
    if (created.Error) return created.Error;
    if (int error = created.File->Write(FormatSettings(soundFolder, lists))) return error;
    if (int error = created.File->Flush()) return error;  // on the disk before it takes the old file's place
    if (int error = created.File->Close()) return error;
    created.File.reset();
    // The 95 family has MoveFileExA only as a stub (README, "Windows families and WOW64").
    int error = files.MoveReplacing(temporary, path);
    return error == ErrorCallNotImplemented ? ReplaceInSteps(files, temporary, path) : error;
}

}  // namespace

void SaveSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                      const CandidateLists& lists) {
    // A program reading the file, or its read-only attribute, refuses the
    // save at once, with the code a writer opening the file would meet.
    CheckIo(files.TestWritable(path));
    const std::string temporary = ExtractFilePath(path) + SettingsTemporaryName;
    int error;
    try {
        error = WriteAndReplace(files, temporary, path, soundFolder, lists);
    } catch (...) {
        files.DeleteFileA(temporary);  // no memory for the text, say: no file stays behind either
        throw;
    }
    if (error) {
        files.DeleteFileA(temporary);
        throw EInOutError(error);
    }
}
