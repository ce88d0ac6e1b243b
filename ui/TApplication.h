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

    void Run();
};

TApplication& Application();
