#pragma once
// In-memory drives, folders and files that behave as Windows does for the
// calls the programs make: names compare without regard to case, each entry
// has a short (8.3) name beside its long one and answers to both, a writer
// shuts out readers and readers shut out a writer, errors carry the system's codes.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// A last-write time as the local clock shows it.
struct LocalStamp {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

class FakeFileSystem : public FileSystem {
public:
    // Setting up, as a test lays out a disk. Both make the folders above path
    // that are missing. A path is absolute ("C:\..."), or relative to the current folder.
    void AddFolder(const std::string& path);
    void AddFile(const std::string& path, std::string content, LocalStamp stamp = {});
    // Gives the entry a short name of the test's choice instead of a generated one.
    void SetShortName(const std::string& path, const std::string& shortName);
    void SetCurrentFolder(const std::string& path) { currentFolder_ = path; }
    // The content of a file; nullopt when there is none of that name.
    std::optional<std::string> Content(const std::string& path) const;

    // The next step of that kind on path fails with code. A move counts as a
    // step on the path it moves to.
    enum class Step { Open, Write, Flush, Close, Move, Delete };
    void FailNext(Step step, const std::string& path, int code);
    void FailNextOpen(const std::string& path, int code) { FailNext(Step::Open, path, code); }
    // Every step passes here first: the failure code set for this step on
    // path, once, else 0; cuts the power when its step has come.
    int EnterStep(Step step, const std::string& path);

    // The Windows 95 family: MoveReplacing is a stub that fails with ErrorCallNotImplemented.
    void SetWindows95Family(bool family95 = true) { family95_ = family95; }
    // DeleteFileA reports success and leaves the file, as a delete the system
    // puts off while another program has the file open for deleting.
    bool DeleteSucceedsWithoutDeleting = false;

    // The power fails as the step-th step from now begins (see EnterStep):
    // what was written and not flushed is lost, and that step and every
    // later call throw PowerCut, changing nothing (the program's end, not a
    // failure a code reports). Renames and deletions that were done are kept, each whole.
    struct PowerCut {};
    void CutPowerAt(int step) { stepsToCut_ = step; }
    // The power fails now, between two steps.
    void LosePower();
    // A file with the read-only attribute: it opens for reading only.
    void SetReadOnly(const std::string& path, bool readOnly = true);
    // The paths of the files in a folder, as spelled, for a test to see what is there.
    std::vector<std::string> FilesIn(const std::string& folder) const;
    // Reads of files opened from now on return at most this many bytes per call.
    void SetReadChunk(std::size_t bytes) { readChunk_ = bytes; }

    bool FileExists(const std::string& path) override;
    OpenedSource OpenForReading(const std::string& path) override;
    OpenedSink CreateForWriting(const std::string& path) override;
    int TestWritable(const std::string& path) override;
    int MoveReplacing(const std::string& from, const std::string& to) override;
    int MoveFileA(const std::string& from, const std::string& to) override;
    int DeleteFileA(const std::string& path) override;
    std::optional<FindData> FindFirstFileA(const std::string& path) override;
    std::uint32_t GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) override;

    struct Entry {
        std::string Name;       // the long name, spelled as created
        std::string ShortName;  // the 8.3 name; the long name itself when that is one
        bool Folder = false;
        std::map<std::string, std::shared_ptr<Entry>> Children;  // by upper-cased long name
        std::string Content;
        LocalStamp Stamp;
        int Readers = 0;
        bool Writing = false;
        bool ReadOnly = false;
        bool Flushed = true;  // Content is on the disk, not only in the cache
    };

private:
    struct Path {
        std::string Drive;                    // "C:"
        std::vector<std::string> Components;  // below the drive's root
        bool Valid = false;
    };

    Path Split(const std::string& path) const;
    Entry* Root(const std::string& drive) const;
    Entry* Resolve(const Path& path, std::size_t depth) const;
    Entry* Resolve(const std::string& path) const;
    // The folder to hold the last component of path; null when there is none (error 3).
    Entry* ParentFolder(const Path& split) const;
    Entry* AddEntry(const std::string& path, bool folder);
    // Gives the file at from the name to; replace allows a file of that name to be there. 0 or the code.
    int Move(const std::string& from, const std::string& to, bool replace);


    std::map<std::string, std::shared_ptr<Entry>> drives_;  // by upper-cased "X:"
    // The clock that dates what is written: a second later at every file created.
    LocalStamp Now();
    LocalStamp clock_{2001, 1, 1, 0, 0, 0};

    std::string currentFolder_ = "C:\\";
    std::map<std::pair<Step, std::string>, int> failures_;  // by step and upper-cased path
    std::size_t readChunk_ = 64 * 1024;
    bool family95_ = false;
    int stepsToCut_ = 0;  // 0: no cut planned
    bool powerLost_ = false;
};
