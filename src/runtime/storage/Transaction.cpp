#include "runtime/storage/Transaction.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/WriteTransaction.h"
#include "runtime/threads/RuntimeThread.h"

namespace rt {

namespace {

struct ThreadTransaction {
    DataFile* file = nullptr;
};

ThreadTransaction& active()
{
    return threadLocal<ThreadTransaction>();
}

// Undoes the transaction's changes and ends it; false with the error state from SQLite
// when even that fails.
bool undo(FileState& st)
{
    int rc = SQLITE_OK;
    if (st.transactionIsSavepoint) {
        rc = st.db.exec("ROLLBACK TO txn");
        if (rc == SQLITE_OK)
            rc = keepRecordNumbers(st);
        const int released = st.db.exec("RELEASE txn");
        rc = rc == SQLITE_OK ? released : rc;
        st.writesUndone(st.beforeTransaction);
    } else {
        // A lock or bulk mode taken inside the transaction outlives it.
        rc = undoWriteTransaction(st, st.locked || st.bulk);
    }
    st.inTransaction = st.transactionIsSavepoint = false;
    return rc == SQLITE_OK || st.fail(rc);
}

} // namespace

bool beginTransaction(DataFile& file, int seconds)
{
    if (active().file) {
        setError(LogoutAlreadyActive);
        return false;
    }
    FileState& st = file.state();
    if (!st.open) {
        setError(UnableToLogTransaction);
        return false;
    }
    if (injectedFault(file.diskName(), FaultPoint::Lock))
        return false;
    if (st.writeTransactionOpen()) {
        // Inside the file's own lock or bulk mode: a savepoint makes it undoable alone.
        if (st.db.exec("SAVEPOINT txn") != SQLITE_OK)
            return st.fail(st.db.errorCode());
        st.transactionIsSavepoint = true;
        st.beforeTransaction = st.currentRecord();
    } else if (holdWriteTransaction(st, std::max(seconds, 0) * 1000) != SQLITE_OK) {
        setError(UnableToLogTransaction);
        return false;
    }
    st.inTransaction = true;
    active().file = &file;
    clearError();
    return true;
}

bool commitTransaction()
{
    DataFile* file = active().file;
    if (!file) {
        setError(LogoutCouldNotBePerformed);
        return false;
    }
    active().file = nullptr;
    FileState& st = file->state();
    // A commit that fails keeps nothing: the changes are rolled back.
    if (injectedFault(file->diskName(), FaultPoint::Commit)) {
        undo(st);
        return false;
    }
    if (st.transactionIsSavepoint) {
        st.inTransaction = st.transactionIsSavepoint = false;
        if (st.db.exec("RELEASE txn") != SQLITE_OK)
            return st.fail(st.db.errorCode());
    } else {
        st.inTransaction = false;
        if (!releaseWriteTransaction(st))
            return false;
    }
    clearError();
    return true;
}

bool rollbackTransaction()
{
    DataFile* file = active().file;
    if (!file) {
        setError(LogoutCouldNotBePerformed);
        return false;
    }
    active().file = nullptr;
    if (!undo(file->state()))
        return false;
    clearError();
    return true;
}

bool transactionActive()
{
    return active().file != nullptr;
}

} // namespace rt
