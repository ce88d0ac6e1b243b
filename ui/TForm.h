#pragma once
// A fixed dialog frame with system menu and close button, laid out at 96 dpi.

#include <memory>
#include <optional>
#include <vector>

#include "ui/Backend.h"
#include "ui/TControl.h"

struct FontSpec {
    std::string Face;
    int Height = 15;  // character height in pixels at 96 dpi
};

class TForm : public TControl {
public:
    // ClientWidth/Height at 96 dpi.
    TForm(std::string name, std::string caption, int clientWidth, int clientHeight, FontSpec font);
    ~TForm() override;

    void Show();       // the show event, then visible
    void ShowModal();  // the same, and returns when the window is closed
    void Close() { formPeer_->Close(); }
    std::uintptr_t Handle() const { return formPeer_->Handle(); }
    // Frame included, screen pixels, for the show event; else a show centres by client size.
    void SetOuterBounds(Bounds outer) { outer_ = outer; }

    // Made in table order, which is the tab order; throws for a kind no component is made for.
    TControl& Add(const ControlLayout& row);
    // Throws when there is none.
    TControl& Control(int id) const;
    // Throws when there is none, or it is another component.
    template <typename Component> Component* Get(int id) const {
        TControl& control = Control(id);
        if (!Component::IsKind(control.Kind)) RefuseKind(control);
        return &static_cast<Component&>(control);
    }

    const int ClientWidth, ClientHeight;
    const FontSpec Font;
    const std::string InitialCaption;
    TNotifyEvent OnShow = nullptr;

private:
    [[noreturn]] void RefuseKind(const TControl& control) const;

    FormPeer* formPeer_;  // owned as the control's peer
    std::optional<Bounds> outer_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
