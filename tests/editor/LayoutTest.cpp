/*
 * Checks the main window against two tables: the design figures written out here, compared with
 * the controls of a started EditorFixture, and MainLayout, whose rows are tested against each
 * other for bounds, overlap and unique ids. The expected tab sequence is worked out from the
 * design figures and compared with the order in which the controls were created. Further tests
 * cover the file dialogs, the hidden preview window, typed lookup by id and the text of the
 * exception box. Tests on live controls call Start first; those on MainLayout and ExceptionBoxText
 * need no window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "support/MainWindowTable.h"

namespace {

// The window as designed, figure by figure: every control at its place, with
// its caption and tab order. The window is built from its own table; this is
// the check of that table against the design.
struct ControlRow {
    const char* name;
    const char* parent;  // "" for the window itself
    ControlKind kind;
    // Left and top count from the parent's corner, not the window's: ListBox2 at top 40 in
    // GroupBox5, itself at 168, lies 208 down the window. A width of 0 marks a label, which is as
    // wide as its text.
    int left, top, width, height;
    const char* caption;  // null: none to check
    // Counted anew within each parent; -1 marks a label, which has no place in the order.
    int tabOrder;
};

// The numbers in the names do not follow the group boxes: the ...2 controls sit in GroupBox5, the
// ...3 controls in GroupBox2 and the ...4 controls in GroupBox3. A control added to the window
// needs a row here too, or the count in the first test fails.
const ControlRow layout[] = {
    {"GroupBox1", "", ControlKind::GroupBox, 7, 4, 258, 158, " 起動時のサウンド ", 0},
    {"GroupBox2", "", ControlKind::GroupBox, 277, 4, 258, 158, " スクリーンセーバー ", 1},
    {"BitBtn1", "", ControlKind::BitBtnOk, 304, 332, 94, 26, "設定保存", 2},
    {"BitBtn2", "", ControlKind::BitBtnCancel, 424, 332, 94, 26, "設定破棄", 3},
    {"btShortCut", "", ControlKind::Button, 8, 332, 120, 26, "自動起動の登録", 4},
    {"btUnInstall", "", ControlKind::Button, 144, 332, 120, 26, "自動起動の解除", 5},
    {"GroupBox5", "", ControlKind::GroupBox, 7, 168, 258, 158, " 終了時のサウンド ", 6},
    {"GroupBox3", "", ControlKind::GroupBox, 277, 168, 258, 158, " 壁　紙 ", 7},
    {"lbFilePath1", "GroupBox1", ControlKind::Label, 8, 20, 0, 15, "ﾌｧｲﾙの場所：", -1},
    {"FilePath1", "GroupBox1", ControlKind::Label, 95, 20, 0, 15, nullptr, -1},
    {"ListBox1", "GroupBox1", ControlKind::ListBox, 10, 40, 238, 82, nullptr, 0},
    {"btPlay1", "GroupBox1", ControlKind::Button, 16, 126, 64, 24, "再 生", 1},
    {"btAdd1", "GroupBox1", ControlKind::Button, 96, 126, 64, 24, "追 加", 2},
    {"btDel1", "GroupBox1", ControlKind::Button, 176, 126, 64, 24, "除 外", 3},
    {"lbFilePath2", "GroupBox5", ControlKind::Label, 8, 20, 0, 15, "ﾌｧｲﾙの場所： （同上）", -1},
    {"ListBox2", "GroupBox5", ControlKind::ListBox, 10, 40, 238, 82, nullptr, 0},
    {"btPlay2", "GroupBox5", ControlKind::Button, 16, 126, 64, 24, "再 生", 1},
    {"btAdd2", "GroupBox5", ControlKind::Button, 96, 126, 64, 24, "追 加", 2},
    {"btDel2", "GroupBox5", ControlKind::Button, 176, 126, 64, 24, "除 外", 3},
    {"lbFilePath3", "GroupBox2", ControlKind::Label, 8, 20, 0, 15, "ﾌｧｲﾙの場所：", -1},
    {"FilePath3", "GroupBox2", ControlKind::Label, 95, 20, 0, 15, nullptr, -1},
    {"ListBox3", "GroupBox2", ControlKind::ListBox, 10, 40, 238, 82, nullptr, 0},
    {"btPlay3", "GroupBox2", ControlKind::Button, 16, 126, 64, 24, "表 示", 1},
    {"btAdd3", "GroupBox2", ControlKind::Button, 96, 126, 64, 24, "追 加", 2},
    {"btDel3", "GroupBox2", ControlKind::Button, 176, 126, 64, 24, "除 外", 3},
    {"lbFilePath4", "GroupBox3", ControlKind::Label, 8, 20, 0, 15, "ﾌｧｲﾙの場所：", -1},
    {"FilePath4", "GroupBox3", ControlKind::Label, 95, 20, 0, 15, nullptr, -1},
    {"ListBox4", "GroupBox3", ControlKind::ListBox, 10, 40, 238, 82, nullptr, 0},
    {"btPlay4", "GroupBox3", ControlKind::Button, 16, 126, 64, 24, "表 示", 1},
    {"btAdd4", "GroupBox3", ControlKind::Button, 96, 126, 64, 24, "追 加", 2},
    {"btDel4", "GroupBox3", ControlKind::Button, 176, 126, 64, 24, "除 外", 3},
};

TEST(MainWindowLayout, EveryControlAsDesigned) {
    EditorFixture fixture;
    fixture.Start();
    TfmMain& main = *fixture.Main;
    EXPECT_EQ(main.Caption(), "サウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択  Ver 1.10");
    EXPECT_EQ(main.ClientWidth, 542);
    EXPECT_EQ(main.ClientHeight, 363);
    EXPECT_EQ(main.Font.Face, "ＭＳ Ｐゴシック");
    EXPECT_EQ(main.Font.Height, 15);

    std::map<std::string, TControl*> byName;
    // Keyed by name, so two controls of one name would count once. The equal size, together with
    // each row being found below, means that the two sets of names are the same.
    for (TControl* control : fixture.Ui.ControlsOf(main)) byName[control->Name] = control;
    EXPECT_EQ(byName.size(), std::size(layout)) << "no control more, none less";
    for (const ControlRow& row : layout) {
        // Has to stop the test: operator[] on the next line would insert a null pointer for an
        // unknown name, and the reference would be made from it.
        ASSERT_TRUE(byName.count(row.name)) << row.name;
        const TControl& control = *byName[row.name];
        EXPECT_EQ(control.Kind, row.kind) << row.name;
        EXPECT_EQ(control.Parent ? control.Parent->Name : "", row.parent) << row.name;
        EXPECT_EQ(control.Design.Left, row.left) << row.name;
        EXPECT_EQ(control.Design.Top, row.top) << row.name;
        EXPECT_EQ(control.Design.Width, row.width) << row.name;
        EXPECT_EQ(control.Design.Height, row.height) << row.name;
        // The lists have no caption, and the folder labels get theirs when the settings load, so
        // their rows hold null.
        if (row.caption) {
            EXPECT_EQ(control.Caption(), row.caption) << row.name;
        }
    }
    // A list and its play button carry the same tag, 1 for the start-up sounds and 2 for the exit
    // sounds.
    EXPECT_EQ(main.ListBox1->Tag, 1);
    EXPECT_EQ(main.btPlay1->Tag, 1);
    EXPECT_EQ(main.ListBox2->Tag, 2);
    EXPECT_EQ(main.btPlay2->Tag, 2);
}

// What the window's table cannot say of itself.

bool Overlap(const Bounds& a, const Bounds& b) {
    // Edges that only touch do not overlap, as each comparison is strict: a box from 0 to 10 and
    // one starting at 10 give 10 < 10, false.
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

TEST(MainWindowLayout, EveryControlLiesInsideItsGroupBoxAndTheWindow) {
    for (const ControlLayout& row : MainLayout) {
        const ControlLayout* group = row.Parent ? FindMainControl(row.Parent) : nullptr;
        // A row without a parent is measured against the client area, the same 542 by 363 that the
        // first test expects of the window. The tightest fit there is the row of buttons, ending
        // at 332 + 26 = 358.
        int width = group ? group->Place.Width : 542, height = group ? group->Place.Height : 363;
        if (row.Parent) {
            // Stops before the parent's kind is read through a null pointer, should a row name a
            // parent that the table does not hold.
            ASSERT_TRUE(group) << row.Name;
            EXPECT_EQ(group->Kind, ControlKind::GroupBox) << row.Name << " sits in a group box";
        }
        EXPECT_GE(row.Place.Left, 0) << row.Name;
        EXPECT_GE(row.Place.Top, 0) << row.Name;
        EXPECT_LE(row.Place.Left + row.Place.Width, width) << row.Name;
        EXPECT_LE(row.Place.Top + row.Place.Height, height) << row.Name;
    }
}

TEST(MainWindowLayout, NoTwoControlsOfOneParentOverlap) {
    // A label is as wide as its text: it is checked from its left edge on, up
    // to the next control on its row.
    for (const ControlLayout& a : MainLayout) {
        for (const ControlLayout& b : MainLayout) {
            // Comparing addresses within the one array takes each pair once and never a row with
            // itself. Rows of different parents are skipped because their places count from
            // different corners.
            if (&a >= &b || a.Parent != b.Parent) continue;
            Bounds first = a.Place, second = b.Place;
            // With a width of 0, two labels at the same spot would pass as apart, since 8 < 8 is
            // false; one pixel makes it 8 < 9. Working on copies leaves the table as it is.
            if (first.Width == 0) first.Width = 1;
            if (second.Width == 0) second.Width = 1;
            EXPECT_FALSE(Overlap(first, second)) << a.Name << " and " << b.Name;
        }
    }
}

// The design's tab order as Windows follows it: through each group box in
// turn, the group box itself no stop.
std::vector<std::string> DesignedTabSequence(const std::string& parent) {
    // The map sorts the rows by tab order, whatever their place in the table. Rows of equal order
    // replace one another, which the labels of a group box do with their shared -1; two real stops
    // with one order would lose a name here.
    std::map<int, const ControlRow*> byOrder;
    for (const ControlRow& row : layout)
        if (row.parent == parent) byOrder[row.tabOrder] = &row;
    std::vector<std::string> sequence;
    for (const auto& [order, row] : byOrder) {
        if (row->kind == ControlKind::GroupBox) {
            // Puts the stops of the group box where the box itself stands. From the window this
            // gives ListBox1, btPlay1, btAdd1, btDel1, then the four of GroupBox2, BitBtn1,
            // BitBtn2 and so on. The recursion ends after one step, as no group box in the table
            // holds another.
            for (const std::string& inside : DesignedTabSequence(row->name)) sequence.push_back(inside);
        } else if (TakesTabStop(row->kind)) {
            sequence.push_back(row->name);
        }
    }
    return sequence;
}

TEST(MainWindowLayout, CreationOrderIsTheDesignedTabOrder) {
    // Windows tabs through a window's children in the order they were made;
    // every control also follows its group box.
    EditorFixture fixture;
    fixture.Start();
    std::vector<std::string> created;
    std::map<int, bool> made;
    for (TControl* control : fixture.Ui.ControlsOf(*fixture.Main)) {
        if (control->Parent) {
            // An id not seen yet is inserted as false by operator[], so a child made before its
            // group box fails here.
            EXPECT_TRUE(made[control->Parent->Id]) << control->Name << " comes after its group box";
        }
        made[control->Id] = true;
        if (TakesTabStop(control->Kind)) created.push_back(control->Name);
    }
    EXPECT_EQ(created, DesignedTabSequence(""));
}

TEST(MainWindowLayout, IdsAreUniqueAndTheDialogButtonsCarryOkAndCancel) {
    std::map<int, std::string> byId;
    // emplace refuses a key that is already there and returns false, so the row named in the
    // message is the second one with that id.
    for (const ControlLayout& row : MainLayout) EXPECT_TRUE(byId.emplace(row.Id, row.Name).second) << row.Name;
    // 1 and 2 are the ids Windows gives OK and Cancel; its dialog keyboard handling sends 2 for
    // Esc, so renumbering these buttons would cut them off from the keys.
    EXPECT_EQ(FindMainControl(1)->Kind, ControlKind::BitBtnOk);
    EXPECT_EQ(FindMainControl(2)->Kind, ControlKind::BitBtnCancel);
    EXPECT_EQ(FindMainControl(99), nullptr);
}

TEST(MainWindowLayout, TheFileDialogs) {
    EditorFixture fixture;
    fixture.Start();
    const TOpenDialog& sounds = *fixture.Main->OpenDlg1;
    EXPECT_EQ(sounds.Title, "追加するWAVEﾌｧｲﾙを選択");
    EXPECT_EQ(sounds.FilterText, "WAVEﾌｧｲﾙ(*.wav)");
    EXPECT_EQ(sounds.FilterPattern, "*.wav");
    EXPECT_EQ(sounds.DefaultExtension, "wav");
    const TOpenDialog& savers = *fixture.Main->OpenDlg3;
    EXPECT_EQ(savers.Title, "追加するｽｸﾘｰﾝｾｰﾊﾞｰを選択");
    EXPECT_EQ(savers.FilterText, "ｽｸﾘｰﾝｾｰﾊﾞｰ(*.scr)");
    EXPECT_EQ(savers.FilterPattern, "*.scr");
    const TOpenDialog& pictures = *fixture.Main->OpenDlg4;
    EXPECT_EQ(pictures.Title, "追加する壁紙を選択");
    EXPECT_EQ(pictures.FilterText, "ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)");
    EXPECT_EQ(pictures.DefaultExtension, "bmp");
    // Checked both ways, so that a preview switched on for every dialog fails as well.
    EXPECT_TRUE(pictures.PicturePreview);
    EXPECT_FALSE(sounds.PicturePreview);
}

TEST(MainWindowLayout, ThePreviewWindowStartsHidden) {
    EditorFixture fixture;
    fixture.Start();
    EXPECT_FALSE(fixture.Ui.IsShown(*fixture.Disp));
    EXPECT_EQ(fixture.Disp->Caption(), "壁紙の表示");
    EXPECT_EQ(fixture.App.MainForm, fixture.Main.get()) << "created first, the main window";
}

// A control asked for as another component, or a row of a kind no component
// is made for, is a clear failure, not a control used as what it is not.
TEST(MainWindowLayout, AControlOfAnotherKindIsRefused) {
    EditorFixture fixture;
    fixture.Start();
    TfmMain& main = *fixture.Main;
    // The lookup has to return the very object the member points to, not merely one of the same
    // type.
    EXPECT_EQ(main.Get<TListBox>(main.ListBox3->Id), main.ListBox3);
    EXPECT_EQ(main.Get<TBitBtn>(main_id::BitBtn2), main.BitBtn2);
    // The lambdas only run in the loop below, each within its own EXPECT_THROW. The mix-ups mostly
    // go both ways, since a check that merely accepted a related type would pass in one direction.
    struct {
        const char* what;
        std::function<void()> ask;
    } const wrong[] = {
        {"a list as a button", [&] { main.Get<TButton>(main.ListBox1->Id); }},
        {"a button as a list", [&] { main.Get<TListBox>(main.btAdd1->Id); }},
        {"a glyph button as a button", [&] { main.Get<TButton>(main_id::BitBtn1); }},
        {"a button as a glyph button", [&] { main.Get<TBitBtn>(main.btShortCut->Id); }},
        {"a folder label as a group box", [&] { main.Get<TGroupBox>(main.FilePath4->Id); }},
        {"a group box as a label", [&] { main.Get<TLabel>(main_id::GroupBox5); }},
        {"no control at all", [&] { main.Get<TLabel>(99); }},
    };
    for (const auto& row : wrong) EXPECT_THROW(row.ask(), Exception) << row.what;

    // Counted before the refused calls, so that the last check can tell whether Add left a control
    // behind before it threw.
    std::size_t controls = fixture.Ui.ControlsOf(main).size();
    for (ControlKind kind : {ControlKind::Form, static_cast<ControlKind>(99)}) {
        EXPECT_THROW(main.Add({kind, "Odd", 300, 0, {0, 0, 10, 10}, "", 0}), Exception) << static_cast<int>(kind);
    }
    EXPECT_EQ(fixture.Ui.ControlsOf(main).size(), controls) << "nothing made of them";
}

// The exception box adds a full stop after a last character that sorts after ".".
TEST(ExceptionBox, FullStopRule) {
    // "c" is 0x63 and "." is 0x2E, so the stop is added; a text already ending in "." gets no
    // second one, because "." does not sort after itself.
    EXPECT_EQ(ExceptionBoxText("abc"), "abc.");
    EXPECT_EQ(ExceptionBoxText("abc."), "abc.");
    EXPECT_EQ(ExceptionBoxText("abc)"), "abc)") << "\")\" sorts before \".\"";
    // There is no last character to look at, and nothing is added.
    EXPECT_EQ(ExceptionBoxText(""), "");
    // The last byte is above 0x7F and would be negative in a signed char; compared that way it
    // would sort before "." and the stop would be missing.
    EXPECT_EQ(ExceptionBoxText("ｴﾗｰ"), "ｴﾗｰ.");
}

}  // namespace
