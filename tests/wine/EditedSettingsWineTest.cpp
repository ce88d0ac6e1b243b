// A settings file a person saved from a text editor, read by the real
// editor: saving it is refused while it holds candidates the reading left
// out, and the file stays as it was, byte for byte.

#include "EditorWineFixture.h"

namespace {

// The same text in UTF-8, as a text editor saving UTF-8 writes it.
std::string InUtf8(const std::string& cp932) {
    int length = MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()), &wide[0], length);
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, &utf8[0], size, nullptr, nullptr);
    return utf8;
}

std::string WithLineFeedsOnly(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

TEST_F(EditorOnWine, AFileEditedInATextEditorIsNeverSavedOver) {
    const std::string saved = FormatSettings(Sounds(), {{{"chime.wav"}, {"gong.wav"}, {}, {"UtilityTest a.bmp"}}});
    const std::string lastSlot = "UtilityTest a.bmp";
    std::string ctrlZ = saved;
    ctrlZ.insert(ctrlZ.find(lastSlot), "\x1A");
    const std::string start = "設定ファイルに、読み込めなかった候補があります。\r【" + Settings() + "】\r";
    const std::string end = "このまま保存すると、それらの候補が消えるため、保存しません。\r"
                            "設定ファイルを Shift-JIS（ANSI）、改行 CR LF で保存し直すか、削除してから、起動し直して下さい。";
    const std::string encoding = "・文字コードが Shift-JIS ではありません（UTF-8 など）。\r";
    const struct {
        const char* why;
        std::string bytes;
        std::string cause;
    } files[] = {
        {"UTF-8", InUtf8(saved), encoding},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + InUtf8(saved), encoding},
        {"LF-only line ends", WithLineFeedsOnly(saved), "・改行が CR LF ではありません（LF だけなど）。\r"},
        {"a Ctrl-Z before the wallpaper", ctrlZ, "・途中に Ctrl-Z (1A) の文字があります。\r"},
    };
    for (const auto& file : files) {
        WriteFileBytes(Settings(), file.bytes);
        RunningProgram program(Program());
        Window window = MainWindow(program);
        ASSERT_TRUE(window.Handle) << file.why;
        EXPECT_TRUE(window.Items("ListBox4").empty()) << "the reading rules left the wallpaper out: " << file.why;
        Click(window["BitBtn1"]);
        HWND box = program.WaitForWindow("#32770");
        ASSERT_TRUE(box) << file.why;
        BoxSeen seen = AnswerBox(box, "OK");
        EXPECT_EQ(seen.Caption, "ｴﾗｰ") << file.why;
        EXPECT_EQ(seen.Text, start + file.cause + end) << file.why;
        EXPECT_TRUE(WaitUntilHidden(box)) << file.why;
        EXPECT_TRUE(IsWindowVisible(window.Handle)) << "the window stays open: " << file.why;
        EXPECT_EQ(ReadFileBytes(Settings()), file.bytes) << "byte for byte: " << file.why;
        PostMessageA(window.Handle, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WaitForExit(), 0u) << file.why;
    }

    // What the editor saved itself it saves again without a word.
    WriteFileBytes(Settings(), saved);
    RunningProgram program(Program());
    Window window = MainWindow(program);
    ASSERT_TRUE(window.Handle);
    Click(window["BitBtn1"]);
    EXPECT_EQ(program.WaitForExit(), 0u) << "saved and ended, no box";
    EXPECT_EQ(ReadFileBytes(Settings()), saved);
}

}  // namespace
