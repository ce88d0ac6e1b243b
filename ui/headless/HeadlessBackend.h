#pragma once
// Components in memory. A test plays the user: it clicks, double-clicks,
// presses keys, and answers the message dialogs in advance; everything
// the program showed is kept for the test to read.

#include <deque>
#include <optional>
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
    struct ShownFileDialog {
        std::string Name, Title, InitialDir;
    };
    std::vector<ShownFileDialog> FileDialogs;

    std::unique_ptr<FormPeer> CreateForm(TForm& form) override;
    std::unique_ptr<ControlPeer> CreateControl(TControl& control, const std::string& caption) override;
    std::unique_ptr<ListBoxPeer> CreateListBox(TListBox& list) override;
    ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowException(const std::string& title, const std::string& text) override;
    // Shows the main form and returns: the test goes on as the user.
    void Run(TForm& mainForm) override;
};

// The keys of a dialog window: Enter runs the default button, Esc the cancel button.
void PressEnter(TForm& form);
void PressEscape(TForm& form);
