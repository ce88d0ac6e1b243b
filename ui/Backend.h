#pragma once
// The window system behind the components: real Win32 windows, or memory
// where a test plays the user.

#include <memory>
#include <string>

#include "ui/Dialogs.h"
#include "ui/Peers.h"

class TControl;
class TForm;
class TImage;
class TListBox;
class TOpenDialog;

class UiBackend {
public:
    virtual ~UiBackend() = default;

    virtual std::unique_ptr<FormPeer> CreateForm(TForm& form) = 0;
    // Group boxes, labels, buttons and images: controls with a text and an enabled state.
    virtual std::unique_ptr<ControlPeer> CreateControl(TControl& control, const std::string& caption) = 0;
    virtual std::unique_ptr<ListBoxPeer> CreateListBox(TListBox& list) = 0;
    virtual std::unique_ptr<ImagePeer> CreateImage(TImage& image) = 0;
    // The primary screen's size in pixels.
    virtual Bounds Screen() = 0;

    // A modal message dialog of the editor's own; what the user answered.
    virtual ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons) = 0;
    // Runs a file dialog; fills its FileName and gives true when the user chose a file.
    virtual bool ExecuteOpenDialog(TOpenDialog& dialog) = 0;
    // The exception box: caption the application title, error icon, OK.
    virtual void ShowException(const std::string& title, const std::string& text) = 0;

    // Shows the main form and runs until it is closed.
    virtual void Run(TForm& mainForm) = 0;
};
