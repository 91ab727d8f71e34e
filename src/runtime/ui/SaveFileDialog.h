#pragma once
// The save dialog a procedure asks for a file name with: the file chooser as a window of the
// calling runtime thread, above its newest window and modal to that thread alone. The thread
// waits in it as in any window of its own, so the other runtime threads go on meanwhile.

#include <QString>
#include <vector>

class QFileDialog;

namespace rt {

struct SaveFileRequest {
    QString caption;
    QString suggestedPath; // the folder shown and the name offered
    QString nameFilter; // "PDF files (*.pdf)"
    QString defaultSuffix; // added to a name typed without one: "pdf"
};

// The path chosen, or an empty text when the user cancelled (and off a runtime thread, where
// nobody can be asked). Replacing a file is not confirmed here: the caller asks in its words.
QString askSaveFileName(const SaveFileRequest& request);

// For the scripted user: the save dialogs open now, oldest first.
std::vector<QFileDialog*> openSaveDialogs();

} // namespace rt
