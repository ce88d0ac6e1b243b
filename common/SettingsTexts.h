#pragma once
// The fixed lines of the settings file, as code page 932 bytes.

#include <array>
#include <string_view>

#include "base/Category.h"
#include "base/UserTexts.h"

namespace SettingsText {

// Line 1.
extern const std::string_view FolderHeader;

// Lines 3, 9, 15 and 21: the header before each category's five slot lines.
std::string_view SectionHeader(Category category);

// Empty for lines other than 1, 3, 9, 15 and 21.
std::string_view HeaderOfLine(int number);

// A slot line beginning with these seven bytes is empty.
extern const std::string_view NotUse;

// Lines 27 to 33: notes for a person reading the file.
extern const std::array<std::string_view, 7> Notes;

// The header of that line as a text editor saving UTF-8 writes it; empty as HeaderOfLine.
std::string_view HeaderOfLineInUtf8(int number);

// A header or a note, in code page 932 or in UTF-8: a line a save rewrites, never a name.
bool IsFixedText(std::string_view text);

}  // namespace SettingsText

// What both programs say of the settings file's place.
#define SHUFFLO_SETTINGS_FILE_TEXTS(TEXT) \
    TEXT(SettingsIsAFolder, "設定ファイルの場所に、同じ名前のフォルダがあります。") \
    TEXT(MoveTheFolderAway, "そのフォルダを別の場所に移すか、名前を変えて下さい") \
    TEXT(SettingsPathTooLong, "設定ファイルのパスが長すぎるため、読み込めません。") \
    TEXT(MoveToShortFolder, "Utility.exe と Shufflo.exe を、パスが短く、自分だけが書き込めるフォルダ" \
                            "（Readme.txt の「インストール」）に移して、登録し直して下さい")

SHUFFLO_TEXT_TABLE(SettingsFileRows, SHUFFLO_SETTINGS_FILE_TEXTS)
