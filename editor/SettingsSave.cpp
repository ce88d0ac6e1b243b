#include "editor/SettingsSave.h"

#include "base/FileNames.h"
#include "base/IoError.h"
#include "base/PathNames.h"

namespace {

// For the 95 family, which cannot replace a file in one step: the old file
// moves to Shufflo.bak so a whole copy is on the disk at every moment.
int ReplaceInSteps(FileSystem& files, const std::string& temporary, const std::string& path) {
    const std::string backup = ExtractFilePath(path) + SettingsBackupName;
    int aside = files.MoveFileA(path, backup);
    if (aside == ErrorAlreadyExists) {
        // Left by a save a power cut interrupted; the settings file is still there.
        files.DeleteFileA(backup);
        aside = files.MoveFileA(path, backup);
    }
    if (aside != 0 && aside != ErrorFileNotFound) return aside;
    const bool hadOld = aside == 0;
    if (int error = files.MoveFileA(temporary, path)) {
        // If this fails too, the old file stays whole in Shufflo.bak; report the first failure.
        if (hadOld) files.MoveFileA(backup, path);
        return error;
    }
    if (hadOld) files.DeleteFileA(backup);
    return 0;
}

int WriteAndReplace(FileSystem& files, const std::string& temporary, const std::string& path,
                    std::string_view soundFolder, const CandidateLists& lists) {
    OpenedSink created = files.CreateForWriting(temporary);
    if (created.Error) return created.Error;
    if (int error = created.File->Write(FormatSettings(soundFolder, lists))) return error;
    if (int error = created.File->Flush()) return error;  // on the disk before it takes the old file's place
    if (int error = created.File->Close()) return error;
    created.File.reset();
    // MoveFileExA is a stub on the 95 family (README, "Windows families and WOW64").
    int error = files.MoveReplacing(temporary, path);
    return error == ErrorCallNotImplemented ? ReplaceInSteps(files, temporary, path) : error;
}

}  // namespace

void SaveSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                      const CandidateLists& lists) {
    // Fail early, with a writer's code, on a read-only or open file.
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
