#include "editor/SettingsSave.h"

#include "base/FileNames.h"
#include "base/IoError.h"
#include "base/PathNames.h"

namespace {

// Gives from the name to; false when there was no file from.
bool MoveIfThere(FileSystem& files, const std::string& from, const std::string& to) {
    try {
        files.MoveFileA(from, to);
        return true;
    } catch (const EInOutError& error) {
        if (error.ErrorCode == ErrorFileNotFound) return false;
        throw;
    }
}

// The Windows 95 family cannot replace a file in one step. The old file
// first steps aside as Shufflo.bak, so that one whole copy is on the disk at
// every moment, and takes its place again when the new one cannot.
void ReplaceInSteps(FileSystem& files, const std::string& temporary, const std::string& path) {
    const std::string backup = ExtractFilePath(path) + SettingsBackupName;
    bool hadOld;
    try {
        hadOld = MoveIfThere(files, path, backup);
    } catch (const EInOutError& error) {
        if (error.ErrorCode != ErrorAlreadyExists) throw;
        // Left by a save that the power cut short; the settings file is there.
        files.DeleteFileA(backup);
        hadOld = MoveIfThere(files, path, backup);
    }
    try {
        files.MoveFileA(temporary, path);
    } catch (...) {
        try {
            if (hadOld) files.MoveFileA(backup, path);
        } catch (const EInOutError&) {
            // The old settings stay whole in Shufflo.bak; the first failure is the one to report.
        }
        throw;
    }
    if (hadOld) files.DeleteFileA(backup);
}

}  // namespace

void SaveSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                      const CandidateLists& lists) {
    // A program reading the file, or its read-only attribute, refuses the
    // save at once, with the code a writer opening the file would meet.
    files.TestWritable(path);
    const std::string temporary = ExtractFilePath(path) + SettingsTemporaryName;
    try {
        std::unique_ptr<ByteSink> file = files.CreateForWriting(temporary);
        file->Write(FormatSettings(soundFolder, lists));
        file->Flush();  // on the disk before it takes the old file's place
        file->Close();
        file.reset();
        try {
            files.MoveReplacing(temporary, path);
        } catch (const EInOutError& error) {
            if (error.ErrorCode != ErrorCallNotImplemented) throw;
            ReplaceInSteps(files, temporary, path);
        }
    } catch (...) {
        files.DeleteFileA(temporary);
        throw;
    }
}
