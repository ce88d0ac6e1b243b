#include "common/UnreadCandidates.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "common/SettingsTexts.h"

namespace {

constexpr int ReadLines = 26;  // no reader reads beyond line 26
constexpr int FolderLine = 2;

constexpr std::string_view ByteOrderMarks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};

std::string_view WithoutByteOrderMark(std::string_view line) {
    for (std::string_view mark : ByteOrderMarks)
        if (line.substr(0, mark.size()) == mark) return line.substr(mark.size());
    return line;
}

// A settings line (ended by CR LF or CR) split at each lone LF, as an editor shows it.
using ShownLine = std::vector<std::string>;

bool IsName(std::string_view text) {
    return !text.empty() && !IsEmptySlot(text) && !SettingsText::IsFixedText(text);
}

// "Not use s2.wav", written by hand to set a name aside: a save writes "Not use" alone.
bool HasTextAfterNotUse(std::string_view text) {
    return IsEmptySlot(text) && text.find_first_not_of(" \t", SettingsText::NotUse.size()) != std::string_view::npos;
}

// 0 for lines 1 and 2 (the folder), else 1 + the category.
int GroupOfLine(int number) { return number <= FolderLine ? 0 : 1 + (number - 3) / (MaxEntries + 1); }

bool ShowsItsHeader(int number, const ShownLine& shown) {
    const std::string_view header = SettingsText::HeaderOfLine(number);
    const std::string_view inUtf8 = SettingsText::HeaderOfLineInUtf8(number);
    std::size_t size = 0;
    for (const std::string& part : shown) size += part.size();
    // Never joins a long line: no header is that long, with a byte-order mark before it.
    if (size > std::max(header.size(), inUtf8.size()) + ByteOrderMarks[0].size()) return false;
    std::string joined;
    for (const std::string& part : shown) joined += part;
    const std::string_view text = number == 1 ? WithoutByteOrderMark(joined) : std::string_view(joined);
    return text == header || text == inUtf8;
}

// A save writes only notes past line 26. Ctrl-Z is no name: the rules stop there.
bool ShowsNamePastLayout(std::string line) {
    line.erase(std::remove(line.begin(), line.end(), '\x1A'), line.end());
    return IsName(line);
}

// The names the reading kept, each to be matched by one name the file shows.
class KeptNames {
public:
    explicit KeptNames(const SelectionLists& read) {
        unmatched_[0].push_back(read.SoundFolder);
        for (Category category : AllCategories)
            for (const std::string& name : read[category]) unmatched_[1 + IndexOf(category)].push_back(name);
    }
    // False when no name kept in the line's group is left to match it.
    bool Match(int number, std::string_view name) {
        std::vector<std::string_view>& names = unmatched_[GroupOfLine(number)];
        auto same = std::find(names.begin(), names.end(), name);
        if (same == names.end()) return false;
        names.erase(same);  // each name kept once keeps one name shown
        return true;
    }

private:
    std::array<std::vector<std::string_view>, 1 + CategoryCount> unmatched_;  // views into the read content
};

}  // namespace

std::optional<UnreadCauses> FindUnreadCandidates(std::string_view bytes, const SelectionLists& read) {
    MemorySource source(bytes);
    LineReader reader(source, LineRules::TextEditor);
    KeptNames kept(read);
    UnreadCauses causes;
    bool lost = false;
    int editorLine = 0;  // as a text editor numbers the lines
    int otherHeader = 0;
    // One settings line at a time: a line of any length is held once.
    for (int number = 1; number <= ReadLines && !reader.AtEnd(); ++number) {
        ShownLine shown;
        do {
            shown.push_back(reader.ReadLine());
            ++editorLine;
            const std::string& part = shown.back();
            if ((editorLine == 1 && WithoutByteOrderMark(part).size() != part.size()) ||
                (editorLine == 21 && part == SettingsText::HeaderOfLineInUtf8(21)))
                causes.OtherEncoding = true;
        } while (reader.LastEndedInLoneLineFeed() && !reader.AtEnd());

        // Other text on a header line is lost too, but no name unless it is one.
        const bool header = !SettingsText::HeaderOfLine(number).empty();
        if (header && ShowsItsHeader(number, shown)) continue;
        if (header && !otherHeader) otherHeader = number;
        for (const std::string& part : shown) {
            if (IsName(part) && !kept.Match(number, part)) lost = true;
            // The folder line is kept whole, whatever it holds.
            if (number != FolderLine && HasTextAfterNotUse(part) && !causes.NotUseLine) causes.NotUseLine = number;
        }
    }
    causes.OtherLineEnds = reader.MetLoneLineFeed();
    causes.CtrlZ = reader.MetCtrlZ();
    for (int number = ReadLines + 1; !reader.AtEnd() && !causes.PastLayoutLine; ++number)
        if (ShowsNamePastLayout(reader.ReadLine())) causes.PastLayoutLine = number;

    if (!lost && !causes.PastLayoutLine && !causes.NotUseLine) return std::nullopt;
    // Another encoding changes every header, and other line ends move them.
    if (!causes.OtherEncoding && !causes.OtherLineEnds) causes.HeaderLine = otherHeader;
    return causes;
}

bool LooksLikeUtf16(std::string_view bytes) {
    if (bytes.substr(0, 2) == ByteOrderMarks[1] || bytes.substr(0, 2) == ByteOrderMarks[2]) return true;
    using namespace std::string_view_literals;
    const std::string_view start = bytes.substr(0, 4096);
    return start.find("\r\0\n\0"sv) != std::string_view::npos || start.find("\0\r\0\n"sv) != std::string_view::npos;
}
