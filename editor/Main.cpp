#include "editor/Main.h"

#include "base/Version.h"

FontSpec MainFont() { return {"ＭＳ Ｐゴシック", 15}; }

TfmMain::TfmMain(EditorPlatform& platform)
    : TForm("fmMain", "サウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択  Ver " SHUFFLO_VERSION_TEXT, 542, 363, MainFont()), platform_(platform) {
    // Created in tab order: a group box's controls follow it.
    auto group = [this](TGroupBox*& box, TListBox*& list, TButton*& play, TButton*& add, TButton*& del,
                        const std::string& boxNumber, const std::string& number, Bounds bounds,
                        const std::string& caption, const std::string& playText, int tabOrder) {
        box = Add<TGroupBox>(nullptr, "GroupBox" + boxNumber, bounds, caption);
        box->TabOrder = tabOrder;
        list = Add<TListBox>(box, "ListBox" + number, Bounds{10, 40, 238, 82});
        play = Add<TButton>(box, "btPlay" + number, Bounds{16, 126, 64, 24}, playText);
        add = Add<TButton>(box, "btAdd" + number, Bounds{96, 126, 64, 24}, "追 加");
        del = Add<TButton>(box, "btDel" + number, Bounds{176, 126, 64, 24}, "除 外");
        list->TabOrder = 0;
        play->TabOrder = 1;
        add->TabOrder = 2;
        del->TabOrder = 3;
    };
    group(GroupBox1, ListBox1, btPlay1, btAdd1, btDel1, "1", "1", Bounds{7, 4, 258, 158}, " 起動時のサウンド ", "再 生", 0);
    lbFilePath1 = Add<TLabel>(GroupBox1, "lbFilePath1", Bounds{8, 20, 0, 15}, "ﾌｧｲﾙの場所：");
    FilePath1 = Add<TLabel>(GroupBox1, "FilePath1", Bounds{95, 20, 0, 15}, "FilePath1");

    group(GroupBox2, ListBox3, btPlay3, btAdd3, btDel3, "2", "3", Bounds{277, 4, 258, 158}, " スクリーンセーバー ", "表 示", 1);
    lbFilePath3 = Add<TLabel>(GroupBox2, "lbFilePath3", Bounds{8, 20, 0, 15}, "ﾌｧｲﾙの場所：");
    FilePath3 = Add<TLabel>(GroupBox2, "FilePath3", Bounds{95, 20, 0, 15}, "FilePath3");

    BitBtn1 = Add<TBitBtn>(nullptr, "BitBtn1", Bounds{304, 332, 94, 26}, "設定保存", TBitBtn::Kind::Ok);
    BitBtn1->TabOrder = 2;
    BitBtn2 = Add<TBitBtn>(nullptr, "BitBtn2", Bounds{424, 332, 94, 26}, "設定破棄", TBitBtn::Kind::Cancel);
    BitBtn2->TabOrder = 3;
    btShortCut = Add<TButton>(nullptr, "btShortCut", Bounds{8, 332, 120, 26}, "自動起動の登録");
    btShortCut->TabOrder = 4;
    btUnInstall = Add<TButton>(nullptr, "btUnInstall", Bounds{144, 332, 120, 26}, "自動起動の解除");
    btUnInstall->TabOrder = 5;

    group(GroupBox5, ListBox2, btPlay2, btAdd2, btDel2, "5", "2", Bounds{7, 168, 258, 158}, " 終了時のサウンド ", "再 生", 6);
    lbFilePath2 = Add<TLabel>(GroupBox5, "lbFilePath2", Bounds{8, 20, 0, 15}, "ﾌｧｲﾙの場所： （同上）");

    group(GroupBox3, ListBox4, btPlay4, btAdd4, btDel4, "3", "4", Bounds{277, 168, 258, 158}, " 壁　紙 ", "表 示", 7);
    lbFilePath4 = Add<TLabel>(GroupBox3, "lbFilePath4", Bounds{8, 20, 0, 15}, "ﾌｧｲﾙの場所：");
    FilePath4 = Add<TLabel>(GroupBox3, "FilePath4", Bounds{95, 20, 0, 15}, "FilePath4");

    ListBox1->Tag = btPlay1->Tag = 1;
    ListBox2->Tag = btPlay2->Tag = 2;

    OpenDlg1 = std::make_unique<TOpenDialog>("OpenDlg1", "追加するWAVEﾌｧｲﾙを選択", "WAVEﾌｧｲﾙ(*.wav)", "*.wav", "wav");
    OpenDlg3 = std::make_unique<TOpenDialog>("OpenDlg3", "追加するｽｸﾘｰﾝｾｰﾊﾞｰを選択", "ｽｸﾘｰﾝｾｰﾊﾞｰ(*.scr)", "*.scr",
                                             "scr");
    OpenDlg4 = std::make_unique<TOpenDialog>("OpenDlg4", "追加する壁紙を選択", "ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)", "*.bmp", "bmp",
                                             true);

    auto wire = [this](TControl::Event& event, void (TfmMain::*handler)(TControl&)) {
        event = [this, handler](TControl& sender) { (this->*handler)(sender); };
    };
    wire(OnShow, &TfmMain::FormShow);
    wire(BitBtn1->OnClick, &TfmMain::btSaveClick);
    wire(BitBtn2->OnClick, &TfmMain::btQuitClick);
    wire(btShortCut->OnClick, &TfmMain::btShortCutClick);
    wire(btUnInstall->OnClick, &TfmMain::btUnInstallClick);
    wire(ListBox1->OnDblClick, &TfmMain::btPlayClick);
    wire(ListBox2->OnDblClick, &TfmMain::btPlayClick);
    wire(btPlay1->OnClick, &TfmMain::btPlayClick);
    wire(btPlay2->OnClick, &TfmMain::btPlayClick);
    wire(ListBox3->OnDblClick, &TfmMain::btPlay3Click);
    wire(btPlay3->OnClick, &TfmMain::btPlay3Click);
    wire(ListBox4->OnDblClick, &TfmMain::btPlay4Click);
    wire(btPlay4->OnClick, &TfmMain::btPlay4Click);
    wire(btAdd1->OnClick, &TfmMain::btAdd1Click);
    wire(btAdd2->OnClick, &TfmMain::btAdd2Click);
    wire(btAdd3->OnClick, &TfmMain::btAdd3Click);
    wire(btAdd4->OnClick, &TfmMain::btAdd4Click);
    wire(btDel1->OnClick, &TfmMain::btDel1Click);
    wire(btDel2->OnClick, &TfmMain::btDel2Click);
    wire(btDel3->OnClick, &TfmMain::btDel3Click);
    wire(btDel4->OnClick, &TfmMain::btDel4Click);
}

void TfmMain::btQuitClick(TControl&) { Close(); }
