#pragma once
// The SQLite write transaction under a file's lock, bulk mode and one-file transactions:
// begun by the first of them (taking the write lock against every other connection) and
// committed when the last lets go.

namespace rt {

class FileState;

// Begins the connection's write transaction unless one of the holders has it already.
// Returns the SQLite result code.
int holdWriteTransaction(FileState& st, int waitMs);
// Commits when no holder is left; returns false with the error state set on failure (the
// changes are then rolled back).
bool releaseWriteTransaction(FileState& st);

} // namespace rt
