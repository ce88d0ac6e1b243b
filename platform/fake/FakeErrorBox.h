/*
 * Stands in for the error box by appending each caption and text to Boxes in call order,
 * displaying nothing.
 */
#pragma once
// Records the boxes shown.

#include <string>
#include <vector>

#include "platform/ErrorBox.h"

class FakeErrorBox : public ErrorBox {
public:
    struct Shown {
        std::string Caption, Text;
    };
    void Show(const std::string& caption, const std::string& text) override { Boxes.push_back({caption, text}); }

    std::vector<Shown> Boxes;
};
