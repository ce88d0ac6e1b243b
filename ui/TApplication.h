#pragma once
// The application object: its title, its backend, the exception box, and
// the message loop that runs while the main form is open.

#include <functional>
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

    // Runs an event handler; an exception that leaves it ends the action and
    // is reported in the exception box.
    void HandleEvent(const std::function<void()>& handler);
    void Run();
};

// The one application of the program, as the components reach it.
TApplication& Application();
