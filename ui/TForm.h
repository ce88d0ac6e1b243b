#pragma once
// A window with a fixed dialog frame, the system menu and the close button,
// laid out for 96 dpi, centred on the screen. It owns its controls.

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
    bool Visible() const { return formPeer_->Visible(); }
    void Close() { formPeer_->Close(); }
    std::uintptr_t Handle() const { return formPeer_->Handle(); }
    // Places the window by its outer size, frame included, in screen pixels;
    // meant for the show event. Without it a show sizes and centres the window by its client area.
    void SetOuterBounds(Bounds outer) { outer_ = outer; }

    // Makes the component the row's kind names, inside the control of the
    // row's parent id, next in its siblings' tab order. Throws for a kind
    // no component is made for.
    TControl& Add(const ControlLayout& row);
    // The control of that id; throws when there is none.
    TControl& Control(int id) const;
    // The control of that id as the component it was made as; throws when
    // there is none, or when it is another component.
    template <typename Component> Component* Get(int id) const {
        TControl& control = Control(id);
        if (!Component::IsKind(control.Kind)) RefuseKind(control);
        return &static_cast<Component&>(control);
    }
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }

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
