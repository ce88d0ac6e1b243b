#include "ui/Dialogs.h"

const char OkText[] = "OK";
const char CancelText[] = "ｷｬﾝｾﾙ";

const char* DialogCaption(DialogKind kind) {
    switch (kind) {
    case DialogKind::Warning: return "警告";
    case DialogKind::Error: return "ｴﾗｰ";
    case DialogKind::Information: return "情報";
    }
    return "";
}

std::string ExceptionBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}
