#include "editor/SettingsSave.h"

#include "common/Cp932.h"

void SaveSettingsFile(FileSystem& files, const std::string& path, std::string_view soundFolder,
                      const CandidateLists& lists) {
    // A program reading the file, or its read-only attribute, refuses the
    // save at once, with the code a writer opening the file would meet.
    files.TestWritable(path);
    const std::string temporary = ExtractFilePath(path) + "Shufflo.tmp";
    try {
        std::unique_ptr<ByteSink> file = files.CreateForWriting(temporary);
        WriteSettings(*file, soundFolder, lists);
        file.reset();
        files.MoveReplacing(temporary, path);
    } catch (...) {
        files.DeleteFileA(temporary);
        throw;
    }
}
