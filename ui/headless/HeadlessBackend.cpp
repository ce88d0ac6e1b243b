#include "ui/headless/HeadlessBackend.h"

#include <algorithm>

#include "ui/StdCtrls.h"
#include "ui/TForm.h"

namespace {

template <typename Base> class MemoryPeer : public Base {
public:
    explicit MemoryPeer(std::string text) : text_(std::move(text)) {}
    void SetText(const std::string& text) override { text_ = text; }
    std::string Text() const override { return text_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }

private:
    std::string text_;
    bool enabled_ = true;
};

class MemoryList : public MemoryPeer<ListBoxPeer> {
public:
    MemoryList() : MemoryPeer("") {}
    int Count() const override { return static_cast<int>(items_.size()); }
    // As a Win32 list box: an index out of range gives "" and deletes nothing;
    // the selection follows its item until that item is deleted.
    std::string Item(int index) const override {
        return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : std::string();
    }
    void Add(const std::string& item) override { items_.push_back(item); }
    void Delete(int index) override {
        if (index < 0 || index >= Count()) return;
        items_.erase(items_.begin() + index);
        if (index == selected_) selected_ = -1;
        else if (index < selected_) --selected_;
    }
    void Clear() override {
        items_.clear();
        selected_ = -1;
    }
    int ItemIndex() const override { return selected_; }
    // Out of range, other than -1, leaves the selection as it was.
    void SetItemIndex(int index) override {
        if (index >= -1 && index < Count()) selected_ = index;
    }

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

}  // namespace

class MemoryForm : public MemoryPeer<FormPeer> {
public:
    MemoryForm(HeadlessBackend& backend, TForm& form)
        : MemoryPeer(form.InitialCaption), backend_(backend), form_(form) {}
    ~MemoryForm() override { backend_.shownForms_.erase(&form_); }
    void Show(const Bounds*) override { backend_.shownForms_.insert(&form_); }
    void ShowModal(const Bounds* outer) override {
        backend_.Modals.push_back({form_.Name, Text(), outer ? std::optional<Bounds>(*outer) : std::nullopt});
    }
    void Close() override { backend_.shownForms_.erase(&form_); }
    std::uintptr_t Handle() const override { return 0; }

private:
    HeadlessBackend& backend_;
    TForm& form_;
};

namespace {

class MemoryImage : public MemoryPeer<ImagePeer> {
public:
    explicit MemoryImage(HeadlessBackend& backend) : MemoryPeer(""), backend_(backend) {}
    void LoadPicture(const std::string& path) override {
        auto found = backend_.Pictures.find(path);
        if (found == backend_.Pictures.end()) throw EInvalidGraphic();
        size_ = found->second;
    }
    int PictureWidth() const override { return size_.first; }
    int PictureHeight() const override { return size_.second; }

private:
    HeadlessBackend& backend_;
    std::pair<int, int> size_{0, 0};
};

TControl* FindKind(const HeadlessBackend& ui, TForm& form, ControlKind kind) {
    for (TControl* control : ui.ControlsOf(form))
        if (control->Kind == kind) return control;
    return nullptr;
}

}  // namespace

std::unique_ptr<FormPeer> HeadlessBackend::CreateForm(TForm& form) {
    made_.erase(std::remove_if(made_.begin(), made_.end(), [&](const auto& made) { return made.first == &form; }),
                made_.end());
    return std::make_unique<MemoryForm>(*this, form);
}

void HeadlessBackend::Made(TControl& control) { made_.emplace_back(control.Owner, &control); }

std::vector<TControl*> HeadlessBackend::ControlsOf(const TForm& form) const {
    std::vector<TControl*> controls;
    for (const auto& [owner, control] : made_)
        if (owner == &form) controls.push_back(control);
    return controls;
}

std::unique_ptr<ControlPeer> HeadlessBackend::CreateControl(TControl& control, const std::string& caption) {
    Made(control);
    return std::make_unique<MemoryPeer<ControlPeer>>(caption);
}

std::unique_ptr<ListBoxPeer> HeadlessBackend::CreateListBox(TListBox& list) {
    Made(list);
    return std::make_unique<MemoryList>();
}

std::unique_ptr<ImagePeer> HeadlessBackend::CreateImage(TImage& image) {
    Made(image);
    return std::make_unique<MemoryImage>(*this);
}

ModalResult HeadlessBackend::MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) {
    Dialogs.push_back({DialogCaption(kind), text, buttons});
    if (WhileShown) WhileShown(Dialogs.back());
    if (Answers.empty()) return ModalResult::Ok;
    ModalResult answer = Answers.front();
    Answers.pop_front();
    return answer;
}

bool HeadlessBackend::ExecuteOpenDialog(TOpenDialog& dialog) {
    FileDialogs.push_back({dialog.Name, dialog.Title, dialog.InitialDir});
    if (FileChoices.empty()) return false;
    std::optional<std::string> choice = FileChoices.front();
    FileChoices.pop_front();
    if (!choice) return false;
    dialog.FileName = *choice;
    dialog.FileNameRepresentable = !LossyChoices.count(*choice);
    return true;
}

void HeadlessBackend::ShowException(const std::string& title, const std::string& text) {
    ExceptionCaption = title;
    ExceptionBoxes.push_back(text);
}

void HeadlessBackend::ShowMain(TForm& mainForm) { mainForm.Show(); }

void PressEnter(HeadlessBackend& ui, TForm& form) {
    if (TControl* button = FindKind(ui, form, ControlKind::BitBtnOk)) button->Click();
}

void PressEscape(HeadlessBackend& ui, TForm& form) {
    if (TControl* button = FindKind(ui, form, ControlKind::BitBtnCancel)) button->Click();
}
