#include "support/SettingsExample.h"

#include <utility>

namespace settings_example {

Lines CompleteLines() {
    return {
        "【 ＷＡＶＥファイルのフォルダを指定 】",
        "D:\\SOUNDS\\",
        "【 起動時に再生するサウンドを指定(Max:5) 】",
        "chime.wav", "fanfare.wav", "Not use", "Not use", "Not use",
        "【 終了時に再生するサウンドを指定(Max:5) 】",
        "gong.wav", "Not use", "Not use", "Not use", "Not use",
        "【 スクリーンセーバーを指定(Max:5) 】",
        "Not use", "Not use", "Not use", "Not use", "Not use",
        "【 壁紙を指定(Max:5) 】",
        "夕焼け.bmp", "forest.bmp", "lake.bmp", "stones.bmp", "clouds.bmp",
        "",
        "(注意)",
        "・５件未満の時は使用しないエリアにキーワード\"Not use\"を指定。",
        "・変更したくない項目は全て\"Not use\"を指定すると変更されません。",
        "・指定文字列の後ろにスペースを付けないで下さい。",
        "・行は絶対にずらさないで下さい。",
        "[EOF]",
    };
}

// u8 literals stay UTF-8 whatever the execution character set.
Lines CompleteLinesInUtf8() {
    Lines lines = CompleteLines();
    const std::pair<int, const char*> notAscii[] = {
        {1, u8"【 ＷＡＶＥファイルのフォルダを指定 】"},
        {3, u8"【 起動時に再生するサウンドを指定(Max:5) 】"},
        {9, u8"【 終了時に再生するサウンドを指定(Max:5) 】"},
        {15, u8"【 スクリーンセーバーを指定(Max:5) 】"},
        {21, u8"【 壁紙を指定(Max:5) 】"},
        {22, u8"夕焼け.bmp"},
        {28, u8"(注意)"},
        {29, u8"・５件未満の時は使用しないエリアにキーワード\"Not use\"を指定。"},
        {30, u8"・変更したくない項目は全て\"Not use\"を指定すると変更されません。"},
        {31, u8"・指定文字列の後ろにスペースを付けないで下さい。"},
        {32, u8"・行は絶対にずらさないで下さい。"},
    };
    for (const auto& line : notAscii) lines.at(line.first - 1) = line.second;
    return lines;
}

std::string Join(const Lines& lines, const std::string& lineEnd) {
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    return text;
}

Lines FirstLines(std::size_t count) {
    Lines lines = CompleteLines();
    lines.resize(count);
    return lines;
}

Lines WithLine(int number, std::string text, Lines lines) {
    lines.at(number - 1) = std::move(text);
    return lines;
}

SelectionLists CompleteContent() {
    SelectionLists content;
    content.SoundFolder = "D:\\SOUNDS\\";
    content.Names = {{
        {"chime.wav", "fanfare.wav"},
        {"gong.wav"},
        {},
        {"夕焼け.bmp", "forest.bmp", "lake.bmp", "stones.bmp", "clouds.bmp"},
    }};
    return content;
}

}  // namespace settings_example
