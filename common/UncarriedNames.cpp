#include "common/UncarriedNames.h"

std::string UncarriedProgramFolderText(const std::string& shownFolder) {
    return "プログラムのフォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があります。\r【" + shownFolder +
           "】\rUtility.exe と Shufflo.exe を、名前にその文字のないフォルダ（例：C:\\Shufflo）に移して下さい";
}
