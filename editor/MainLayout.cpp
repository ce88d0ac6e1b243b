#include "editor/MainLayout.h"

using namespace main_id;

// Places at 96 dpi, relative to the client area.
//  kind                        name           id       parent  left top width height  caption          tag
const std::array<ControlLayout, 4> CommandButtons = {{
    {ControlKind::BitBtnOk,     "BitBtn1",     BitBtn1,  0,     {304, 332, 94, 26},    "設定保存",       0},
    {ControlKind::BitBtnCancel, "BitBtn2",     BitBtn2,  0,     {424, 332, 94, 26},    "設定破棄",       0},
    {ControlKind::Button,       "btShortCut",  Numbered, 0,     {8, 332, 120, 26},     "自動起動の登録", 0},
    {ControlKind::Button,       "btUnInstall", Numbered, 0,     {144, 332, 120, 26},   "自動起動の解除", 0},
}};

namespace {

// A control inside every panel; its name is the stem and the panel's number.
struct PanelControl {
    ControlKind Kind;
    const char* Stem;
    Bounds Place;         // at 96 dpi, relative to the group box; a label's width 0: as wide as its text
    const char* Caption;  // null: the panel's row says
};

// In the order the window creates them.
//                             kind                  stem          left top width height  caption
constexpr PanelControl ListRow          = {ControlKind::ListBox, "ListBox",    {10, 40, 238, 82},  ""};
constexpr PanelControl PlayRow          = {ControlKind::Button,  "btPlay",     {16, 126, 64, 24},  nullptr};
constexpr PanelControl AddRow           = {ControlKind::Button,  "btAdd",      {96, 126, 64, 24},  "追 加"};
constexpr PanelControl DelRow           = {ControlKind::Button,  "btDel",      {176, 126, 64, 24}, "除 外"};
constexpr PanelControl FolderCaptionRow = {ControlKind::Label,   "lbFilePath", {8, 20, 0, 15},     "ﾌｧｲﾙの場所："};
constexpr PanelControl FolderRow        = {ControlKind::Label,   "FilePath",   {95, 20, 0, 15},    nullptr};
// The folder caption of a panel that shares the folder shown above it.
constexpr const char* SameFolderCaption = "ﾌｧｲﾙの場所： （同上）";

class LayoutMaker {
public:
    explicit LayoutMaker(MainWindowLayout& layout) : layout_(layout) {}

    int Add(const ControlLayout& row) {
        int id = row.Id == Numbered ? next_++ : row.Id;
        layout_.Rows.push_back(row);
        layout_.Rows.back().Id = id;
        return id;
    }

    void Panel(const CategoryPanel& panel) {
        PanelIds ids = {};
        ids.Group = Add({ControlKind::GroupBox, panel.GroupName, Numbered, 0, panel.Place, panel.Caption, 0});
        // The design tells the sound lists apart by the tags of their lists and play buttons: 1, 2.
        int tag = panel.Play == PanelAction::PlaySound ? ++soundPanels_ : 0;
        ids.List = Inside(ids.Group, panel, ListRow, ListRow.Caption, tag);
        ids.Play = Inside(ids.Group, panel, PlayRow, PlayCaption(panel.Play), tag);
        ids.Add = Inside(ids.Group, panel, AddRow, AddRow.Caption, 0);
        ids.Del = Inside(ids.Group, panel, DelRow, DelRow.Caption, 0);
        bool shared = panel.Folder == PanelFolder::SoundsAbove;
        ids.FolderCaption =
            Inside(ids.Group, panel, FolderCaptionRow, shared ? SameFolderCaption : FolderCaptionRow.Caption, 0);
        // Its design text is its name, which the first show replaces with the folder.
        if (!shared) ids.Folder = Inside(ids.Group, panel, FolderRow, nullptr, 0);
        layout_.Panels.push_back(ids);
    }

private:
    int Inside(int group, const CategoryPanel& panel, const PanelControl& control, const char* caption, int tag) {
        const char* name = Keep(control.Stem + std::string(1, panel.Number));
        return Add({control.Kind, name, Numbered, group, control.Place, caption ? caption : name, tag});
    }
    const char* Keep(std::string text) {
        layout_.Texts.push_front(std::move(text));
        return layout_.Texts.front().c_str();
    }

    MainWindowLayout& layout_;
    int next_ = First;
    int soundPanels_ = 0;
};

}  // namespace

MainWindowLayout MakeMainLayout(const std::vector<CategoryPanel>& panels, const std::vector<ControlLayout>& commands,
                                int panelsBeforeCommands) {
    MainWindowLayout layout;
    LayoutMaker maker(layout);
    for (std::size_t made = 0; made <= panels.size(); ++made) {
        if (made == static_cast<std::size_t>(panelsBeforeCommands))
            for (const ControlLayout& button : commands) maker.Add(button);
        if (made < panels.size()) maker.Panel(panels[made]);
    }
    return layout;
}

const MainWindowLayout MainWindow = MakeMainLayout({CategoryPanels.begin(), CategoryPanels.end()},
                                                  {CommandButtons.begin(), CommandButtons.end()}, PanelsBeforeCommands);
const std::vector<ControlLayout>& MainLayout = MainWindow.Rows;

const ControlLayout* FindMainControl(int id) {
    for (const ControlLayout& row : MainLayout)
        if (row.Id == id) return &row;
    return nullptr;
}
