#pragma once
// Opens a data file, repairing what can be repaired: a lock left behind, a missing file,
// damaged keys. What cannot be repaired is reported with a standard message and ends the
// program, so the call returns only with the file open.

#include "runtime/storage/DataFile.h"

namespace shared {

// The file's name as the messages give it: its label, or for a file whose name on disk
// comes from a variable (the tag file), that name.
QString fileMessageName(const rt::DataFile& file);

// Every procedure passes (false, true, true, any); access is used only when
// useDefaultAccess is false.
void OpenFileWithRecovery(
    rt::DataFile& file, bool creationRefused, bool createWhenMissing, bool useDefaultAccess, int access);

} // namespace shared
