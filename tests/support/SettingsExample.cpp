#include "support/SettingsExample.h"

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

SettingsContent CompleteContent() {
    SettingsContent content;
    content.FolderLine = "D:\\SOUNDS\\";
    content.Candidates = {{
        {"chime.wav", "fanfare.wav"},
        {"gong.wav"},
        {},
        {"夕焼け.bmp", "forest.bmp", "lake.bmp", "stones.bmp", "clouds.bmp"},
    }};
    return content;
}

}  // namespace settings_example
