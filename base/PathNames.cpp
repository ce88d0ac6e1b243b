#include "base/PathNames.h"

#include "base/Cp932.h"

bool IsBareFileName(std::string_view name) { return LastDelimiter(name, "\\/:") == std::string_view::npos; }

bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && LastDelimiter(path, "\\") == path.size() - 1;
}

std::string ExtractFilePath(std::string_view path) {
    std::size_t last = LastDelimiter(path, "\\:");
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::string ExtractFileName(std::string_view path) {
    std::size_t last = LastDelimiter(path, "\\:");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string FolderPart(std::string_view path) {
    std::size_t separator = LastDelimiter(path, "\\:");
    if (separator == std::string_view::npos) return "";
    bool keep = path[separator] == ':' || separator == 0 ||
                ((path[separator - 1] == ':' || path[separator - 1] == '\\') && !IsTrailByteAt(path, separator - 1));
    return std::string(path.substr(0, keep ? separator + 1 : separator));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    std::size_t last = LastDelimiter(path, ".\\:");
    std::size_t end = last != std::string_view::npos && path[last] == '.' ? last : path.size();
    return std::string(path.substr(0, end)).append(extension);
}
