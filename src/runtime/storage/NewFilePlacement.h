#pragma once
// How a new data file appears in the data folder: built under a temporary name beside its
// place, then linked into place by the file system alone, never over anything that stands
// there and never by copying (a copy would follow a link out of the folder and let another
// station open a half-made file). The functions answer 0 or the operating system's errno.

#include <QString>

namespace rt {

enum class Standing {
    Nothing,
    AFile, // a regular file, directly or through a link
    InTheWay, // a directory, a dangling link or anything else that is no file
};
// What stands at the path; *error says why it is in the way (or why it cannot be told).
Standing whatStandsAt(const QString& path, int* error);

// Creates an empty temporary file for a new `path`, named after it and after this
// process, and gives its name.
int claimTemporaryFor(const QString& path, QString* temporary);
// Removes the temporary files (and their journals) that creates of `path` left when their
// process died on this machine; those of live processes, or of other machines, stay.
void removeDeadTemporariesFor(const QString& path);
// Moves the temporary file into place; EEXIST when anything stands there. The temporary is
// gone when this succeeds.
int linkIntoPlace(const QString& temporary, const QString& path);
// Removes a temporary file and its journal.
void removeTemporary(const QString& temporary);

} // namespace rt
