/*
 * Reads and writes INI values by parsing the whole text of a file in the fake file system on each
 * call, with nothing cached between calls. LinesOf cuts the text into lines, and Find locates the
 * section and key in them. GetString copies the value found, or else the fallback, into the
 * caller's buffer. WriteString changes the lines and writes the whole file back.
 */
#include "platform/fake/FakeProfileFile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/fake/FakeNames.h"

namespace {

std::string Trim(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A line break at the end of the text adds no empty last line, so writing the lines back does not
// make the file grow.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// "[name]" (blanks around allowed) gives the section's name.
std::optional<std::string> SectionName(const std::string& line) {
    std::string trimmed = Trim(line);
    if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
    std::size_t close = trimmed.find(']');
    if (close == std::string::npos) return std::nullopt;
    return Trim(std::string_view(trimmed).substr(1, close - 1));
}

struct KeyLine {
    std::string Key, Value;
};

// Splits at the first equals sign, so a=b=c gives key a and value b=c.
std::optional<KeyLine> KeyLineOf(const std::string& line) {
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return KeyLine{Trim(std::string_view(line).substr(0, equals)), Trim(std::string_view(line).substr(equals + 1))};
}

// The line index of key in section, and the index after the section's last line.
struct Place {
    std::optional<std::size_t> Section, Key;
    std::size_t SectionEnd = 0;
};

// Only the first section of that name is searched, and the first of several equal keys wins.
Place Find(const std::vector<std::string>& lines, const std::string& section, const std::string& key) {
    Place place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionName(lines[i])) {
            if (inSection) break;
            inSection = UpperAscii(*name) == UpperAscii(section);
            if (inSection) place.Section = i;
            place.SectionEnd = i + 1;
            continue;
        }
        if (!inSection) continue;
        // Blank lines do not move the end: with [A], x=1, a blank line and [B], SectionEnd is 2,
        // so a new key goes in right after x=1.
        if (!Trim(lines[i]).empty()) place.SectionEnd = i + 1;
        auto entry = KeyLineOf(lines[i]);
        if (entry && !place.Key && UpperAscii(entry->Key) == UpperAscii(key)) place.Key = i;
    }
    return place;
}

}  // namespace

std::uint32_t FakeProfileFile::GetString(const std::string& section, const std::string& key,
                                         const std::string& fallback, char* buffer, std::uint32_t size,
                                         const std::string& file) {
    // Without this, size - 1 below would wrap around.
    if (size == 0) return 0;
    std::string value = Trim(fallback);
    if (std::optional<std::string> text = files_.Content(file)) {
        std::vector<std::string> lines = LinesOf(*text);
        Place place = Find(lines, section, key);
        if (place.Key) {
            value = KeyLineOf(lines[*place.Key])->Value;
            // A value in matching quotes is given without them.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
        }
    }
    // size includes the NUL: "abcdef" with size 4 gives "abc" and returns 3.
    std::uint32_t count = std::min<std::uint32_t>(static_cast<std::uint32_t>(value.size()), size - 1);
    std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return count;
}

bool FakeProfileFile::WriteString(const std::string& section, const std::string& key, const std::string& value,
                                  const std::string& file) {
    if (failNextWrite_) {
        failNextWrite_ = false;
        return false;
    }
    // Read before CreateForWriting empties the file. A missing file counts as empty and is then
    // created.
    std::vector<std::string> lines = LinesOf(files_.Content(file).value_or(""));
    Place place = Find(lines, section, key);
    std::string entry = key + "=" + value;
    if (place.Key) {
        lines[*place.Key] = entry;
    } else if (place.Section) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.SectionEnd), entry);
    } else {
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    OpenedSink created = files_.CreateForWriting(file);
    // Error is tested first because File is null when opening fails. There is no Flush, so a power
    // cut afterwards loses the file's content.
    return !created.Error && !created.File->Write(text) && !created.File->Close();
}
