#include "UiContract.h"
#include "support/CodePage932.h"

#include <exception>
#include <iterator>

#include "ui/StdCtrls.h"
#include "ui/TApplication.h"
#include "ui/TForm.h"

namespace {

// A dialog window made as the editor makes its own: a group box holding a
// label, a button and lists, and the default and cancel buttons below it.
class TfmContract : public TForm {
    static constexpr ControlLayout layout[] = {
        {ControlKind::GroupBox, "GroupBox1", 100, 0, {7, 4, 286, 170}, " 起動時のサウンド ", 0},
        {ControlKind::Label, "lbFilePath1", 101, 100, {8, 20, 0, 15}, "ﾌｧｲﾙの場所：", 0},
        {ControlKind::Button, "btAdd1", 102, 100, {96, 138, 64, 24}, "追 加", 0},
        {ControlKind::BitBtnOk, "BitBtn1", 1, 0, {104, 186, 94, 26}, "設定保存", 0},
        {ControlKind::BitBtnCancel, "BitBtn2", 2, 0, {200, 186, 94, 26}, "設定破棄", 0},
    };

public:
    TfmContract() : TForm("fmContract", "部品の確認", 300, 220, FontSpec{"ＭＳ Ｐゴシック", 15}) {
        for (const ControlLayout& row : layout) Add(row);
        GroupBox = Get<TGroupBox>(100);
        Label = Get<TLabel>(101);
        Button = Get<TButton>(102);
        BitBtnOk = Get<TBitBtn>(1);
        BitBtnCancel = Get<TBitBtn>(2);
        List = NewList();
    }

    // Another list in the group box, empty; each case of the list table has its own.
    TListBox* NewList() {
        std::string name = "ListBox" + std::to_string(++lists_);
        return static_cast<TListBox*>(
            &Add(ControlLayout{ControlKind::ListBox, name.c_str(), 200 + lists_, 100, {10, 40, 266, 82}, "", 0}));
    }

    TGroupBox* GroupBox;
    TLabel* Label;
    TButton* Button;
    TBitBtn* BitBtnOk;
    TBitBtn* BitBtnCancel;
    TListBox* List;

private:
    int lists_ = 0;
};

std::string Join(const std::vector<std::string>& texts) {
    std::string joined = "{";
    for (const std::string& text : texts) joined += (joined.size() > 1 ? ", \"" : "\"") + text + "\"";
    return joined + "}";
}

std::vector<std::string> Items(const TListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
    return items;
}

const char* ResultName(ModalResult result) {
    switch (result) {
    case ModalResult::None: return "None";
    case ModalResult::Ok: return "Ok";
    case ModalResult::Cancel: return "Cancel";
    }
    return "?";
}

const char* AnswerName(BoxAnswer answer) {
    switch (answer) {
    case BoxAnswer::Ok: return "the OK button";
    case BoxAnswer::Cancel: return "the cancel button";
    case BoxAnswer::Escape: return "Esc";
    case BoxAnswer::Close: return "closing the box";
    }
    return "?";
}

// ---- The list box -----------------------------------------------------------

const std::vector<std::string> Five = {"chime.wav", "ding.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav", "表示.wav"};

enum class Step { Nothing, Select, Add, Delete, Clear };

struct ListCase {
    const char* why;
    std::vector<std::string> items;  // added to a new list, in order
    int selected;                    // then selected; -1: never selected
    Step step;
    int index;         // of Select and Delete
    std::string item;  // of Add
    std::vector<std::string> expectedItems;
    int expectedIndex;
};

const ListCase listCases[] = {
    {"a new list", {}, -1, Step::Nothing, 0, "", {}, -1},
    {"items stay in the order added, unsorted", {"ding.wav", "chime.wav", "ding.wav"}, -1, Step::Nothing, 0, "",
     {"ding.wav", "chime.wav", "ding.wav"}, -1},
    {"double-byte and empty items", {"ﾌｧｲﾙの場所：", "", "C:\\ソフト\\表示.bmp"}, -1, Step::Nothing, 0, "",
     {"ﾌｧｲﾙの場所：", "", "C:\\ソフト\\表示.bmp"}, -1},
    {"adding selects nothing", Five, -1, Step::Add, 0, "gong.wav",
     {"chime.wav", "ding.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav", "表示.wav", "gong.wav"}, -1},
    {"adding keeps the selection", Five, 1, Step::Add, 0, "gong.wav",
     {"chime.wav", "ding.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav", "表示.wav", "gong.wav"}, 1},

    {"select the first item", Five, -1, Step::Select, 0, "", Five, 0},
    {"select the last item", Five, 2, Step::Select, 4, "", Five, 4},
    {"select -1: nothing", Five, 2, Step::Select, -1, "", Five, -1},
    {"select the count: nothing", Five, 2, Step::Select, 5, "", Five, -1},
    {"select past the count: nothing", Five, 2, Step::Select, 40, "", Five, -1},
    {"select below -1: the selection stays", Five, 2, Step::Select, -2, "", Five, 2},
    {"select far below -1: the selection stays", Five, 2, Step::Select, -1000, "", Five, 2},
    {"select in an empty list: nothing", {}, -1, Step::Select, 0, "", {}, -1},

    {"delete before the selected item: the selection follows it", Five, 2, Step::Delete, 0, "",
     {"ding.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav", "表示.wav"}, 1},
    {"delete just before the selected item", Five, 2, Step::Delete, 1, "",
     {"chime.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav", "表示.wav"}, 1},
    {"delete the selected item: nothing selected", Five, 2, Step::Delete, 2, "",
     {"chime.wav", "ding.wav", "歓迎.wav", "表示.wav"}, -1},
    {"delete after the selected item: the selection stays", Five, 2, Step::Delete, 3, "",
     {"chime.wav", "ding.wav", "ｺﾞﾝｸﾞ.wav", "表示.wav"}, 2},
    {"delete the last item after the selected one", Five, 2, Step::Delete, 4, "",
     {"chime.wav", "ding.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav"}, 2},
    {"delete with nothing selected", Five, -1, Step::Delete, 1, "", {"chime.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav", "表示.wav"},
     -1},
    {"delete the first item, selected", Five, 0, Step::Delete, 0, "", {"ding.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav", "表示.wav"},
     -1},
    {"delete the last item, selected", Five, 4, Step::Delete, 4, "", {"chime.wav", "ding.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav"},
     -1},
    {"delete the last item with the one before it selected", Five, 3, Step::Delete, 4, "",
     {"chime.wav", "ding.wav", "ｺﾞﾝｸﾞ.wav", "歓迎.wav"}, 3},
    {"delete the only item, selected", {"chime.wav"}, 0, Step::Delete, 0, "", {}, -1},
    {"delete the only item, not selected", {"chime.wav"}, -1, Step::Delete, 0, "", {}, -1},
    {"delete -1: nothing changes", Five, 2, Step::Delete, -1, "", Five, 2},
    {"delete at the count: nothing changes", Five, 2, Step::Delete, 5, "", Five, 2},
    {"delete in an empty list: nothing changes", {}, -1, Step::Delete, 0, "", {}, -1},

    {"clear with a selection", Five, 3, Step::Clear, 0, "", {}, -1},
    {"clear an empty list", {}, -1, Step::Clear, 0, "", {}, -1},
};

TEST_P(UiContract, ListBox) {
    TApplication application(fixture->Backend());
    TfmContract form;
    form.Show();
    for (std::size_t i = 0; i < std::size(listCases); ++i) {
        const ListCase& row = listCases[i];
        TListBox& list = *form.NewList();
        for (const std::string& item : row.items) list.Add(item);
        if (row.selected >= 0) list.SetItemIndex(row.selected);
        ASSERT_EQ(list.ItemIndex(), row.selected) << "row " << i << ": " << row.why << ": before the step";
        switch (row.step) {
        case Step::Nothing: break;
        case Step::Select: list.SetItemIndex(row.index); break;
        case Step::Add: list.Add(row.item); break;
        case Step::Delete: list.Delete(row.index); break;
        case Step::Clear: list.Clear(); break;
        }
        EXPECT_EQ(Join(Items(list)), Join(row.expectedItems)) << "row " << i << ": " << row.why;
        EXPECT_EQ(list.Count(), static_cast<int>(row.expectedItems.size())) << "row " << i << ": " << row.why;
        EXPECT_EQ(list.ItemIndex(), row.expectedIndex) << "row " << i << ": " << row.why;
    }
}

struct ItemCase {
    int index;
    std::string expected;
    const char* why;
};

TEST_P(UiContract, ListItemsReadBackAsAdded) {
    const std::string longText = [] {
        std::string text;
        for (int i = 0; i < 150; ++i) text += "場所";
        return text;
    }();
    const ItemCase itemCases[] = {
        {0, "chime.wav", "an ASCII item"},
        {1, "ﾌｧｲﾙの場所：", "double-byte text"},
        {2, "", "an empty item"},
        {3, longText, "a 300-byte item"},
        {4, "C:\\ソフト\\表示.bmp", "trail bytes that are backslashes"},
        {-1, "", "-1: no item"},
        {5, "", "the count: no item"},
        {100, "", "far past the count: no item"},
    };
    TApplication application(fixture->Backend());
    TfmContract form;
    form.Show();
    TListBox& list = *form.List;
    const int added = 5;  // the first rows, in index order
    for (int i = 0; i < added; ++i) list.Add(itemCases[i].expected);
    ASSERT_EQ(list.Count(), added);
    for (std::size_t i = 0; i < std::size(itemCases); ++i) {
        const ItemCase& row = itemCases[i];
        std::string item;
        try {
            item = list.Item(row.index);
        } catch (const std::exception& error) {
            item = std::string("<thrown: ") + error.what() + ">";
        }
        EXPECT_EQ(item, row.expected) << "row " << i << ": Item(" << row.index << "), " << row.why;
    }
}

// ---- Texts and the enabled state --------------------------------------------

struct TextCase {
    const char* why;
    std::string text;
};

std::vector<TControl*> Captioned(TfmContract& form) {
    return {&form, form.GroupBox, form.Label, form.Button, form.BitBtnOk, form.BitBtnCancel};
}

TEST_P(UiContract, TextsReadBackAsSet) {
    std::string longText;
    for (int i = 0; i < 150; ++i) longText += "壁紙";
    const TextCase textCases[] = {
        {"an ASCII text", "FilePath1"},
        {"double-byte text", "ﾌｧｲﾙの場所："},
        {"an empty text", ""},
        {"trail bytes that are backslashes", "C:\\ソフト\\表示"},
        {"an ampersand", "再 生(&P) & 表示"},
        {"a 300-byte text", longText},
        {"blanks around", " 起動時のサウンド "},
    };
    TApplication application(fixture->Backend());
    TfmContract form;
    form.Show();
    const std::pair<TControl*, const char*> made[] = {
        {&form, "部品の確認"},     {form.GroupBox, " 起動時のサウンド "}, {form.Label, "ﾌｧｲﾙの場所："},
        {form.Button, "追 加"}, {form.BitBtnOk, "設定保存"},         {form.BitBtnCancel, "設定破棄"},
    };
    for (const auto& control : made)
        EXPECT_EQ(control.first->Caption(), control.second) << control.first->Name << ": as made";
    for (TControl* control : Captioned(form)) {
        for (std::size_t i = 0; i < std::size(textCases); ++i) {
            const TextCase& row = textCases[i];
            control->SetCaption(row.text);
            EXPECT_EQ(control->Caption(), row.text) << "row " << i << ": " << row.why << ", " << control->Name;
        }
    }
}

TEST_P(UiContract, EnabledStateReadsBackAsSet) {
    const bool steps[] = {false, false, true, true, false, true};
    TApplication application(fixture->Backend());
    TfmContract form;
    form.Show();
    std::vector<TControl*> controls = Captioned(form);
    controls.push_back(form.List);
    for (TControl* control : controls)
        EXPECT_TRUE(control->Enabled()) << control->Name << ": as made";
    for (TControl* control : controls) {
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            control->SetEnabled(steps[i]);
            EXPECT_EQ(control->Enabled(), steps[i]) << "step " << i << ": " << control->Name;
            for (TControl* other : controls) {
                if (other != control) {
                    EXPECT_TRUE(other->Enabled()) << "step " << i << ": " << other->Name << " after " << control->Name;
                }
            }
        }
    }
}

// ---- Message boxes ----------------------------------------------------------

const std::string Remove = "\"forest.bmp\"を除外しても良いですか？";
const std::string NotFound = "下記のファイルが見つかりません。\r【C:\\WINDOWS\\表示.bmp】";
const std::string Registered = "自動起動の登録完了";
const std::vector<std::string> OkOnly = {"OK"};
const std::vector<std::string> OkAndCancel = {"OK", "ｷｬﾝｾﾙ"};

struct DialogCase {
    DialogKind kind;
    DialogButtons buttons;
    const std::string& text;
    BoxAnswer answer;
    const char* caption;
    const std::vector<std::string>& buttonTexts;
    ModalResult result;
};

// Esc and closing answer as the cancel button does. On a box with OK alone
// the answer is left unchecked (None): Windows documents OK for Esc there,
// Wine gives Cancel, and the editor never reads the answer of such a box.
const DialogCase dialogCases[] = {
    {DialogKind::Warning, DialogButtons::OkCancel, Remove, BoxAnswer::Ok, "警告", OkAndCancel, ModalResult::Ok},
    {DialogKind::Warning, DialogButtons::OkCancel, Remove, BoxAnswer::Cancel, "警告", OkAndCancel, ModalResult::Cancel},
    {DialogKind::Warning, DialogButtons::OkCancel, Remove, BoxAnswer::Escape, "警告", OkAndCancel, ModalResult::Cancel},
    {DialogKind::Warning, DialogButtons::OkCancel, Remove, BoxAnswer::Close, "警告", OkAndCancel, ModalResult::Cancel},
    {DialogKind::Warning, DialogButtons::Ok, Remove, BoxAnswer::Ok, "警告", OkOnly, ModalResult::Ok},
    {DialogKind::Error, DialogButtons::Ok, NotFound, BoxAnswer::Ok, "ｴﾗｰ", OkOnly, ModalResult::Ok},
    {DialogKind::Error, DialogButtons::Ok, NotFound, BoxAnswer::Escape, "ｴﾗｰ", OkOnly, ModalResult::None},
    {DialogKind::Error, DialogButtons::Ok, NotFound, BoxAnswer::Close, "ｴﾗｰ", OkOnly, ModalResult::None},
    {DialogKind::Error, DialogButtons::OkCancel, NotFound, BoxAnswer::Cancel, "ｴﾗｰ", OkAndCancel, ModalResult::Cancel},
    {DialogKind::Information, DialogButtons::Ok, Registered, BoxAnswer::Ok, "情報", OkOnly, ModalResult::Ok},
    {DialogKind::Information, DialogButtons::Ok, Registered, BoxAnswer::Escape, "情報", OkOnly, ModalResult::None},
    {DialogKind::Information, DialogButtons::OkCancel, Registered, BoxAnswer::Ok, "情報", OkAndCancel, ModalResult::Ok},
    {DialogKind::Information, DialogButtons::OkCancel, Registered, BoxAnswer::Close, "情報", OkAndCancel,
     ModalResult::Cancel},
};

TEST_P(UiContract, MessageDialogs) {
    SKIP_WIN32_OUTSIDE_CODE_PAGE_932();
    TApplication application(fixture->Backend());
    TfmContract form;
    form.Show();
    for (std::size_t i = 0; i < std::size(dialogCases); ++i) {
        const DialogCase& row = dialogCases[i];
        std::string at = "row " + std::to_string(i) + ": " + row.caption + " answered by " + AnswerName(row.answer);
        fixture->Answer(row.answer);
        ModalResult result = fixture->Backend().MessageDlg(row.text, row.kind, row.buttons);
        ShownBox seen = fixture->Seen();
        ASSERT_TRUE(seen.Shown) << at;
        EXPECT_EQ(seen.Caption, row.caption) << at;
        EXPECT_EQ(seen.Text, row.text) << at;
        ASSERT_TRUE(seen.Buttons) << at;
        EXPECT_EQ(Join(*seen.Buttons), Join(row.buttonTexts)) << at;
        if (row.result != ModalResult::None) {
            EXPECT_STREQ(ResultName(result), ResultName(row.result)) << at;
        }
        EXPECT_TRUE(form.Enabled()) << at << ": the window under the box takes input again";
    }
}

struct ExceptionCase {
    std::string title, text;
    BoxAnswer answer;
};

const ExceptionCase exceptionCases[] = {
    {"ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択", "ﾋﾞｯﾄﾏｯﾌﾟ ｲﾒｰｼﾞが不正です.", BoxAnswer::Ok},
    {"ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択", "Range check error.", BoxAnswer::Escape},
    {"Utility", "下記のファイルが見つかりません。\r【C:\\表示.bmp】.", BoxAnswer::Close},
    {"", "No title.", BoxAnswer::Ok},
};

TEST_P(UiContract, ExceptionBox) {
    SKIP_WIN32_OUTSIDE_CODE_PAGE_932();
    TApplication application(fixture->Backend());
    TfmContract form;
    form.Show();
    for (std::size_t i = 0; i < std::size(exceptionCases); ++i) {
        const ExceptionCase& row = exceptionCases[i];
        std::string at = "row " + std::to_string(i) + ": answered by " + AnswerName(row.answer);
        fixture->Answer(row.answer);
        fixture->Backend().ShowException(row.title, row.text);
        ShownBox seen = fixture->Seen();
        ASSERT_TRUE(seen.Shown) << at;
        EXPECT_EQ(seen.Caption, row.title) << at;
        EXPECT_EQ(seen.Text, row.text) << at;
        if (seen.Buttons) {
            EXPECT_EQ(Join(*seen.Buttons), Join(OkOnly)) << at;
        }
        EXPECT_TRUE(form.Enabled()) << at << ": the window under the box takes input again";
    }
}

}  // namespace
