#pragma once
// Records the boxes shown.

#include <string>
#include <vector>

#include "platform/Ports.h"

class FakeErrorBox : public ErrorBox {
public:
    struct Shown {
        std::string Caption, Text;
    };
    struct ShownUtf16 {
        std::u16string Caption, Text;
    };
    void Show(const std::string& caption, const std::string& text) override { Boxes.push_back({caption, text}); }
    void ShowUtf16(const char16_t* caption, const char16_t* text) override {
        Utf16Boxes.push_back({caption, text});
    }

    std::vector<Shown> Boxes;
    std::vector<ShownUtf16> Utf16Boxes;
};
