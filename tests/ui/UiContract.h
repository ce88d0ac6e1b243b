#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Backend.h"

// How the user answers a message box: one of its buttons, the Esc key, or
// the close command of its window.
enum class BoxAnswer { Ok, Cancel, Escape, Close };

// A message box as the user saw it.
struct ShownBox {
    bool Shown = false;
    std::string Caption, Text;
    // The texts of its buttons in order; nullopt where the backend does not tell.
    std::optional<std::vector<std::string>> Buttons;
};

// What the component contract needs of a backend: the backend itself, and
// a user who answers its message boxes and tells what they showed.
class UiFixture {
public:
    virtual ~UiFixture() = default;
    virtual UiBackend& Backend() = 0;
    // Answers the next message box or exception box, which the test then shows.
    virtual void Answer(BoxAnswer answer) = 0;
    // The box answered last, once the call that showed it has returned.
    virtual ShownBox Seen() = 0;
};

using UiFixtureFactory = std::unique_ptr<UiFixture> (*)();

class UiContract : public testing::TestWithParam<UiFixtureFactory> {
protected:
    void SetUp() override { fixture = GetParam()(); }

    std::unique_ptr<UiFixture> fixture;
};
