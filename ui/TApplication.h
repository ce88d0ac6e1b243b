#pragma once

#include <string>

#include "ui/Backend.h"

class TForm;

class TApplication {
public:
    explicit TApplication(UiBackend& backend);
    ~TApplication();

    std::string Title;  // the taskbar button's and the exception box's caption
    UiBackend& Backend;
    TForm* MainForm = nullptr;  // the first form created

    // Shows the main form, calls started() (for what the first window need not
    // wait for), then runs until the main form closes.
    template <typename Started> void Run(Started started) {
        if (!MainForm) return;
        Backend.ShowMain(*MainForm);
        started();
        Backend.PumpMessages();
    }
};

TApplication& Application();
