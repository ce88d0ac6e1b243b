#include "editor/CategoryPanels.h"

namespace {

//                                name        title                         filter                  pattern  extension preview
const FileDialogSpec Sounds   = {"OpenDlg1", "追加するWAVEﾌｧｲﾙを選択",       "WAVEﾌｧｲﾙ(*.wav)",       "*.wav", "wav", false};
const FileDialogSpec Savers   = {"OpenDlg3", "追加するｽｸﾘｰﾝｾｰﾊﾞｰを選択",     "ｽｸﾘｰﾝｾｰﾊﾞｰ(*.scr)",     "*.scr", "scr", false};
const FileDialogSpec Pictures = {"OpenDlg4", "追加する壁紙を選択",           "ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)",      "*.bmp", "bmp", true};

}  // namespace

// Group boxes at 96 dpi, in the window's client area.
//  category               number group       left top  width height  caption                folder                    dialog     play
const std::array<CategoryPanel, CategoryCount> CategoryPanels = {{
    {Category::StartSound,  '1', "GroupBox1", {7, 4, 258, 158},     " 起動時のサウンド ",   PanelFolder::Sounds,      &Sounds,   PanelAction::PlaySound},
    {Category::ScreenSaver, '3', "GroupBox2", {277, 4, 258, 158},   " スクリーンセーバー ", PanelFolder::System,      &Savers,   PanelAction::OpenFile},
    {Category::ExitSound,   '2', "GroupBox5", {7, 168, 258, 158},   " 終了時のサウンド ",   PanelFolder::SoundsAbove, &Sounds,   PanelAction::PlaySound},
    {Category::Wallpaper,   '4', "GroupBox3", {277, 168, 258, 158}, " 壁　紙 ",             PanelFolder::Windows,     &Pictures, PanelAction::ShowPicture},
}};

const char* PlayCaption(PanelAction action) { return action == PanelAction::PlaySound ? "再 生" : "表 示"; }
