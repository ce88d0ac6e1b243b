#pragma once
// The window layer's own texts: dialog captions, button texts, the pictures' boxes.

#include "base/UserTexts.h"

#define SHUFFLO_UI_TEXTS(TEXT) \
    TEXT(PictureSizeBy, "×") \
    \
    /* Utility: message boxes and pictures (ui/TApplication.cpp, ui/StdCtrls.h, ui/win32/FileDialogs.cpp) */ \
    TEXT(WarningCaption, "警告") \
    TEXT(ErrorCaption, "ｴﾗｰ") \
    TEXT(InformationCaption, "情報") \
    TEXT(OkButton, "OK") \
    TEXT(CancelButton, "ｷｬﾝｾﾙ") \
    TEXT(InvalidBitmap, "ﾋﾞｯﾄﾏｯﾌﾟ ｲﾒｰｼﾞが不正です") \
    TEXT(PictureTooLarge, "この画像（%s）は大きすぎるため、ここでは表示できません。") \
    TEXT(WallpaperUsedAsItIs, "壁紙には、そのまま使われます") \
    TEXT(FileDialogFailed, "ファイルを選ぶ画面を開けませんでした (%s)") \
    TEXT(FileDialogErrorCode, "ｺｰﾄﾞ %s")

SHUFFLO_TEXT_TABLE(UiRows, SHUFFLO_UI_TEXTS)
