#include "base/IoError.h"

#include "base/NumberText.h"

std::string IoErrorMessage(int code) {
    switch (code) {
    case 2: return "ﾌｧｲﾙが見つかりません";
    case 3: return "不正なﾌｧｲﾙ名です";
    case 4: return "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます";
    case 5: return "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
    case ErrorReadBeyondEnd: return "ﾌｧｲﾙの末尾以降を読み込みました";
    case ErrorDiskFull: return "ﾃﾞｨｽｸがいっぱいです";
    case 106: return "入力値が数値ではありません";
    }
    return "I/O ｴﾗｰ (" + DecimalText(code) + ")";
}

std::string MissingDllMessage(const char* dll) { return std::string("Windows の部品 ") + dll + " を読み込めません"; }
