#include "common/SettingsTexts.h"

namespace SettingsText {

const std::string_view FolderHeader = "【 ＷＡＶＥファイルのフォルダを指定 】";

std::string_view SectionHeader(Category category) {
    static const std::array<std::string_view, CategoryCount> headers = {
        "【 起動時に再生するサウンドを指定(Max:5) 】",
        "【 終了時に再生するサウンドを指定(Max:5) 】",
        "【 スクリーンセーバーを指定(Max:5) 】",
        "【 壁紙を指定(Max:5) 】",
    };
    return headers[IndexOf(category)];
}

std::string_view HeaderOfLine(int number) {
    if (number == 1) return FolderHeader;
    for (Category category : AllCategories)
        if (number == 3 + IndexOf(category) * (MaxEntries + 1)) return SectionHeader(category);
    return {};
}

const std::string_view NotUse = "Not use";

const std::array<std::string_view, 7> Notes = {
    "",
    "(注意)",
    "・５件未満の時は使用しないエリアにキーワード\"Not use\"を指定。",
    "・変更したくない項目は全て\"Not use\"を指定すると変更されません。",
    "・指定文字列の後ろにスペースを付けないで下さい。",
    "・行は絶対にずらさないで下さい。",
    "[EOF]",
};

}  // namespace SettingsText
