#include "platform/fake/FakeFileSystem.h"

#include "common/Cp932.h"
#include "common/IoError.h"
#include "platform/fake/MemorySource.h"

namespace {

constexpr int ErrorFileNotFound = 2;
constexpr int ErrorPathNotFound = 3;
constexpr int ErrorAccessDenied = 5;
constexpr int ErrorSharingViolation = 32;

// File names compare as Windows compares them: Latin letters without regard
// to case, double-byte characters whole.
std::string KeyOf(const std::string& path) {
    std::string key = path;
    for (std::size_t i = 0; i < key.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(key[i]);
        if (IsLeadByte(byte)) ++i;
        else if (byte >= 'a' && byte <= 'z') key[i] = static_cast<char>(byte - 'a' + 'A');
    }
    return key;
}

class FakeSource : public ByteSource {
public:
    FakeSource(std::shared_ptr<FakeFileSystem::Entry> entry, std::size_t chunk)
        : entry_(std::move(entry)), bytes_(entry_->Content, chunk) { ++entry_->Readers; }
    ~FakeSource() override { --entry_->Readers; }

    // No writer can change the content while a reader has the file open.
    std::size_t Read(char* buffer, std::size_t capacity) override { return bytes_.Read(buffer, capacity); }

private:
    std::shared_ptr<FakeFileSystem::Entry> entry_;
    MemorySource bytes_;
};

class FakeSink : public ByteSink {
public:
    explicit FakeSink(std::shared_ptr<FakeFileSystem::Entry> entry) : entry_(std::move(entry)) {
        entry_->Writing = true;
        entry_->Content.clear();
    }
    ~FakeSink() override { entry_->Writing = false; }

    void Write(std::string_view bytes) override { entry_->Content.append(bytes); }
    void Close() override { entry_->Writing = false; }

private:
    std::shared_ptr<FakeFileSystem::Entry> entry_;
};

}  // namespace

void FakeFileSystem::AddFolder(const std::string& path) {
    AddParents(path);
    auto entry = std::make_shared<Entry>();
    entry->Folder = true;
    entries_[KeyOf(path)] = entry;
}

void FakeFileSystem::AddFile(const std::string& path, std::string content, LocalStamp stamp) {
    AddParents(path);
    auto entry = std::make_shared<Entry>();
    entry->Content = std::move(content);
    entry->Stamp = stamp;
    entries_[KeyOf(path)] = entry;
}

std::optional<std::string> FakeFileSystem::Content(const std::string& path) const {
    auto found = entries_.find(KeyOf(path));
    if (found == entries_.end() || found->second->Folder) return std::nullopt;
    return found->second->Content;
}

void FakeFileSystem::FailNextOpen(const std::string& path, int code) { failures_[KeyOf(path)] = code; }

void FakeFileSystem::AddParents(const std::string& path) {
    std::string parent = ExtractFilePath(path);
    if (parent.empty() || parent.back() != '\\') return;
    parent.pop_back();
    if (!parent.empty() && parent.back() != ':' && !Find(parent)) AddFolder(parent);
}

FakeFileSystem::Entry* FakeFileSystem::Find(const std::string& path) {
    auto found = entries_.find(KeyOf(path));
    return found == entries_.end() ? nullptr : found->second.get();
}

bool FakeFileSystem::ParentExists(const std::string& path) const {
    std::string parent = ExtractFilePath(path);
    if (parent.empty()) return true;  // the current folder
    std::string key = KeyOf(parent);
    if (key.size() <= 3 && key.find(':') != std::string::npos) return true;  // a drive root
    if (key.back() == '\\') key.pop_back();
    auto found = entries_.find(key);
    return found != entries_.end() && found->second->Folder;
}

void FakeFileSystem::ThrowOnInjectedFailure(const std::string& key) {
    auto failure = failures_.find(key);
    if (failure == failures_.end()) return;
    int code = failure->second;
    failures_.erase(failure);
    throw EInOutError(code);
}

bool FakeFileSystem::FileExists(const std::string& path) {
    if (path.empty() || path.back() == '\\' || HasWildcard(path)) return false;
    const Entry* entry = Find(path);
    return entry && !entry->Folder && IsDosDateTimeYear(entry->Stamp.Year);
}

std::unique_ptr<ByteSource> FakeFileSystem::OpenForReading(const std::string& path) {
    ThrowOnInjectedFailure(KeyOf(path));
    auto found = entries_.find(KeyOf(path));
    if (found == entries_.end()) throw EInOutError(ParentExists(path) ? ErrorFileNotFound : ErrorPathNotFound);
    if (found->second->Folder) throw EInOutError(ErrorAccessDenied);
    if (found->second->Writing) throw EInOutError(ErrorSharingViolation);
    return std::make_unique<FakeSource>(found->second, readChunk_);
}

std::unique_ptr<ByteSink> FakeFileSystem::CreateForWriting(const std::string& path) {
    ThrowOnInjectedFailure(KeyOf(path));
    if (!ParentExists(path)) throw EInOutError(ErrorPathNotFound);
    std::shared_ptr<Entry>& entry = entries_[KeyOf(path)];
    if (!entry) entry = std::make_shared<Entry>();
    if (entry->Folder) throw EInOutError(ErrorAccessDenied);
    if (entry->Writing || entry->Readers > 0) throw EInOutError(ErrorSharingViolation);
    return std::make_unique<FakeSink>(entry);
}
