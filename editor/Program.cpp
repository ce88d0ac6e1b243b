#include "editor/Program.h"

EditorWindows RunEditor(TApplication& application, EditorPlatform& platform) {
    application.Title = "ｻｳﾝﾄﾞ･ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択";
    EditorWindows windows;
    windows.Main = std::make_unique<TfmMain>(platform);
    windows.Disp = std::make_unique<TfmDisp>();
    application.Run();
    return windows;
}
