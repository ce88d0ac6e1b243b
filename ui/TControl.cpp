#include "ui/TControl.h"

#include "ui/TApplication.h"

TControl::TControl(TForm* owner, TControl* parent, ControlKind kind, std::string name, Bounds bounds)
    : Owner(owner), Parent(parent), Kind(kind), Name(std::move(name)), Design(bounds) {}

TControl::~TControl() = default;

void TControl::Click() {
    if (OnClick && Enabled()) Application().HandleEvent([this] { OnClick(*this); });
}

void TControl::DblClick() {
    if (OnDblClick && Enabled()) Application().HandleEvent([this] { OnDblClick(*this); });
}
