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
// Undoes every change since the write transaction began; it goes on (and keeps the lock) when
// keepOpen, else it ends. Leaves the error state alone; returns the SQLite result code.
int undoWriteTransaction(FileState& st, bool keepOpen);
// Marks the record numbers this connection gave out as used, inside a write transaction whose
// changes were just undone: an undone record's number, which a position or a tag may still
// hold, must never go to a later record. Returns the SQLite result code.
int keepRecordNumbers(FileState& st);

} // namespace rt
