#pragma once
// The reading rules that both programs follow for the settings file.
// Each program adds its own treatment of the folder line and of the
// candidates through a SettingsSink.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Category.h"
#include "common/CandidateLists.h"
#include "common/LineReader.h"
#include "platform/FileSystem.h"

// Receives what the reading finds, in file order, as it is found.
class SettingsSink {
public:
    virtual ~SettingsSink() = default;
    // Line 2, byte for byte (the sound folder, with or without its final "\").
    virtual void FolderLine(std::string line) = 0;
    // A slot line that is not an empty slot.
    virtual void Candidate(Category category, std::string name) = 0;
};

// True for a slot line whose first seven bytes are "Not use".
bool IsEmptySlot(std::string_view line);

// Reads lines 1 to 26 by the rules; stops early where they say so. True
// when it read all 26 lines, false when the data ended before a slot line
// or line 21 was not the wallpaper header.
bool ReadSettings(LineReader& reader, SettingsSink& sink);

enum class SettingsFileRead {
    Missing,  // the file-exists test failed: the sink heard nothing
    Whole,    // every slot line was read
    Stopped,  // the rules stopped the reading before line 26
};

// Reads the settings file at path when it passes the file-exists test;
// throws EInOutError when it cannot be opened or read.
SettingsFileRead LoadSettingsFile(FileSystem& files, const std::string& path, SettingsSink& sink);

// What a reading yields, for a reader that keeps everything.
struct SettingsContent {
    std::string FolderLine;
    CandidateLists Candidates;

    const std::vector<std::string>& operator[](Category category) const {
        return Candidates[IndexOf(category)];
    }
    bool operator==(const SettingsContent& other) const {
        return FolderLine == other.FolderLine && Candidates == other.Candidates;
    }
};

class SettingsCollector : public SettingsSink {
public:
    void FolderLine(std::string line) override { Content.FolderLine = std::move(line); }
    void Candidate(Category category, std::string name) override {
        Content.Candidates[IndexOf(category)].push_back(std::move(name));
    }

    SettingsContent Content;
};
