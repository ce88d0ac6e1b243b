// The component contract against the headless backend, whose message boxes
// take the user's answers ahead of time through its scripting hooks.

#include "UiContract.h"
#include "ui/headless/HeadlessBackend.h"

namespace {

class HeadlessUiFixture : public UiFixture {
public:
    UiBackend& Backend() override { return backend_; }

    // The backend is told only the result: OK for the OK button, and a
    // cancel for anything else the user does to the box.
    void Answer(BoxAnswer answer) override {
        dialogs_ = backend_.Dialogs.size();
        exceptions_ = backend_.ExceptionBoxes.size();
        backend_.Answers = {answer == BoxAnswer::Ok ? ModalResult::Ok : ModalResult::Cancel};
    }

    ShownBox Seen() override {
        ShownBox seen;
        std::size_t dialogs = backend_.Dialogs.size() - dialogs_;
        std::size_t exceptions = backend_.ExceptionBoxes.size() - exceptions_;
        seen.Shown = dialogs + exceptions == 1;
        if (dialogs > 0) {
            const HeadlessBackend::ShownDialog& box = backend_.Dialogs.back();
            seen.Caption = box.Caption;
            seen.Text = box.Text;
            seen.Buttons = {OkText};
            if (box.Buttons == DialogButtons::OkCancel) seen.Buttons->push_back(CancelText);
        } else if (exceptions > 0) {
            // The backend keeps no buttons of an exception box.
            seen.Caption = backend_.ExceptionCaption;
            seen.Text = backend_.ExceptionBoxes.back();
        }
        backend_.Answers.clear();  // an exception box takes no answer
        return seen;
    }

private:
    HeadlessBackend backend_;
    std::size_t dialogs_ = 0, exceptions_ = 0;
};

std::unique_ptr<UiFixture> MakeHeadlessFixture() { return std::make_unique<HeadlessUiFixture>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Headless, UiContract, testing::Values(&MakeHeadlessFixture));
