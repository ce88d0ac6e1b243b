#include "editor/Main.h"

#include "base/Version.h"
#include "editor/MainLayout.h"

FontSpec MainFont() { return {"ＭＳ Ｐゴシック", 15}; }

TfmMain::TfmMain(EditorPlatform& platform)
    : TForm("fmMain", "サウンド・ｽｸﾘｰﾝｾｰﾊﾞｰ･壁紙の選択  Ver " SHUFFLO_VERSION_TEXT, 542, 363, MainFont()), platform_(platform) {
    for (const ControlLayout& row : MainLayout) Add(row);
    GroupBox1 = Get<TGroupBox>(main_id::GroupBox1);
    GroupBox2 = Get<TGroupBox>(main_id::GroupBox2);
    GroupBox3 = Get<TGroupBox>(main_id::GroupBox3);
    GroupBox5 = Get<TGroupBox>(main_id::GroupBox5);
    lbFilePath1 = Get<TLabel>(main_id::lbFilePath1);
    lbFilePath2 = Get<TLabel>(main_id::lbFilePath2);
    lbFilePath3 = Get<TLabel>(main_id::lbFilePath3);
    lbFilePath4 = Get<TLabel>(main_id::lbFilePath4);
    FilePath1 = Get<TLabel>(main_id::FilePath1);
    FilePath3 = Get<TLabel>(main_id::FilePath3);
    FilePath4 = Get<TLabel>(main_id::FilePath4);
    BitBtn1 = Get<TBitBtn>(main_id::BitBtn1);
    BitBtn2 = Get<TBitBtn>(main_id::BitBtn2);
    btShortCut = Get<TButton>(main_id::btShortCut);
    btUnInstall = Get<TButton>(main_id::btUnInstall);
    ListBox1 = Get<TListBox>(main_id::ListBox1);
    ListBox2 = Get<TListBox>(main_id::ListBox2);
    ListBox3 = Get<TListBox>(main_id::ListBox3);
    ListBox4 = Get<TListBox>(main_id::ListBox4);
    btPlay1 = Get<TButton>(main_id::btPlay1);
    btAdd1 = Get<TButton>(main_id::btAdd1);
    btDel1 = Get<TButton>(main_id::btDel1);
    btPlay2 = Get<TButton>(main_id::btPlay2);
    btAdd2 = Get<TButton>(main_id::btAdd2);
    btDel2 = Get<TButton>(main_id::btDel2);
    btPlay3 = Get<TButton>(main_id::btPlay3);
    btAdd3 = Get<TButton>(main_id::btAdd3);
    btDel3 = Get<TButton>(main_id::btDel3);
    btPlay4 = Get<TButton>(main_id::btPlay4);
    btAdd4 = Get<TButton>(main_id::btAdd4);
    btDel4 = Get<TButton>(main_id::btDel4);

    OpenDlg1 = std::make_unique<TOpenDialog>("OpenDlg1", "追加するWAVEﾌｧｲﾙを選択", "WAVEﾌｧｲﾙ(*.wav)", "*.wav", "wav");
    OpenDlg3 = std::make_unique<TOpenDialog>("OpenDlg3", "追加するｽｸﾘｰﾝｾｰﾊﾞｰを選択", "ｽｸﾘｰﾝｾｰﾊﾞｰ(*.scr)", "*.scr",
                                             "scr");
    OpenDlg4 = std::make_unique<TOpenDialog>("OpenDlg4", "追加する壁紙を選択", "ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)", "*.bmp", "bmp",
                                             true);

    // The exit sounds live in the folder shown above them, and share its dialog.
    Categories = {{
        {ListBox1, btPlay1, btAdd1, btDel1, FilePath1, OpenDlg1.get()},
        {ListBox2, btPlay2, btAdd2, btDel2, FilePath1, OpenDlg1.get()},
        {ListBox3, btPlay3, btAdd3, btDel3, FilePath3, OpenDlg3.get()},
        {ListBox4, btPlay4, btAdd4, btDel4, FilePath4, OpenDlg4.get()},
    }};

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
