#pragma once
// The changer's texts: its error box, and what it says of the registry and SYSTEM.INI.

#include "base/UserTexts.h"

#define SHUFFLO_CHANGER_TEXTS(TEXT) \
    /* Shufflo: the error box (changer/ChangeRun.cpp): KIND がﾓｼﾞｭｰﾙ FILE の ADDRESS で発生しました。 */ \
    TEXT(ApplicationErrorCaption, "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ") \
    TEXT(ErrorInModule, "がﾓｼﾞｭｰﾙ ") \
    TEXT(ErrorAtAddress, " の ") \
    TEXT(ErrorOccurred, " で発生しました。") \
    \
    /* Shufflo: the desktop settings it reads and writes (changer/DesktopStore.cpp) */ \
    TEXT(RegistryReadFailed, "'%s' の取得に失敗しました") \
    TEXT(RegistryTypeInvalid, "'%s' のﾃﾞｰﾀ型が不正です") \
    TEXT(RegistryWriteFailed, "'%s' の設定に失敗しました") \
    TEXT(IniWriteFailed, "%s に書き込めません")

SHUFFLO_TEXT_TABLE(ChangerRows, SHUFFLO_CHANGER_TEXTS)
