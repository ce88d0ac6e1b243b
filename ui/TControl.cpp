#include "ui/TControl.h"

#include "ui/TApplication.h"

TControl::TControl(TForm* owner, TControl* parent, const ControlLayout& row)
    : Owner(owner), Parent(parent), Kind(row.Kind), Name(row.Name), Id(row.Id), Design(row.Place), Tag(row.Tag) {}

TControl::~TControl() = default;

void TControl::Click() {
    if (OnClick && Enabled()) Application().HandleEvent([this] { OnClick(*this); });
}

void TControl::DblClick() {
    if (OnDblClick && Enabled()) Application().HandleEvent([this] { OnDblClick(*this); });
}
