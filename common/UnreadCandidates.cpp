#include "common/UnreadCandidates.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/IoError.h"
#include "common/SettingsTexts.h"

namespace {

constexpr int ReadLines = 26;  // no reader reads beyond line 26
constexpr int FolderLine = 2;

// The non-ASCII fixed texts as a text editor saving UTF-8 writes them.
constexpr const char8_t* FixedTextsInUtf8[] = {
    u8"【 ＷＡＶＥファイルのフォルダを指定 】",
    u8"【 起動時に再生するサウンドを指定(Max:5) 】",
    u8"【 終了時に再生するサウンドを指定(Max:5) 】",
    u8"【 スクリーンセーバーを指定(Max:5) 】",
    u8"【 壁紙を指定(Max:5) 】",
    u8"(注意)",
    u8"・５件未満の時は使用しないエリアにキーワード\"Not use\"を指定。",
    u8"・変更したくない項目は全て\"Not use\"を指定すると変更されません。",
    u8"・指定文字列の後ろにスペースを付けないで下さい。",
    u8"・行は絶対にずらさないで下さい。",
};
constexpr int WallpaperHeaderInUtf8 = 4;

std::string_view Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

constexpr std::string_view ByteOrderMarks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};

bool StartsWithByteOrderMark(std::string_view line) {
    return std::any_of(std::begin(ByteOrderMarks), std::end(ByteOrderMarks),
                       [&](std::string_view mark) { return line.substr(0, mark.size()) == mark; });
}

std::string_view WithoutByteOrderMark(std::string_view line) {
    for (std::string_view mark : ByteOrderMarks)
        if (line.substr(0, mark.size()) == mark) return line.substr(mark.size());
    return line;
}

// A settings line (ended by CR LF or CR) split at each lone LF, as an editor shows it.
using ShownLine = std::vector<std::string>;

bool IsFixedText(std::string_view text) {
    if (text == SettingsText::FolderHeader) return true;
    for (Category category : AllCategories)
        if (text == SettingsText::SectionHeader(category)) return true;
    if (std::find(SettingsText::Notes.begin(), SettingsText::Notes.end(), text) != SettingsText::Notes.end()) return true;
    return std::any_of(std::begin(FixedTextsInUtf8), std::end(FixedTextsInUtf8),
                       [&](const char8_t* fixed) { return text == Utf8(fixed); });
}

bool IsName(std::string_view text) { return !text.empty() && !IsEmptySlot(text) && !IsFixedText(text); }

bool ShowsItsHeader(int number, const ShownLine& shown) {
    std::string joined;
    for (const std::string& part : shown) joined += part;
    const std::string_view text = number == 1 ? WithoutByteOrderMark(joined) : std::string_view(joined);
    const int header = number == 1 ? 0 : 1 + (number - 3) / (MaxEntries + 1);
    return text == SettingsText::HeaderOfLine(number) || text == Utf8(FixedTextsInUtf8[header]);
}

// 0 for lines 1 and 2 (the folder), else 1 + the category.
int GroupOfLine(int number) { return number <= FolderLine ? 0 : 1 + (number - 3) / (MaxEntries + 1); }

// A line split by lone LFs shows several names, which the reading took as one
// that no file has: a save keeps none. Other text on a header line is lost too.
std::vector<std::string> NamesShown(int number, const ShownLine& shown) {
    if (!SettingsText::HeaderOfLine(number).empty() && ShowsItsHeader(number, shown)) return {};
    std::vector<std::string> names;
    for (const std::string& part : shown)
        if (IsName(part)) names.push_back(part);
    return names;
}

// A save writes only notes past line 26. Ctrl-Z is no name: the rules stop there.
bool ShowsNamePastLayout(std::string line) {
    line.erase(std::remove(line.begin(), line.end(), '\x1A'), line.end());
    return IsName(line);
}

}  // namespace

std::optional<UnreadCauses> FindUnreadCandidates(FileSystem& files, const std::string& path,
                                                 const SettingsContent& read) {
    OpenedSource opened = files.OpenForReading(path);
    CheckIo(opened.Error);
    LineReader reader(*opened.File, LineRules::TextEditor);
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
    UnreadCauses causes;
    causes.OtherLineEnds = reader.MetLoneLineFeed();
    causes.CtrlZ = reader.MetCtrlZ();
    for (int number = ReadLines + 1; !reader.AtEnd() && !causes.PastLayoutLine; ++number)
        if (ShowsNamePastLayout(reader.ReadLine())) causes.PastLayoutLine = number;
    opened.File.reset();

    std::vector<std::vector<std::string>> kept(1 + CategoryCount);
    kept[0].push_back(read.FolderLine);
    for (Category category : AllCategories) kept[1 + IndexOf(category)] = read[category];

    bool lost = causes.PastLayoutLine != 0;
    for (int number = 1; number <= static_cast<int>(lines.size()) && !lost; ++number) {
        std::vector<std::string>& keptHere = kept[GroupOfLine(number)];
        for (const std::string& name : NamesShown(number, lines[number - 1])) {
            auto same = std::find(keptHere.begin(), keptHere.end(), name);
            if (same == keptHere.end()) lost = true;
            else keptHere.erase(same);  // each name kept once keeps one name shown
        }
    }
    if (!lost) return std::nullopt;

    causes.OtherEncoding = (!editorLines.empty() && StartsWithByteOrderMark(editorLines[0])) ||
                           (editorLines.size() >= 21 && editorLines[20] == Utf8(FixedTextsInUtf8[WallpaperHeaderInUtf8]));
    // Another encoding changes every header, and other line ends move them.
    if (!causes.OtherEncoding && !causes.OtherLineEnds)
        for (int number = 1; number <= static_cast<int>(lines.size()) && !causes.HeaderLine; ++number)
            if (!SettingsText::HeaderOfLine(number).empty() && !ShowsItsHeader(number, lines[number - 1])) causes.HeaderLine = number;
    return causes;
}
