#include "common/SettingsWriter.h"

#include <cstddef>

#include "common/SettingsTexts.h"

namespace {

void AddLine(std::string& text, std::string_view line) {
    text.append(line);
    text.append("\r\n");
}

}  // namespace

std::string FormatSettings(std::string_view soundFolder, const CandidateLists& lists) {
    std::string text;
    AddLine(text, SettingsText::FolderHeader);
    AddLine(text, std::string(soundFolder) + '\\');
    for (Category category : AllCategories) {
        AddLine(text, SettingsText::SectionHeader(category));
        const std::vector<std::string>& names = lists[IndexOf(category)];
        for (std::size_t slot = 0; slot < MaxEntries; ++slot)
            AddLine(text, slot < names.size() ? std::string_view(names[slot]) : SettingsText::NotUse);
    }
    for (std::string_view note : SettingsText::Notes) AddLine(text, note);
    return text;
}
