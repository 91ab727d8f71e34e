#pragma once
// The tag file as the tagging services use it: the counted open and close, the tag record's
// key fields, the test for a walk that has left the table, and the halt on a failed write.

#include "shared/tags/Tagging.h"

#include <QString>

namespace shared::tagfile {

// Opens the tag file on this runtime thread when it is not open yet (through
// OpenFileWithRecovery, with TagFileOpenMode), and counts the use with the procedures'
// holds of it (HeldFiles).
void open();
// Counts a use out; the file closes once this thread has no use of it left, of either kind.
void close();

// The walk of FirstTaggedPointer holds one use until it ends, however often it is restarted.
void holdForWalk();
void releaseWalk();

// Puts the current user, the table and the pointer into the tag record.
void fillKey(TagTableNumber table, RecordPointer pointer);
// The tag record with every field at its lowest, then the current user and the table: the
// place before the table's first tag in either key.
void fillLowest(TagTableNumber table);

// Tags were added to (by > 0) or removed from the table: the cached count follows when it is
// this table's, and is forgotten otherwise.
void countChanged(TagTableNumber table, int by);

// True when the last read failed, or the tag record it read belongs to another table or user.
bool scanEnded(bool readSucceeded, TagTableNumber table);

// When the last operation on the tag file left an error, the program ends with
// "Error #<n> - <text> (<operation>)" in a "Halt" box; the writes gathered in bulk mode are
// undone first.
void checkWrite(const QString& operation);

} // namespace shared::tagfile
