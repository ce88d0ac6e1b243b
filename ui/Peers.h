#pragma once
// What a component asks of the window system behind it. The real backend
// answers with windows and controls, the headless one from memory.

#include <cstdint>
#include <string>

// A rectangle in pixels.
struct Bounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// A width by height rectangle in the middle of area; the division truncates toward zero.
constexpr Bounds CentredIn(const Bounds& area, int width, int height) {
    return {area.Left + (area.Width - width) / 2, area.Top + (area.Height - height) / 2, width, height};
}

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

class ListBoxPeer : public virtual ControlPeer {
public:
    virtual int Count() const = 0;
    virtual std::string Item(int index) const = 0;
    virtual void Add(const std::string& item) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // The selected item, -1 for none.
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;
};

class FormPeer : public virtual ControlPeer {
public:
    // Makes the window visible (after its show event) and keeps it until Close:
    // at outer, in screen pixels, when given, else sized by its client area and centred.
    virtual void Show(const Bounds* outer) = 0;
    // Shows the window as Show does and returns when it has been closed.
    virtual void ShowModal(const Bounds* outer) = 0;
    virtual bool Visible() const = 0;
    virtual void Close() = 0;
    // The window's handle, for calls that want an owner; 0 where there is none.
    virtual std::uintptr_t Handle() const = 0;
};

class ImagePeer : public virtual ControlPeer {
public:
    // Loads a bitmap file, replacing the picture shown; throws when it is none.
    virtual void LoadPicture(const std::string& path) = 0;
    virtual int PictureWidth() const = 0;
    virtual int PictureHeight() const = 0;
};
