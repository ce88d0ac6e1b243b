#pragma once
// Port: the error box that ends a failed changer run.

#include <string>

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // MessageBoxA(NULL, text, caption, MB_OK | MB_ICONERROR | MB_TASKMODAL).
    virtual void Show(const std::string& caption, const std::string& text) = 0;
    // MessageBoxW with the same flags: a text that reads right in any code page.
    virtual void ShowUtf16(const char16_t* caption, const char16_t* text) = 0;
};
