#include "common/UncarriedNames.h"

#include "base/IoError.h"
#include "base/PathNames.h"

std::string UnknownNameReason(const AnsiName& name) {
    return name.Unknown && name.Error != 0 ? "理由：" + IoErrorMessage(name.Error) + "\r" : "";
}

std::string UntrustedProgramFolderText(const AnsiName& programPath) {
    const std::string folder = ExtractFilePath(programPath.Text);
    if (programPath.Unknown)
        return "プログラムのフォルダの名前を、Windows から確かめられませんでした。\r【" + folder + "】\r" +
               UnknownNameReason(programPath) + "Utility.exe と Shufflo.exe を、名前が英数字だけのフォルダ（例：C:\\Shufflo）に移して下さい";
    return "プログラムのフォルダの名前に、Windows の文字コード（Shift-JIS）で表せない文字があります。\r【" + folder +
           "】\rUtility.exe と Shufflo.exe を、名前にその文字のないフォルダ（例：C:\\Shufflo）に移して下さい";
}
