#pragma once
// The open and save file dialogs, as windows of the runtime thread that asks, so that they
// wait like any window and the scripted user can answer them. The dialog never changes the
// current directory, so a file picked in another folder does not move the data files.

#include <QString>
#include <optional>

namespace rt {

// The Qt object name of the dialog window.
inline constexpr const char* kFileDialogName = "FILEDIALOG$WINDOW";

struct FileDialogRequest {
    QString title;
    // Pairs of a description and its patterns: "Import Files|*.CSV|All Files|*.*"; patterns
    // match without regard to case.
    QString filter;
    QString start; // the name it opens on; its folder is the one listed
    bool save = false; // save: asks before replacing a file; open: the file must exist
    // Save: a name typed without an extension takes the one of the chosen type ("*.odt").
    bool addTypeSuffix = false;
};

// The whole path chosen, or nullopt when the user cancelled.
std::optional<QString> askFileName(const FileDialogRequest& request);

} // namespace rt
