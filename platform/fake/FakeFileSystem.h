#pragma once
// In-memory files as Windows treats them: case-blind names, 8.3 short names,
// sharing enforced, failures as the system's codes.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ports.h"

struct LocalStamp {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

class FakeFileSystem : public FileSystem {
public:
    // Both make missing folders above path; a path is absolute ("C:\...") or relative.
    void AddFolder(const std::string& path);
    // As RemoveDirectoryA: an empty folder only; false when there is none.
    bool RemoveFolder(const std::string& path);
    void AddFile(const std::string& path, std::string content, LocalStamp stamp = {});
    void SetShortName(const std::string& path, const std::string& shortName);
    void SetCurrentFolder(const std::string& path) { currentFolder_ = path; }
    std::optional<std::string> Content(const std::string& path) const;

    // The next such step on path fails with code; a move is a step on its target.
    enum class Step { Open, Write, Flush, Close, Move, Delete, Read };
    void FailNext(Step step, const std::string& path, int code);
    void FailNextOpen(const std::string& path, int code) { FailNext(Step::Open, path, code); }
    // Every step calls this first: a failure code set for it, once, else 0; any but a read may cut the power.
    int EnterStep(Step step, const std::string& path);

    // MoveReplacing then fails with ErrorCallNotImplemented.
    void SetWindows95Family(bool family95 = true) { family95_ = family95; }
    // DeleteFileA succeeds but the file stays, as when another program has it open for deleting.
    bool DeleteSucceedsWithoutDeleting = false;

    // As the step-th step from now begins: unflushed writes are lost, done moves
    // and deletes kept whole, and every call from then on throws PowerCut.
    struct PowerCut {};
    void CutPowerAt(int step) { stepsToCut_ = step; }
    void LosePower();
    void SetReadOnly(const std::string& path, bool readOnly = true);
    // Another program's writer: replaces a file of that name, which others may only read meanwhile.
    OpenedSink CreateForWriting(const std::string& path);
    std::vector<std::string> FilesIn(const std::string& folder) const;
    // Every file by its path, and every folder by its path and a final "\\", with the contents.
    std::map<std::string, std::string> Snapshot() const;
    void SetReadChunk(std::size_t bytes) { readChunk_ = bytes; }
    // How often the file was opened for reading; 0 for no file.
    int ReadOpens(const std::string& path) const;
    // A reader or a writer has it open.
    bool IsOpen(const std::string& path) const;

    bool FileExists(const std::string& path) override;
    OpenedSource OpenForReading(const std::string& path) override;
    OpenedSink CreateNew(const std::string& path) override;
    int TestWritable(const std::string& path) override;
    int MoveReplacing(const std::string& from, const std::string& to) override;
    int MoveFileA(const std::string& from, const std::string& to) override;
    int DeleteFileA(const std::string& path) override;
    FoundEntry FindEntry(const std::string& path) override;
    std::uint32_t GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) override;
    // Counted; a test's hook may let go of a file meanwhile, as another program would.
    void Pause(std::uint32_t milliseconds) override;
    int Pauses = 0;
    std::uint32_t PausedMilliseconds = 0;
    std::function<void()> OnPause;

    struct Entry {
        std::string Name;       // the long name, spelled as created
        std::string ShortName;  // the 8.3 name; the long name itself when that is one
        bool Folder = false;
        std::map<std::string, std::shared_ptr<Entry>> Children;  // by upper-cased long name
        std::string Content;
        LocalStamp Stamp;
        int Readers = 0;
        int ReadOpens = 0;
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
    // Null when missing (error 3).
    Entry* ParentFolder(const Path& split) const;
    Entry* AddEntry(const std::string& path, bool folder);
    int Move(const std::string& from, const std::string& to, bool replace);
    OpenedSink Create(const std::string& path, bool replace);


    std::map<std::string, std::shared_ptr<Entry>> drives_;  // by upper-cased "X:"
    // A second later for every file created.
    LocalStamp Now();
    LocalStamp clock_{2001, 1, 1, 0, 0, 0};

    std::string currentFolder_ = "C:\\";
    std::map<std::pair<Step, std::string>, int> failures_;  // by step and upper-cased path
    std::size_t readChunk_ = 64 * 1024;
    bool family95_ = false;
    int stepsToCut_ = 0;  // 0: no cut planned
    bool powerLost_ = false;
};
