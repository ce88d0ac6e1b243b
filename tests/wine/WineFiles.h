#pragma once
// Files and folders as the Wine tests lay them out.

#include <windows.h>

#include <string>

extern std::string EditorBuild;   // the Utility.exe under test, as a Windows path
extern std::string ChangerBuild;  // the Shufflo.exe under test

// CTest hands over host paths of the builds; Wine shows the host's root as Z:.
std::string WindowsPath(std::string hostPath);

std::string Directory(UINT(WINAPI* get)(LPSTR, UINT));
// The system folder as the system runs screen savers from it: from a 32-bit
// test program on 64-bit Windows, whose own view of it is SysWOW64, by its
// Sysnative alias; else the system folder itself.
std::string RealSystemFolder();
// Writes the file, named first as laid by the tests (NoteLaid).
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Names a file or folder the tests are about to lay, so that the test kit's
// runner removes it after the program even when the test never got to
// (tests/kit/TouchedState.h): it removes only what is named so, and only
// where nothing of that name was there before. Outside the kit, nothing.
void NoteLaid(const std::wstring& path);
void NoteLaid(const std::string& path);
// The file's bytes; "<none>" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
