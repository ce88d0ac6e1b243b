#pragma once
// Components in memory: a test plays the user, answers dialogs ahead, reads what was shown.

#include <deque>
#include <functional>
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

    // OK when none is left.
    std::deque<ModalResult> Answers;
    std::vector<ShownDialog> Dialogs;
    // The user's look at the screen while a box stands, before answering it.
    std::function<void(const ShownDialog&)> WhileShown;
    std::vector<std::string> ExceptionBoxes;  // their texts
    std::string ExceptionCaption;              // the caption of the last one
    struct ShownUtf16 {
        std::u16string Caption, Text;
    };
    std::vector<ShownUtf16> Utf16Errors;
    // nullopt, or none left, cancels.
    std::deque<std::optional<std::string>> FileChoices;
    // Chosen paths the code page cannot represent, with best-fit substitutes.
    std::set<std::string> LossyChoices;
    struct ShownFileDialog {
        std::string Name, Title, InitialDir;
    };
    std::vector<ShownFileDialog> FileDialogs;
    // Readable bitmaps: width, height.
    std::map<std::string, std::pair<int, int>> Pictures;
    Bounds ScreenBounds{0, 0, 1024, 768};
    // The user closes each at once.
    struct ShownModal {
        std::string Name, Caption;
        std::optional<Bounds> Outer;
    };
    std::vector<ShownModal> Modals;
    // Shown, and not closed since.
    bool IsShown(const TForm& form) const { return shownForms_.count(&form) != 0; }
    // A form's controls, in the order they were made (which is the tab order).
    std::vector<TControl*> ControlsOf(const TForm& form) const;

    std::unique_ptr<FormPeer> CreateForm(TForm& form) override;
    std::unique_ptr<ControlPeer> CreateControl(TControl& control, const std::string& caption) override;
    std::unique_ptr<ListBoxPeer> CreateListBox(TListBox& list) override;
    std::unique_ptr<ImagePeer> CreateImage(TImage& image) override;
    Bounds Screen() override { return ScreenBounds; }
    ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowException(const std::string& title, const std::string& text) override;
    void ShowUtf16Error(const char16_t* caption, const char16_t* text) override {
        Utf16Errors.push_back({caption, text});
    }
    void ShowMain(TForm& mainForm) override;
    // Returns at once: the test goes on as the user.
    void PumpMessages() override {}

private:
    friend class MemoryForm;
    void Made(TControl& control);
    std::set<const TForm*> shownForms_;
    // Each control with its form, kept by address: a form made anew where an
    // ended one stood drops the ended one's.
    std::vector<std::pair<const TForm*, TControl*>> made_;
};

void PressEnter(HeadlessBackend& ui, TForm& form);
void PressEscape(HeadlessBackend& ui, TForm& form);
