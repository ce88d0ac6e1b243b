#include "common/UnreadCandidates.h"

#include <string_view>
#include <vector>

#include "common/SettingsTexts.h"

namespace {

constexpr int ReadLines = 26;  // no reader reads beyond line 26
constexpr int WallpaperHeaderLine = 21;

// The wallpaper header as a text editor saving UTF-8 writes it.
constexpr char8_t WallpaperHeaderUtf8[] = u8"【 壁紙を指定(Max:5) 】";

std::string_view Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

bool StartsWithByteOrderMark(std::string_view line) {
    for (std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (line.substr(0, mark.size()) == mark) return true;
    return false;
}

// Lines 1 to 26 by the text editor's rules, as the settings reading would
// take them: a category's slots are read while the data lasts.
SettingsContent ReadAsTextEditorShows(const std::vector<std::string>& lines) {
    SettingsContent content;
    auto line = [&](int number) { return number <= static_cast<int>(lines.size()) ? lines[number - 1] : ""; };
    content.FolderLine = line(2);
    int header = 3;
    for (Category category : AllCategories) {
        for (int slot = 1; slot <= MaxEntries; ++slot) {
            int number = header + slot;
            if (number > static_cast<int>(lines.size())) return content;
            if (!IsEmptySlot(lines[number - 1])) content.Candidates[IndexOf(category)].push_back(lines[number - 1]);
        }
        header += MaxEntries + 1;
    }
    return content;
}

}  // namespace

std::optional<UnreadCauses> FindUnreadCandidates(FileSystem& files, const std::string& path,
                                                 const SettingsContent& read) {
    std::unique_ptr<ByteSource> file = files.OpenForReading(path);
    LineReader reader(*file, LineRules::TextEditor);
    std::vector<std::string> lines;
    while (lines.size() < ReadLines && !reader.AtEnd()) lines.push_back(reader.ReadLine());
    file.reset();

    if (ReadAsTextEditorShows(lines) == read) return std::nullopt;
    UnreadCauses causes;
    const std::string wallpaperHeader =
        lines.size() >= WallpaperHeaderLine ? lines[WallpaperHeaderLine - 1] : std::string();
    causes.OtherEncoding = (!lines.empty() && StartsWithByteOrderMark(lines[0])) ||
                           wallpaperHeader == Utf8(WallpaperHeaderUtf8);
    causes.OtherLineEnds = reader.MetLoneLineFeed();
    causes.CtrlZ = reader.MetCtrlZ();
    // Another encoding changes every header, and other line ends move them.
    causes.WallpaperHeader = lines.size() >= WallpaperHeaderLine && !causes.OtherEncoding && !causes.OtherLineEnds &&
                             wallpaperHeader != SettingsText::SectionHeader(Category::Wallpaper);
    return causes;
}
