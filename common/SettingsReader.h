#pragma once
// The settings file's reading rules, shared by both programs.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Category.h"
#include "common/CandidateLists.h"
#include "common/LineReader.h"
#include "platform/FileSystem.h"

class SettingsSink {
public:
    virtual ~SettingsSink() = default;
    // Line 2 as is: the sound folder, with or without its final "\".
    virtual void FolderLine(std::string line) = 0;
    virtual void Candidate(Category category, std::string name) = 0;
};

// The first seven bytes are "Not use".
bool IsEmptySlot(std::string_view line);

// False when the data ends before a slot line or line 21 is no wallpaper header.
bool ReadSettings(LineReader& reader, SettingsSink& sink);

enum class SettingsFileRead {
    Missing,  // the file-exists test failed: the sink heard nothing
    Whole,    // every slot line was read
    Stopped,  // the rules stopped the reading before line 26
};

// Only when the file passes FileExists; throws EInOutError on a read failure
// and for a path too long for the system.
SettingsFileRead LoadSettingsFile(FileSystem& files, const std::string& path, SettingsSink& sink);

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
