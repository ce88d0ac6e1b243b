#pragma once
// Port: the task-modal error box with which the changer ends a failed run.

#include <string>

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // MessageBoxA(NULL, text, caption, MB_OK | MB_ICONERROR | MB_TASKMODAL); returns when closed.
    virtual void Show(const std::string& caption, const std::string& text) = 0;
};
