#pragma once
// A one-file transaction of the current runtime thread: the file is locked against every
// other station and thread (waiting up to the seconds given), its changes are logged, and
// commit makes them permanent or roll back undoes them.

#include "runtime/storage/DataFile.h"

namespace rt {

// 56 when this thread already has a transaction; 48 when the lock is not had within the
// wait or the file is not open.
bool beginTransaction(DataFile& file, int seconds);
bool commitTransaction(); // 91 when none is active
bool rollbackTransaction(); // 91 when none is active
bool transactionActive();

} // namespace rt
