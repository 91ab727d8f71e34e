// A data file's lock and bulk-write mode.

#include "runtime/storage/DataFile.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/WriteTransaction.h"

namespace rt {

// Keeps lock and bulk mode as two flags on this thread's state of the file, both resting on a
// write transaction obtained through holdWriteTransaction. Neither flag nests: a second lock or
// beginBulk succeeds without taking anything, and one unlock or endBulk ends it. ReadHold works
// apart from them, with a plain read transaction.
bool DataFile::lock(int seconds)
{
    FileState& st = state();
    if (!st.open) {
        setError(FileNotOpen);
        return false;
    }
    if (injectedFault(diskName(), FaultPoint::Lock))
        return false;
    if (!st.locked) {
        // Seconds become milliseconds: 3 gives 3000, and a negative wait counts as 0.
        const int rc = holdWriteTransaction(st, std::max(seconds, 0) * 1000);
        if (rc != SQLITE_OK) {
            setError(FileIsAlreadyLocked);
            return false;
        }
        st.locked = true;
    }
    clearError();
    return true;
}

bool DataFile::unlock()
{
    FileState& st = state();
    clearError();
    if (!st.locked)
        return true;
    st.locked = false;
    return releaseWriteTransaction(st);
}

bool DataFile::beginBulk()
{
    FileState& st = state();
    if (!st.open) {
        setError(FileNotOpen);
        return false;
    }
    if (!st.bulk) {
        const int rc = holdWriteTransaction(st, FileState::defaultBusyMs);
        if (rc != SQLITE_OK)
            return st.fail(rc);
        st.bulk = true;
    }
    clearError();
    return true;
}

bool DataFile::endBulk()
{
    FileState& st = state();
    clearError();
    if (!st.bulk)
        return true;
    st.bulk = false;
    return releaseWriteTransaction(st);
}

bool DataFile::abandonBulk()
{
    FileState& st = state();
    if (!st.bulk)
        return true;
    st.bulk = false;
    // Since bulk is cleared first, the second argument tells whether the lock or a transaction
    // still needs the file.
    return undoWriteTransaction(st, st.locked || st.inTransaction) == SQLITE_OK;
}

DataFile::ReadHold::ReadHold(DataFile& file)
{
    // state_ stays null unless BEGIN succeeds here, so the destructor never ends a transaction
    // begun elsewhere.
    FileState& st = file.state();
    // A deferred transaction takes the read lock at the first read and keeps it to the end.
    if (st.open && st.db && !st.writeTransactionOpen() && sqlite3_get_autocommit(st.db.get())
        && st.db.exec("BEGIN") == SQLITE_OK)
        state_ = &st;
}

DataFile::ReadHold::~ReadHold()
{
    // Autocommit being on again means the transaction has already ended; after a failed COMMIT,
    // ROLLBACK lets the read lock go.
    if (state_ && state_->db && !sqlite3_get_autocommit(state_->db.get())
        && state_->db.exec("COMMIT") != SQLITE_OK)
        state_->db.exec("ROLLBACK");
}

} // namespace rt
