#pragma once
// The editor's texts: its titles, and what its commands, its load and its save say.

#include "base/UserTexts.h"

#define SHUFFLO_EDITOR_TEXTS(TEXT) \
    /* Utility: its titles (editor/Main.cpp, editor/Disp.cpp) */ \
    TEXT(ApplicationTitle, "ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択") \
    TEXT(MainWindowTitle, "サウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択  Ver ") \
    TEXT(PreviewTitle, "壁紙の表示") \
    TEXT(PictureSizeTitle, "画像サイズ [") \
    \
    /* Utility: play, show, remove and add (editor/Main.cpp) */ \
    TEXT(FileBelow, "下記のファイルを") \
    TEXT(CouldNotPlay, "再生できませんでした") \
    TEXT(CouldNotOpen, "開けませんでした") \
    TEXT(FileBelowNotFound, "下記のファイルが見つかりません。") \
    TEXT(FileBelowPathTooLong, "下記のファイルは、パスが長すぎるため、Windows から使えません。") \
    TEXT(MoveToShorterPath, "パスが短いフォルダに移してから、選び直して下さい。") \
    TEXT(RemoveQuestion, "を除外しても良いですか？") \
    TEXT(ChosenNameUnrepresentable, "選んだファイルの名前に、Windows の文字コード（Shift-JIS）で表せない文字があるため、追加できません。") \
    TEXT(RenameAndChooseAgain, "ファイル（またはフォルダ）の名前を変えてから、選び直して下さい。") \
    TEXT(ChosenNameNotUse, "選んだファイルの名前が \"Not use\" で始まるため、追加できません。") \
    TEXT(NotUseNameVanishes, "\"Not use\" で始まる名前は、設定ファイルでは使わない欄の印になり、次に起動したときに消えてしまいます。\r" \
                             "ファイルの名前を変えてから、選び直して下さい。") \
    TEXT(KeepTheFolder, "フォルダを変更しないで下さい。") \
    TEXT(ScreenSaverOnlyFor32Bit, "選んだスクリーンセーバーは、32 ビットのプログラムにだけ見えるフォルダ（SysWOW64）にあり、" \
                                  "64 ビット版の Windows では動かないため、追加できません。") \
    TEXT(ChooseWith64BitEditor, "64 ビット版 Windows 用の Utility.exe（win64 の zip）で、選び直して下さい。") \
    \
    /* Utility: why the shell could not play or open a file (editor/Main.cpp) */ \
    TEXT(SoundNotPlayable, "サウンドとして再生できない形式か、音を鳴らす装置が使えません") \
    TEXT(BadProgramFormat, "ﾌﾟﾛｸﾞﾗﾑの形式が正しくありません") \
    TEXT(FileInUse, "ほかのﾌﾟﾛｸﾞﾗﾑが使用中です") \
    TEXT(NoProgramForFile, "このﾌｧｲﾙを開くﾌﾟﾛｸﾞﾗﾑが登録されていません") \
    TEXT(ProgramTalkFailed, "ﾌﾟﾛｸﾞﾗﾑとのやり取りに失敗しました") \
    TEXT(DllNotFound, "必要な DLL が見つかりません") \
    TEXT(ShellErrorCode, "ShellExecute ｴﾗｰ (%s)") \
    \
    /* Utility: a settings file it will not load or save over (editor/SettingsFile.cpp, Main.cpp; common/SettingsReader.cpp) */ \
    TEXT(CandidatesUnread, "設定ファイルに、読み込めなかった候補があります。") \
    TEXT(UnreadOtherEncoding, "・文字コードが Shift-JIS ではありません（UTF-8 など）。\r") \
    TEXT(UnreadOtherLineEnds, "・改行が CR LF ではありません（LF だけなど）。\r") \
    TEXT(UnreadCtrlZ, "・途中に Ctrl-Z (1A) の文字があります。\r") \
    TEXT(UnreadHeader, "行目が見出し「") \
    TEXT(UnreadHeaderEnd, "」と違います。\r") \
    TEXT(UnreadPastLayout, "行目に、保存すると消える文字があります（候補は26行目まで）。\r") \
    TEXT(UnreadAfterNotUse, "行目の \"Not use\" の後ろに、保存すると消える文字があります。\r") \
    TEXT(UnreadNotSaved, "このまま保存すると、それらの候補が消えるため、保存しません。\r" \
                         "設定ファイルを Shift-JIS（ANSI）、改行 CR LF で保存し直すか、削除してから、起動し直して下さい。") \
    TEXT(SettingsUnread, "設定ファイルを読み込めなかったため、保存できません。") \
    TEXT(SettingsUndated, "設定ファイルの更新日時が 1980 年から 2107 年の間にないため、読み込めません。") \
    TEXT(ResaveOrDeleteSettings, "メモ帳などで開いて上書き保存するか、削除してから、起動し直して下さい。") \
    TEXT(SettingsChangedSinceLoad, "設定ファイルが、読み込んだ後に、ほかのプログラムで変更されました。") \
    TEXT(SaveOverChange, "保存すると、その変更は失われます。保存しても良いですか？") \
    TEXT(SettingsMadeSinceStart, "設定ファイルが、起動した後に、ほかのプログラムで作られました。") \
    TEXT(SaveOverMadeFile, "保存すると、そのファイルの内容は失われます。保存しても良いですか？") \
    TEXT(SettingsDeletedSinceLoad, "設定ファイルが、読み込んだ後に、ほかのプログラムで削除されました。") \
    TEXT(SaveMakesItAgain, "保存すると、設定ファイルが作り直されます。保存しても良いですか？") \
    TEXT(RemoveCauseAndRestart, "原因を取り除いてから、起動し直して下さい。") \
    TEXT(WorkingNameTaken, "作業用のファイルと同じ名前のものが、すでにあるため、保存できません。") \
    TEXT(MoveItAndSaveAgain, "それを別のフォルダに移すか、名前を変えてから、保存し直して下さい。") \
    \
    /* Utility: the start-up shortcut (editor/Main.cpp) */ \
    TEXT(StartupRegistered, "自動起動の登録完了") \
    TEXT(StartupRemoved, "自動起動の解除完了") \
    TEXT(OleErrorCode, "OLE ｴﾗｰ %s") \
    TEXT(InterfaceNotSupported, "Interface はｻﾎﾟｰﾄされていません") \
    TEXT(NoStartupFolder, "ｽﾀｰﾄｱｯﾌﾟ ﾌｫﾙﾀﾞが見つかりません") \
    TEXT(StartupFolderUnknown, "スタートアップ フォルダの名前を、Windows から確かめられなかったため、") \
    TEXT(StartupFolderUnrepresentable, "スタートアップ フォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があるため、") \
    TEXT(CannotRegisterStartup, "自動起動を登録できません") \
    TEXT(CannotRemoveStartup, "自動起動を解除できません") \
    TEXT(OpenStartupFolder, "エクスプローラーでスタートアップ フォルダを開き、") \
    TEXT(MakeShortcutByHand, "Shufflo.exe へのショートカットを手で作って下さい") \
    TEXT(DeleteShortcutByHand, "「Windows動作変更」を手で削除して下さい") \
    TEXT(ShortcutNotMade, "ｼｮｰﾄｶｯﾄを作成できませんでした") \
    TEXT(ShortcutMisdirected, "作ったショートカットが Shufflo.exe を指していないため、") \
    TEXT(ShortcutTarget, "指している先：") \
    TEXT(ChangerMissing, "Shufflo.exe が Utility.exe と同じフォルダにないため、") \
    TEXT(UnpackBothPrograms, "zip の中身を一つのフォルダに展開し、そこの Utility.exe から登録し直して下さい") \
    TEXT(ShortcutNotDeleted, "ｼｮｰﾄｶｯﾄを削除できませんでした")

SHUFFLO_TEXT_TABLE(EditorRows, SHUFFLO_EDITOR_TEXTS)
