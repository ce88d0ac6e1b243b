#include "editor/SystemErrors.h"

#include "base/IoError.h"
#include "base/NumberText.h"

std::string PlayFailureReason(const ShellResult& result) {
    if (result.MissingDll) return MissingDllMessage(result.MissingDll);
    // The call tells no more than that it failed.
    return "サウンドとして再生できない形式か、音を鳴らす装置が使えません";
}

std::string OpenFailureReason(const ShellResult& result) {
    if (result.MissingDll) return MissingDllMessage(result.MissingDll);
    switch (result.Code) {
    case 0: case 8: return "ﾒﾓﾘが足りません";
    case 2: case 3: case 5: return IoErrorMessage(result.Code);
    case 11: return "ﾌﾟﾛｸﾞﾗﾑの形式が正しくありません";
    case 26: return "ほかのﾌﾟﾛｸﾞﾗﾑが使用中です";
    case 27: case 31: return "このﾌｧｲﾙを開くﾌﾟﾛｸﾞﾗﾑが登録されていません";
    case 28: case 29: case 30: return "ﾌﾟﾛｸﾞﾗﾑとのやり取りに失敗しました";
    case 32: return "必要な DLL が見つかりません";
    }
    return "ShellExecute ｴﾗｰ (" + DecimalText(result.Code) + ")";
}
