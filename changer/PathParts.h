#pragma once
// Path rules of the changer, byte strings in code page 932.

#include <string>
#include <string_view>

// Everything before the last "\" or ":" (never a trail byte). A ":" stays
// with the folder part; a "\" stays only when it is the first byte or
// follows a ":" or "\" (a root), and is dropped otherwise. Empty when the
// path has no separator. "D:\WINDOWS\A.SCR" gives "D:\WINDOWS", "D:\A.SCR" gives "D:\".
std::string FolderPart(std::string_view path);

// The path with its extension (from the last "." of the file name) replaced
// by extension, or extension added when the name has none.
std::string ChangeFileExt(std::string_view path, std::string_view extension);
