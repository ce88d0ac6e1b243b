#include "ui/TControl.h"

#include "ui/TApplication.h"

TControl::TControl(TForm* owner, TControl* parent, const ControlSpec& spec)
    : Owner(owner), Parent(parent), Kind(spec.Kind), Name(spec.Name), Id(spec.Id), Design(spec.Place), Tag(spec.Tag),
      TabOrder(spec.TabOrder) {}

TControl::~TControl() = default;

void TControl::Click() {
    if (OnClick && Enabled()) Application().HandleEvent([this] { OnClick(*this); });
}

void TControl::DblClick() {
    if (OnDblClick && Enabled()) Application().HandleEvent([this] { OnDblClick(*this); });
}
