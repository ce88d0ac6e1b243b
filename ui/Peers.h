#pragma once
// What a component asks of the window system behind it. The real backend
// answers with windows and controls, the headless one from memory.

#include <string>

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
    // Makes the window visible (after its show event) and keeps it until Close.
    virtual void Show() = 0;
    virtual bool Visible() const = 0;
    virtual void Close() = 0;
};
