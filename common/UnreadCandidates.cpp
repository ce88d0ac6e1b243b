#include "common/UnreadCandidates.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/SettingsTexts.h"

namespace {

constexpr int ReadLines = 26;  // no reader reads beyond line 26
constexpr int FolderLine = 2;
constexpr int WallpaperHeaderLine = 21;

// The wallpaper header as a text editor saving UTF-8 writes it.
constexpr char8_t WallpaperHeaderUtf8[] = u8"【 壁紙を指定(Max:5) 】";

std::string_view Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

bool StartsWithByteOrderMark(std::string_view line) {
    for (std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (line.substr(0, mark.size()) == mark) return true;
    return false;
}

// One line by the settings file's line ends (CR LF or CR), as a text editor
// shows it: one line more for each lone LF inside it.
using ShownLine = std::vector<std::string>;

// The headers and notes the writer puts in every file.
bool IsFixedText(std::string_view text) {
    if (text == SettingsText::FolderHeader) return true;
    for (Category category : AllCategories)
        if (text == SettingsText::SectionHeader(category)) return true;
    return std::find(SettingsText::Notes.begin(), SettingsText::Notes.end(), text) != SettingsText::Notes.end();
}

// What a person reads as a name: not empty, no empty-slot marker, none of the fixed texts.
bool IsName(std::string_view text) { return !text.empty() && !IsEmptySlot(text) && !IsFixedText(text); }

// The header a save writes on line number; empty for the folder and slot lines.
std::string_view HeaderOfLine(int number) {
    if (number == 1) return SettingsText::FolderHeader;
    for (Category category : AllCategories)
        if (number == 3 + IndexOf(category) * (MaxEntries + 1)) return SettingsText::SectionHeader(category);
    return {};
}

// The group a line's names belong to: 0 for lines 1 and 2 (the folder), else 1 + the category.
int GroupOfLine(int number) { return number <= FolderLine ? 0 : 1 + (number - 3) / (MaxEntries + 1); }

// The names a person sees on a line. A folder or slot line that a lone LF
// splits shows several, which the reading took as one name that no file
// carries: a save keeps none of them.
std::vector<std::string> NamesShown(int number, const ShownLine& shown) {
    std::string_view header = HeaderOfLine(number);
    auto parts = shown.begin();
    if (!header.empty()) {
        // A save writes the header again; the header as the file spells it is no name,
        // nor are its pieces when a lone LF splits it.
        std::string joined;
        for (const std::string& part : shown) joined += part;
        if (joined == header) return {};
        ++parts;
    }
    std::vector<std::string> names;
    for (; parts != shown.end(); ++parts)
        if (IsName(*parts)) names.push_back(*parts);
    return names;
}

}  // namespace

std::optional<UnreadCauses> FindUnreadCandidates(FileSystem& files, const std::string& path,
                                                 const SettingsContent& read) {
    std::unique_ptr<ByteSource> file = files.OpenForReading(path);
    LineReader reader(*file, LineRules::TextEditor);
    std::vector<ShownLine> lines;
    std::vector<std::string> editorLines;  // the first 26 settings lines, as a text editor numbers them
    while (lines.size() < ReadLines && !reader.AtEnd()) {
        ShownLine line;
        do {
            line.push_back(reader.ReadLine());
            editorLines.push_back(line.back());
        } while (reader.LastEndedInLoneLineFeed() && !reader.AtEnd());
        lines.push_back(std::move(line));
    }
    file.reset();

    // What a save keeps, by group: the folder line and the candidates the reading took.
    std::vector<std::vector<std::string>> kept(1 + CategoryCount);
    kept[0].push_back(read.FolderLine);
    for (Category category : AllCategories) kept[1 + IndexOf(category)] = read[category];

    bool lost = false;
    for (int number = 1; number <= static_cast<int>(lines.size()) && !lost; ++number) {
        std::vector<std::string>& keptHere = kept[GroupOfLine(number)];
        for (const std::string& name : NamesShown(number, lines[number - 1])) {
            auto same = std::find(keptHere.begin(), keptHere.end(), name);
            if (same == keptHere.end()) lost = true;
            else keptHere.erase(same);  // each name kept once keeps one name shown
        }
    }
    if (!lost) return std::nullopt;

    UnreadCauses causes;
    const std::string wallpaperHeader =
        editorLines.size() >= WallpaperHeaderLine ? editorLines[WallpaperHeaderLine - 1] : std::string();
    causes.OtherEncoding = (!editorLines.empty() && StartsWithByteOrderMark(editorLines[0])) ||
                           wallpaperHeader == Utf8(WallpaperHeaderUtf8);
    causes.OtherLineEnds = reader.MetLoneLineFeed();
    causes.CtrlZ = reader.MetCtrlZ();
    // Another encoding changes every header, and other line ends move them.
    causes.WallpaperHeader = editorLines.size() >= WallpaperHeaderLine && !causes.OtherEncoding &&
                             !causes.OtherLineEnds && wallpaperHeader != SettingsText::SectionHeader(Category::Wallpaper);
    return causes;
}
