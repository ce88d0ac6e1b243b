#include "platform/fake/FakeFileSystem.h"

#include <algorithm>
#include <cstring>

#include "base/PathNames.h"
#include "platform/fake/FakeNames.h"
#include "platform/fake/Wildcard.h"

namespace {

constexpr int ErrorPathNotFound = 3;
constexpr std::uint32_t FileAttributeArchive = 0x20;

using Entry = FakeFileSystem::Entry;

// The "A" calls fail with ErrorPathTooLong past MAX_PATH UTF-16 characters
// (a double-byte character is one), as Wine does; Windows counts the final
// NUL in MAX_PATH and stops one character earlier. No test stands at that edge.
constexpr std::size_t MaxPathCharacters = 260;

bool IsTooLong(const std::string& path) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < path.size(); ++i, ++characters)
        if (IsLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) ++i;
    return characters > MaxPathCharacters;
}

// Splits at the backslashes that are not trail bytes; empty parts vanish.
std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Both bytes are copied as a pair, since a trail byte can have the value of a backslash
        // and would split the name.
        if (IsLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
            part += path.substr(i++, 2);
        } else if (path[i] == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += path[i];
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// README.TXT passes, while a.tar.gz, page.html and a name that starts with a dot do not. Lengths
// count bytes, so a double-byte character takes two.
bool IsShortName(const std::string& name) {
    std::size_t dot = name.find('.');
    if (dot != name.rfind('.') || name.find_first_of(" +,;=[]") != std::string::npos) return false;
    std::size_t base = dot == std::string::npos ? name.size() : dot;
    std::size_t extension = dot == std::string::npos ? 0 : name.size() - dot - 1;
    return base >= 1 && base <= 8 && extension <= 3;
}

// Up to count bytes legal in a short name, never cutting a double-byte character.
std::string ShortPart(const std::string& text, std::size_t count) {
    // "Long File Name" with count 6 gives LONGFI, as the skipped space is not counted. A
    // double-byte character that no longer fits ends the part, so a count of 6 may give five
    // bytes.
    std::string part;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t width = IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        if (width == 1 && std::strchr(" .+,;=[]", text[i])) continue;
        if (part.size() + width > count) break;
        part += text.substr(i, width);
        i += width - 1;
    }
    return UpperAscii(part);
}

// upperName must already be upper-cased. Both names of a child count, so a generated short name
// cannot equal another entry's long name.
bool HasChildNamed(const Entry& folder, const std::string& upperName) {
    for (const auto& child : folder.Children)
        if (child.first == upperName || UpperAscii(child.second->ShortName) == upperName) return true;
    return false;
}

// A name that already fits 8.3 is its own short name, spelling kept. Others get the first free
// serial: "Program Files" becomes PROGRA~1, and "Program Data" added beside it PROGRA~2.
std::string MakeShortName(const Entry& folder, const std::string& name) {
    if (IsShortName(name)) return name;
    std::size_t dot = name.rfind('.');
    std::string base = ShortPart(name.substr(0, dot), 6);
    std::string extension = dot == std::string::npos ? "" : ShortPart(name.substr(dot + 1), 3);
    for (int serial = 1;; ++serial) {
        std::string candidate = base + "~" + std::to_string(serial) + (extension.empty() ? "" : "." + extension);
        if (!HasChildNamed(folder, UpperAscii(candidate))) return candidate;
    }
}

// The long name wins; short names are scanned only when it is not found. The pointer is borrowed
// and dies with the entry's last shared_ptr.
Entry* Child(const Entry& folder, const std::string& name) {
    std::string upper = UpperAscii(name);
    auto found = folder.Children.find(upper);
    if (found != folder.Children.end()) return found->second.get();
    for (const auto& child : folder.Children)
        if (UpperAscii(child.second->ShortName) == upper) return child.second.get();
    return nullptr;
}

class FakeSource : public ByteSource {
public:
    FakeSource(FakeFileSystem& files, std::string path, std::shared_ptr<Entry> entry, std::size_t chunk)
        : files_(files), path_(std::move(path)), entry_(std::move(entry)), bytes_(entry_->Content), chunk_(chunk) {
        ++entry_->Readers;
        ++entry_->ReadOpens;
    }
    ~FakeSource() override { --entry_->Readers; }

    // No writer can change the content while a reader has the file open.
    BytesRead Read(char* buffer, std::size_t capacity) override {
        if (int error = files_.EnterStep(FakeFileSystem::Step::Read, path_)) return {0, error};
        return bytes_.Read(buffer, std::min(capacity, chunk_));
    }

private:
    FakeFileSystem& files_;
    std::string path_;
    std::shared_ptr<Entry> entry_;
    MemorySource bytes_;
    std::size_t chunk_;
};

// Opening empties the file at once, so the old content is gone even if nothing is written. The
// destructor also ends the writing, for callers that leave without Close, as when PowerCut is
// thrown.
class FakeSink : public ByteSink {
public:
    FakeSink(FakeFileSystem& files, std::string path, std::shared_ptr<Entry> entry)
        : files_(files), path_(std::move(path)), entry_(std::move(entry)) {
        entry_->Writing = true;
        entry_->Content.clear();
        entry_->Flushed = false;
    }
    ~FakeSink() override { entry_->Writing = false; }

    int Write(std::string_view bytes) override {
        if (int error = files_.EnterStep(FakeFileSystem::Step::Write, path_)) return error;
        entry_->Content.append(bytes);
        // A write undoes an earlier flush: after Write, Flush, Write a power cut loses the whole
        // content, not just the last part.
        entry_->Flushed = false;
        return 0;
    }
    int Flush() override {
        if (int error = files_.EnterStep(FakeFileSystem::Step::Flush, path_)) return error;
        entry_->Flushed = true;
        return 0;
    }
    // Does not flush: a file closed without Flush is still emptied by a power cut.
    int Close() override {
        entry_->Writing = false;  // closed even when the close reports a failure
        return files_.EnterStep(FakeFileSystem::Step::Close, path_);
    }

private:
    // Borrowed, so the file system must outlive its sinks.
    FakeFileSystem& files_;
    std::string path_;
    std::shared_ptr<Entry> entry_;
};

}  // namespace

// Works on the text alone; nothing need exist. With current folder C:\Games, "..\x.txt" gives
// drive C: and the one component x.txt, "\x.txt" starts at the root of C:, and "D:x.txt" is taken
// from the root of D:. Only an empty path stays invalid.
FakeFileSystem::Path FakeFileSystem::Split(const std::string& path) const {
    Path split;
    if (path.empty()) return split;
    std::string rest = path;
    if (path.size() >= 2 && path[1] == ':') {
        split.Drive = UpperAscii(path.substr(0, 2));
        rest = path.substr(2);
    } else {
        split.Drive = UpperAscii(currentFolder_.substr(0, 2));
        if (path[0] != '\\') rest = currentFolder_.substr(2) + "\\" + path;
    }
    for (std::string& part : SplitComponents(rest)) {
        if (part == ".") continue;
        if (part == "..") {
            // Going up from the root stays at the root: C:\..\x.txt means C:\x.txt.
            if (!split.Components.empty()) split.Components.pop_back();
            continue;
        }
        split.Components.push_back(std::move(part));
    }
    split.Valid = true;
    return split;
}

Entry* FakeFileSystem::Root(const std::string& drive) const {
    auto found = drives_.find(drive);
    return found == drives_.end() ? nullptr : found->second.get();
}

// Walks only the first depth components, so one less than all gives the parent and 0 the root.
// Gives null at an unknown drive, a missing name or a file used as a folder.
Entry* FakeFileSystem::Resolve(const Path& path, std::size_t depth) const {
    if (!path.Valid) return nullptr;
    Entry* entry = Root(path.Drive);
    for (std::size_t i = 0; entry && i < depth; ++i) entry = entry->Folder ? Child(*entry, path.Components[i]) : nullptr;
    return entry;
}

Entry* FakeFileSystem::Resolve(const std::string& path) const {
    Path split = Split(path);
    return Resolve(split, split.Components.size());
}

// Makes the drive and the missing folders on the way. An entry already at the path is replaced by
// a blank one that takes over its long and short names, so a path given by short name adds no
// second entry.
Entry* FakeFileSystem::AddEntry(const std::string& path, bool folder) {
    Path split = Split(path);
    std::shared_ptr<Entry>& root = drives_[split.Drive];
    if (!root) {
        root = std::make_shared<Entry>();
        root->Folder = true;
    }
    Entry* parent = root.get();
    for (std::size_t i = 0; i < split.Components.size(); ++i) {
        const std::string& name = split.Components[i];
        bool last = i + 1 == split.Components.size();
        Entry* existing = Child(*parent, name);
        if (existing && !last) {
            parent = existing;
            continue;
        }
        auto entry = std::make_shared<Entry>();
        entry->Name = existing ? existing->Name : name;
        entry->ShortName = existing ? existing->ShortName : MakeShortName(*parent, name);
        entry->Folder = !last || folder;
        parent->Children[UpperAscii(entry->Name)] = entry;
        parent = entry.get();
    }
    return parent;
}

void FakeFileSystem::AddFolder(const std::string& path) { AddEntry(path, true); }

bool FakeFileSystem::RemoveFolder(const std::string& path) {
    Path split = Split(path);
    Entry* parent = ParentFolder(split);
    Entry* entry = parent ? Child(*parent, split.Components.back()) : nullptr;
    if (!entry || !entry->Folder || !entry->Children.empty()) return false;
    parent->Children.erase(UpperAscii(entry->Name));
    return true;
}

// The carries must run from seconds up to years, since each can set off the next: 2001-01-28
// 23:59:59 becomes 2001-02-01 00:00:00.
LocalStamp FakeFileSystem::Now() {
    // Days stop at 28 so that every month has them all.
    if (++clock_.Second == 60) clock_.Second = 0, ++clock_.Minute;
    if (clock_.Minute == 60) clock_.Minute = 0, ++clock_.Hour;
    if (clock_.Hour == 24) clock_.Hour = 0, ++clock_.Day;
    if (clock_.Day == 29) clock_.Day = 1, ++clock_.Month;
    if (clock_.Month == 13) clock_.Month = 1, ++clock_.Year;
    return clock_;
}

// Enters no step, so no planned failure is used up. The content counts as flushed, and a power cut
// keeps it.
void FakeFileSystem::AddFile(const std::string& path, std::string content, LocalStamp stamp) {
    Entry* entry = AddEntry(path, false);
    entry->Content = std::move(content);
    entry->Stamp = stamp;
}

void FakeFileSystem::SetShortName(const std::string& path, const std::string& shortName) {
    if (Entry* entry = Resolve(path)) entry->ShortName = shortName;
}

// Enters no step, so files can still be examined after the power cut. Null means a folder or a
// missing file; an empty file gives an empty string.
std::optional<std::string> FakeFileSystem::Content(const std::string& path) const {
    const Entry* entry = Resolve(path);
    if (!entry || entry->Folder) return std::nullopt;
    return entry->Content;
}

int FakeFileSystem::ReadOpens(const std::string& path) const {
    const Entry* entry = Resolve(path);
    return entry ? entry->ReadOpens : 0;
}

bool FakeFileSystem::IsOpen(const std::string& path) const {
    const Entry* entry = Resolve(path);
    return entry && (entry->Readers > 0 || entry->Writing);
}

// The path is compared as upper-cased text and not resolved, so it must be spelled as the later
// call spells it: a relative or short form of the same file does not match. Setting the same step
// and path again replaces the code.
void FakeFileSystem::FailNext(Step step, const std::string& path, int code) {
    failures_[{step, UpperAscii(path)}] = code;
}

void FakeFileSystem::SetReadOnly(const std::string& path, bool readOnly) {
    if (Entry* entry = Resolve(path)) entry->ReadOnly = readOnly;
}

// Sorted by upper-cased long name, the order of the map; empty when the folder is missing.
std::vector<std::string> FakeFileSystem::FilesIn(const std::string& folder) const {
    std::vector<std::string> files;
    if (const Entry* entry = Resolve(folder))
        for (const auto& child : entry->Children)
            if (!child.second->Folder) files.push_back(child.second->Name);
    return files;
}

std::map<std::string, std::string> FakeFileSystem::Snapshot() const {
    std::map<std::string, std::string> entries;
    std::vector<std::pair<std::string, const Entry*>> folders;
    for (const auto& drive : drives_) folders.push_back({drive.first, drive.second.get()});
    while (!folders.empty()) {
        auto [path, folder] = folders.back();
        folders.pop_back();
        for (const auto& child : folder->Children) {
            const std::string childPath = path + "\\" + child.second->Name;
            if (child.second->Folder) {
                entries[childPath + "\\"];
                folders.push_back({childPath, child.second.get()});
            } else {
                entries[childPath] = child.second->Content;
            }
        }
    }
    return entries;
}

int FakeFileSystem::EnterStep(Step step, const std::string& path) {
    // A read changes nothing on the disk: no cut falls on one, and none stops one.
    if (step != Step::Read && stepsToCut_ > 0 && --stepsToCut_ == 0) LosePower();
    if (step != Step::Read && powerLost_) throw PowerCut();
    auto failure = failures_.find({step, UpperAscii(path)});
    if (failure == failures_.end()) return 0;
    int code = failure->second;
    failures_.erase(failure);
    return code;
}

// Names and places stay as they are, so a file moved before it was flushed is found empty under
// its new name.
void FakeFileSystem::LosePower() {
    powerLost_ = true;
    std::vector<Entry*> folders;
    for (const auto& drive : drives_) folders.push_back(drive.second.get());
    while (!folders.empty()) {
        Entry* folder = folders.back();
        folders.pop_back();
        for (const auto& child : folder->Children) {
            Entry& entry = *child.second;
            if (entry.Folder) folders.push_back(&entry);
            if (!entry.Flushed) entry.Content.clear();  // as good as garbage: nothing whole to read
            entry.Flushed = true;
        }
    }
}

bool FakeFileSystem::FileExists(const std::string& path) {
    if (EndsWithSeparator(path) || HasWildcard(path) || IsTooLong(path)) return false;
    const Entry* entry = Resolve(path);
    return entry && !entry->Folder && IsDosDateTimeYear(entry->Stamp.Year);
}

// Also null for an empty path or a drive's root. Callers rely on this: a result other than null
// proves that Components.back() exists.
FakeFileSystem::Entry* FakeFileSystem::ParentFolder(const Path& split) const {
    Entry* parent = split.Components.empty() ? nullptr : Resolve(split, split.Components.size() - 1);
    return parent && parent->Folder ? parent : nullptr;
}

OpenedSource FakeFileSystem::OpenForReading(const std::string& path) {
    if (int error = EnterStep(Step::Open, path)) return {nullptr, error};
    if (IsTooLong(path)) return {nullptr, ErrorPathTooLong};
    Path split = Split(path);
    Entry* parent = ParentFolder(split);
    if (!parent) return {nullptr, ErrorPathNotFound};
    Entry* entry = Child(*parent, split.Components.back());
    if (!entry) return {nullptr, ErrorFileNotFound};
    if (entry->Folder) return {nullptr, ErrorFileAccessDenied};
    if (entry->Writing) return {nullptr, ErrorSharingViolation};
    return {std::make_unique<FakeSource>(*this, path, parent->Children[UpperAscii(entry->Name)], readChunk_), 0};
}

OpenedSink FakeFileSystem::CreateForWriting(const std::string& path) { return Create(path, true); }

OpenedSink FakeFileSystem::CreateNew(const std::string& path) { return Create(path, false); }

OpenedSink FakeFileSystem::Create(const std::string& path, bool replace) {
    if (int error = EnterStep(Step::Open, path)) return {nullptr, error};
    if (IsTooLong(path)) return {nullptr, ErrorPathTooLong};
    Path split = Split(path);
    Entry* parent = ParentFolder(split);
    if (!parent) return {nullptr, ErrorPathNotFound};
    Entry* entry = Child(*parent, split.Components.back());
    if (entry && !replace) return {nullptr, ErrorFileExists};
    if (entry && (entry->Folder || entry->ReadOnly)) return {nullptr, ErrorFileAccessDenied};
    if (entry && (entry->Writing || entry->Readers > 0)) return {nullptr, ErrorSharingViolation};
    if (!entry) entry = AddEntry(path, false);
    entry->Stamp = Now();
    return {std::make_unique<FakeSink>(*this, path, parent->Children[UpperAscii(entry->Name)]), 0};
}

int FakeFileSystem::TestWritable(const std::string& path) {
    if (int error = EnterStep(Step::Open, path)) return error;
    if (IsTooLong(path)) return ErrorPathTooLong;
    Path split = Split(path);
    Entry* parent = ParentFolder(split);
    if (!parent) return ErrorPathNotFound;
    Entry* entry = Child(*parent, split.Components.back());
    if (!entry) return 0;
    if (entry->Folder || entry->ReadOnly) return ErrorFileAccessDenied;
    if (entry->Writing || entry->Readers > 0) return ErrorSharingViolation;
    return 0;
}

int FakeFileSystem::MoveReplacing(const std::string& from, const std::string& to) {
    // Returning before EnterStep, the call neither counts towards a planned cut nor uses up a
    // planned failure.
    if (family95_) return ErrorCallNotImplemented;  // the stub touches nothing
    if (int error = EnterStep(Step::Move, to)) return error;
    return Move(from, to, true);
}

int FakeFileSystem::MoveFileA(const std::string& from, const std::string& to) {
    if (int error = EnterStep(Step::Move, to)) return error;
    return Move(from, to, false);
}

int FakeFileSystem::Move(const std::string& from, const std::string& to, bool replace) {
    Path fromSplit = Split(from), toSplit = Split(to);
    Entry* fromFolder = ParentFolder(fromSplit);
    if (!fromFolder) return ErrorPathNotFound;
    Entry* source = Child(*fromFolder, fromSplit.Components.back());
    if (!source || source->Folder) return ErrorFileNotFound;
    if (source->Writing || source->Readers > 0) return ErrorSharingViolation;
    Entry* toFolder = ParentFolder(toSplit);
    if (!toFolder) return ErrorPathNotFound;
    Entry* target = Child(*toFolder, toSplit.Components.back());
    if (target && !replace) return ErrorAlreadyExists;
    if (target && (target->Folder || target->ReadOnly)) return ErrorFileAccessDenied;
    if (target && (target->Writing || target->Readers > 0)) return ErrorFileAccessDenied;
    std::shared_ptr<Entry> moved = fromFolder->Children[UpperAscii(source->Name)];
    fromFolder->Children.erase(UpperAscii(source->Name));
    std::string name = target ? target->Name : toSplit.Components.back();
    if (target) toFolder->Children.erase(UpperAscii(target->Name));
    moved->Name = name;
    moved->ShortName = MakeShortName(*toFolder, name);
    toFolder->Children[UpperAscii(name)] = moved;
    return 0;
}

// 2: no such entry; 3: no folder; 5: a folder or read-only file; 32: open elsewhere.
int FakeFileSystem::DeleteFileA(const std::string& path) {
    if (int error = EnterStep(Step::Delete, path)) return error;
    if (IsTooLong(path)) return ErrorPathTooLong;
    Path split = Split(path);
    Entry* parent = ParentFolder(split);
    if (!parent) return ErrorPathNotFound;
    Entry* entry = Child(*parent, split.Components.back());
    if (!entry) return ErrorFileNotFound;
    if (entry->Folder || entry->ReadOnly) return ErrorFileAccessDenied;
    if (entry->Writing || entry->Readers > 0) return ErrorSharingViolation;
    if (DeleteSucceedsWithoutDeleting) return 0;
    parent->Children.erase(UpperAscii(entry->Name));
    return 0;
}

FoundEntry FakeFileSystem::FindEntry(const std::string& path) {
    if (IsTooLong(path)) return {std::nullopt, ErrorPathTooLong};
    if (EndsWithSeparator(path)) return {std::nullopt, ErrorFileNotFound};
    Path split = Split(path);
    if (!split.Valid || split.Components.empty()) return {std::nullopt, ErrorFileNotFound};
    Entry* parent = Resolve(split, split.Components.size() - 1);
    if (!parent || !parent->Folder) return {std::nullopt, ErrorPathNotFound};

    const std::string& pattern = split.Components.back();
    std::shared_ptr<Entry> match;
    if (HasWildcard(pattern)) {
        for (const auto& child : parent->Children) {
            if (MatchesWildcard(pattern, child.second->Name) || MatchesWildcard(pattern, child.second->ShortName)) {
                match = child.second;
                break;
            }
        }
    } else if (Entry* entry = Child(*parent, pattern)) {
        match = parent->Children[UpperAscii(entry->Name)];
    }
    if (!match) return {std::nullopt, ErrorFileNotFound};
    return {FindData{match->Folder ? FileAttributeDirectory : FileAttributeArchive, match->Name, match->Content.size()}, 0};
}


std::uint32_t FakeFileSystem::GetShortPathNameA(const std::string& path, char* buffer, std::uint32_t size) {
    if (IsTooLong(path)) return 0;
    Path split = Split(path);
    if (!split.Valid || !Root(split.Drive)) return 0;
    std::string shortPath = split.Drive + "\\";
    const Entry* folder = Root(split.Drive);
    for (std::size_t i = 0; i < split.Components.size(); ++i) {
        const Entry* entry = folder->Folder ? Child(*folder, split.Components[i]) : nullptr;
        if (!entry) return 0;
        shortPath += (i ? "\\" : "") + entry->ShortName;
        folder = entry;
    }
    if (EndsWithSeparator(path) && shortPath.back() != '\\') shortPath += '\\';
    // The drive letter keeps the spelling it was given.
    shortPath.replace(0, 2, path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : split.Drive);

    std::uint32_t length = static_cast<std::uint32_t>(shortPath.size());
    if (length >= size) return length + 1;
    std::memcpy(buffer, shortPath.c_str(), length + 1);
    return length;
}

void FakeFileSystem::Pause(std::uint32_t milliseconds) {
    ++Pauses;
    PausedMilliseconds += milliseconds;
    if (OnPause) OnPause();
}
