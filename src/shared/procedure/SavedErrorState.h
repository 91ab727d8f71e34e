#pragma once
// The error of a failed operation inside a transaction, kept across the roll-back so
// that the next standard message reports it (and consumes it).

#include <QString>

namespace shared {

struct SavedErrorState {
    int code = 0; // SavedErrorCode
    QString text; // SavedErrorText, up to 255 characters
    int fileCode = 0; // SavedFileErrorCode: the storage engine's own code, as a number
    QString fileText; // SavedFileErrorText, up to 255 characters
};

// One for the whole program, like the other globals.
SavedErrorState& savedErrorState();

// Copies the current error state into the saved one, then rolls back the active
// transaction, if any.
void SaveFileErrorState();

} // namespace shared
