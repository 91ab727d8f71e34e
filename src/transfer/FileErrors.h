#pragma once
// The messages of the line file: "Error #2 - File Not Found" under a caption that names the
// operation and the file, with the stop icon.

#include <QFileDevice>
#include <QString>

namespace transfer {

struct FileError {
    int code = 0;
    QString text;
};

// The runtime's code and text for what went wrong with a file at that path.
FileError fileErrorOf(const QFileDevice& file, const QString& path, bool writing);
FileError injectedError(int code);

// Returns the button pressed.
int showFileError(
    const QString& operation, const QString& path, const FileError& error, int buttons, int defaultButton);

} // namespace transfer
