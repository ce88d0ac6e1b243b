#pragma once
// The base of every component: design bounds at 96 dpi relative to its
// parent, tab order, tag, caption and enabled state kept by its peer, and
// the click events the user raises.

#include <functional>
#include <memory>
#include <string>

#include "ui/Peers.h"

class TForm;


enum class ControlKind { Form, GroupBox, Label, Button, BitBtnOk, BitBtnCancel, ListBox, Image };

// A control as a row of its form's layout table gives it.
struct ControlLayout {
    ControlKind Kind;
    const char* Name;
    int Id;               // its id in the real window, unique in its form
    int Parent;           // the id of the group box it sits in; 0 for the form itself
    Bounds Place;         // at 96 dpi, relative to its parent; Width 0 for a label: as wide as its text
    const char* Caption;  // "" for a list box or an image
    int Tag;
};

// Labels and pictures take no focus; every other control has its place in
// the tab order.
constexpr bool InTabOrder(ControlKind kind) { return kind != ControlKind::Label && kind != ControlKind::Image; }

class TControl {
public:
    using Event = std::function<void(TControl& sender)>;

    TControl(TForm* owner, TControl* parent, const ControlLayout& row);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    std::string Caption() const { return peer_->Text(); }
    void SetCaption(const std::string& caption) { peer_->SetText(caption); }
    bool Enabled() const { return peer_->Enabled(); }
    void SetEnabled(bool enabled) { peer_->SetEnabled(enabled); }

    // What the user does; the handler runs under the application's exception box.
    void Click();
    void DblClick();

    TForm* Owner;
    TControl* Parent;
    const ControlKind Kind;
    const std::string Name;
    const int Id;
    const Bounds Design;  // Width 0 for a label: as wide as its text
    int Tag;
    // Among its siblings, counted in the order the form creates them, which
    // is the tab order of the real window; -1 when not in the tab order.
    int TabOrder = -1;
    Event OnClick, OnDblClick;

protected:
    void SetPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }
    ControlPeer& Peer() const { return *peer_; }

private:
    std::unique_ptr<ControlPeer> peer_;
};
