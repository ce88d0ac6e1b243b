#pragma once
// Path names as byte strings in code page 932: the parts of a path, split
// only at real "\", ":" (and ".") characters, never at a trail byte.

#include <string>
#include <string_view>

// True when the last character is "\", not the trail byte of a double-byte character.
bool EndsWithSeparator(std::string_view path);

// True when name is a file name alone, with no "\", "/" or ":" to lead it
// elsewhere (a trail byte 5C is no "\"): a candidate must be one.
bool IsBareFileName(std::string_view name);

// The path up to and including its last "\" or ":"; empty when it has neither.
std::string ExtractFilePath(std::string_view path);

// The part of the path after its last "\" or ":".
std::string ExtractFileName(std::string_view path);

// Everything before the last "\" or ":" (never a trail byte). A ":" stays
// with the folder part; a "\" stays only when it is the first byte or
// follows a ":" or "\" (a root), and is dropped otherwise. Empty when the
// path has no separator. "D:\WINDOWS\A.SCR" gives "D:\WINDOWS", "D:\A.SCR" gives "D:\".
std::string FolderPart(std::string_view path);

// The path with its extension (from the last "." of the file name) replaced
// by extension, or extension added when the name has none.
std::string ChangeFileExt(std::string_view path, std::string_view extension);
