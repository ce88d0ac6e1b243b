#include "ui/TApplication.h"

#include "ui/TForm.h"
#include "ui/UiTexts.h"

namespace {
TApplication* current = nullptr;
}  // namespace

TApplication::TApplication(UiBackend& backend) : Backend(backend) { current = this; }
TApplication::~TApplication() { current = nullptr; }

TApplication& Application() { return *current; }

const char* DialogCaption(DialogKind kind) {
    switch (kind) {
    case DialogKind::Warning: return UserText::WarningCaption;
    case DialogKind::Error: return UserText::ErrorCaption;
    case DialogKind::Information: return UserText::InformationCaption;
    }
    return "";
}

std::string ExceptionBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}
