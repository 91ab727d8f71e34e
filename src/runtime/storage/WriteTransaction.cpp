#include "runtime/storage/WriteTransaction.h"

#include "runtime/storage/FileState.h"

namespace rt {

namespace {

int beginWrites(FileState& st, int waitMs)
{
    st.db.setBusyTimeout(waitMs);
    int rc = st.db.exec("BEGIN IMMEDIATE");
    st.db.setBusyTimeout(FileState::defaultBusyMs);
    // A savepoint at the start lets an undo keep the transaction, and with it the lock, until
    // the record numbers it gave out are marked as used.
    if (rc == SQLITE_OK && (rc = st.db.exec("SAVEPOINT writes")) != SQLITE_OK)
        st.db.exec("ROLLBACK");
    st.beforeWrites = st.currentRecord();
    return rc;
}

bool transactionActive(const FileState& st)
{
    return sqlite3_get_autocommit(st.db.get()) == 0;
}

int runWithNumbers(FileState& st, const char* sql)
{
    int rc = SQLITE_OK;
    SqlStatement s = st.db.prepare(QString::fromLatin1(sql), &rc);
    if (!s)
        return rc;
    s.bind(1, st.highestAdded);
    s.bindText(2, st.schema.decl().label.toUtf8());
    rc = s.step();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

int holdWriteTransaction(FileState& st, int waitMs)
{
    if (st.writeTransactionOpen())
        return SQLITE_OK;
    return beginWrites(st, waitMs);
}

bool releaseWriteTransaction(FileState& st)
{
    if (st.writeTransactionOpen())
        return true;
    if (st.db.exec("COMMIT") == SQLITE_OK)
        return true;
    st.fail(st.db.errorCode());
    undoWriteTransaction(st, false);
    return false;
}

int keepRecordNumbers(FileState& st)
{
    if (st.highestAdded <= 0)
        return SQLITE_OK;
    // The table's row in sqlite_sequence goes when the first record ever added is undone.
    int rc = runWithNumbers(st,
        "INSERT INTO sqlite_sequence (name, seq) SELECT ?2, ?1 "
        "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?2)");
    if (rc == SQLITE_OK)
        rc = runWithNumbers(st, "UPDATE sqlite_sequence SET seq = ?1 WHERE name = ?2 AND seq < ?1");
    return rc;
}

int undoWriteTransaction(FileState& st, bool keepOpen)
{
    st.writesUndone(st.beforeWrites);
    if (transactionActive(st) && st.db.exec("ROLLBACK TO writes") == SQLITE_OK) {
        const int kept = keepRecordNumbers(st);
        if (keepOpen)
            return kept;
        if (st.db.exec("COMMIT") == SQLITE_OK)
            return kept;
    }
    // The engine has ended the transaction already, or even that failed: undo it whole.
    if (transactionActive(st))
        st.db.exec("ROLLBACK");
    return keepOpen ? beginWrites(st, FileState::defaultBusyMs) : SQLITE_OK;
}

} // namespace rt
