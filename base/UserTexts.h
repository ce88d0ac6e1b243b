#pragma once
// The fixed texts the programs show (code page 932 at run time), each table
// beside the code that shows it: here what both programs show (I/O errors,
// the code page box, a program folder the code page cannot represent); the
// settings file's messages in common/SettingsTexts.h, the window layer's in
// ui/UiTexts.h, the changer's in changer/ChangerTexts.h, the editor's in
// editor/EditorTexts.h. Each text is UserText::Name, and UserText::NameUtf16
// for a box that must read right whatever the code page. FormatText fills
// "%s"; "\r" breaks a message box line. No platform headers: the tests and the
// release checks compile them too.

namespace UserText {
struct Row { const char *Name, *Text; };
}  // namespace UserText

// A table's texts in UserText, and its rows (each name and text) for the checks.
#define SHUFFLO_TEXT_CONSTANT(name, text) inline constexpr char name[] = text;
#define SHUFFLO_TEXT_UTF16(name, text) inline constexpr char16_t name##Utf16[] = u"" text;
#define SHUFFLO_TEXT_ROW(name, text) Row{#name, name},
#define SHUFFLO_TEXT_TABLE(rows, LIST)                          \
    namespace UserText {                                        \
    LIST(SHUFFLO_TEXT_CONSTANT)                                 \
    LIST(SHUFFLO_TEXT_UTF16)                                    \
    inline constexpr Row rows[] = {LIST(SHUFFLO_TEXT_ROW)};     \
    }

#define SHUFFLO_SHARED_TEXTS(TEXT) \
    /* Input/output errors, by code (base/IoError.cpp); both programs */ \
    TEXT(FileNotFound, "ﾌｧｲﾙが見つかりません") \
    TEXT(InvalidFileName, "不正なﾌｧｲﾙ名です") \
    TEXT(TooManyOpenFiles, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます") \
    TEXT(FileAccessDenied, "ﾌｧｲﾙへのｱｸｾｽが拒否されました") \
    TEXT(ReadBeyondEnd, "ﾌｧｲﾙの末尾以降を読み込みました") \
    TEXT(DiskFull, "ﾃﾞｨｽｸがいっぱいです") \
    TEXT(InvalidNumber, "入力値が数値ではありません") \
    TEXT(IoErrorCode, "I/O ｴﾗｰ (%s)") \
    TEXT(MissingDll, "Windows の部品 %s を読み込めません") \
    \
    /* A program folder name the code page cannot represent (base/AnsiName.cpp); both programs */ \
    TEXT(Reason, "理由：") \
    TEXT(ProgramFolderUnknown, "プログラムのフォルダの名前を、Windows から確かめられませんでした。") \
    TEXT(ProgramFolderUnrepresentable, "プログラムのフォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があります。") \
    TEXT(MoveToAsciiFolder, "Utility.exe と Shufflo.exe を、名前が英数字だけの、自分だけが書き込めるフォルダ" \
                            "（Readme.txt の「インストール」）に移して下さい") \
    TEXT(MoveToRepresentableFolder, "Utility.exe と Shufflo.exe を、名前にその文字がなく、自分だけが書き込めるフォルダ" \
                              "（Readme.txt の「インストール」）に移して下さい") \
    \
    /* A code page other than 932, shown in UTF-16 before anything is read (base/CodePage.cpp); both programs */ \
    TEXT(CodePageNot932, "文字コードが 932（Shift-JIS）ではなく %s のため、何も変えずに終了します。") \
    TEXT(CodePageHowTo, "「地域」の「システム ロケールの変更」で「日本語 (日本)」を選び、" \
                        "UTF-8 のベータの項目をオフにして、再起動して下さい。") \
    TEXT(CodePageInEnglish, "Set system locale to Japanese, UTF-8 beta off: code page %s is not 932.") \
    TEXT(OutOfMemory, "ﾒﾓﾘが足りません")

SHUFFLO_TEXT_TABLE(SharedRows, SHUFFLO_SHARED_TEXTS)
