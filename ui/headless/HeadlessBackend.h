#pragma once
// Components in memory. A test plays the user: it clicks, double-clicks,
// presses keys, and answers the message dialogs in advance; everything
// the program showed is kept for the test to read.

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/Backend.h"

class HeadlessBackend : public UiBackend {
public:
    struct ShownDialog {
        std::string Caption, Text;
        DialogButtons Buttons;
    };

    // The answers to the next message dialogs, in order; OK when none is left.
    std::deque<ModalResult> Answers;
    std::vector<ShownDialog> Dialogs;
    std::vector<std::string> ExceptionBoxes;  // their texts
    std::string ExceptionCaption;              // the caption of the last one
    // The files chosen in the next file dialogs, in order; nullopt cancels. None left: cancel.
    std::deque<std::optional<std::string>> FileChoices;
    // Chosen paths whose true names the code page cannot carry, as the dialog shows them.
    std::set<std::string> LossyChoices;
    struct ShownFileDialog {
        std::string Name, Title, InitialDir;
    };
    std::vector<ShownFileDialog> FileDialogs;
    // The bitmap files the picture loader can read, with their width and height.
    std::map<std::string, std::pair<int, int>> Pictures;
    Bounds ScreenBounds{0, 0, 1024, 768};
    // The windows shown modally; the user closes each at once.
    struct ShownModal {
        std::string Name, Caption;
        std::optional<Bounds> Outer;
    };
    std::vector<ShownModal> Modals;

    std::unique_ptr<FormPeer> CreateForm(TForm& form) override;
    std::unique_ptr<ControlPeer> CreateControl(TControl& control, const std::string& caption) override;
    std::unique_ptr<ListBoxPeer> CreateListBox(TListBox& list) override;
    std::unique_ptr<ImagePeer> CreateImage(TImage& image) override;
    Bounds Screen() override { return ScreenBounds; }
    ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowException(const std::string& title, const std::string& text) override;
    // Shows the main form and returns: the test goes on as the user.
    void Run(TForm& mainForm) override;
};

// The keys of a dialog window: Enter runs the default button, Esc the cancel button.
void PressEnter(TForm& form);
void PressEscape(TForm& form);
