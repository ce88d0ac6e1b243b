#pragma once
// The file dialogs: an open dialog, and one with a preview pane of the
// selected picture. Both hide the read-only box and take only existing files.

#include <string>

class TOpenDialog {
public:
    TOpenDialog(std::string name, std::string title, std::string filterText, std::string filterPattern,
                std::string defaultExtension, bool picturePreview = false)
        : Name(std::move(name)), Title(std::move(title)), FilterText(std::move(filterText)),
          FilterPattern(std::move(filterPattern)), DefaultExtension(std::move(defaultExtension)),
          PicturePreview(picturePreview) {}

    const std::string Name, Title, FilterText, FilterPattern, DefaultExtension;
    const bool PicturePreview;
    std::string InitialDir;
    std::string FileName;  // the file chosen by the last Execute
    // False when the code page cannot carry the chosen file's true name:
    // FileName then shows "?" for each character it lacks.
    bool FileNameExact = true;

    // Runs the dialog modally; false when the user cancelled.
    bool Execute();
};
