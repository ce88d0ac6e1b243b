#pragma once
// The application object: its title (the taskbar button's and the
// exception box's caption), its backend, and the message loop that runs
// while the main form is open.

#include <string>

#include "ui/Backend.h"

class TForm;

class TApplication {
public:
    explicit TApplication(UiBackend& backend);
    ~TApplication();

    std::string Title;
    UiBackend& Backend;
    TForm* MainForm = nullptr;  // the first form created

    void Run();
};

// The one application of the program.
TApplication& Application();
