#include "ui/TApplication.h"

#include "base/Exception.h"
#include "ui/TForm.h"

namespace {
TApplication* current = nullptr;
}  // namespace

TApplication::TApplication(UiBackend& backend) : Backend(backend) { current = this; }
TApplication::~TApplication() { current = nullptr; }

TApplication& Application() { return *current; }

void TApplication::HandleEvent(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Backend.ShowException(Title, ExceptionBoxText(error.what()));
    }
}

void TApplication::Run() {
    if (MainForm) Backend.Run(*MainForm);
}
