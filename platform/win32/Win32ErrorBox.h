/*
 * Declares the error box port's implementation over a Win32 message box.
 */
#pragma once

#include "platform/ErrorBox.h"

class Win32ErrorBox : public ErrorBox {
public:
    void Show(const std::string& caption, const std::string& text) override;
};
