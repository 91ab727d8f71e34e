/*
 * Wraps the SQLite C calls so that each handle has one owner, which finalizes or closes it. Result
 * codes are handed back to the caller rather than thrown, and a failed open or prepare leaves an
 * empty object that tests false. While a lock is held elsewhere, SQLite calls back into the
 * connection object, so that object's address matters as long as its handler is set.
 */
#include "runtime/storage/Sqlite.h"

#include "runtime/storage/LockWait.h"

namespace rt {

SqlStatement& SqlStatement::operator=(SqlStatement&& o) noexcept
{
    if (this != &o) {
        sqlite3_finalize(stmt_);
        stmt_ = o.stmt_;
        o.stmt_ = nullptr;
    }
    return *this;
}

QString SqlStatement::columnText(int c) const
{
    // The text is asked for before its length, so that the length is that of the UTF-8 form. The
    // bytes belong to SQLite and last only until the next step or reset, hence the copy; NULL has
    // length 0 and gives an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
    const int n = sqlite3_column_bytes(stmt_, c);
    return n > 0 ? QString::fromUtf8(p, n) : QString();
}

QByteArray SqlStatement::columnBlob(int c) const
{
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, c));
    const int n = sqlite3_column_bytes(stmt_, c);
    return n > 0 ? QByteArray(p, n) : QByteArray();
}

int SqlConnection::open(const QString& path, int flags)
{
    close();
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed all the
        // same.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    } else {
        sqlite3_extended_result_codes(db_, 1);
        // A double-quoted name that matches no column must be an error, never a text
        // value: else a file that lacks a declared column shows the column's name as data.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    }
    return rc;
}

SqlConnection& SqlConnection::operator=(SqlConnection&& o) noexcept
{
    if (this != &o) {
        close();
        db_ = o.db_;
        o.db_ = nullptr;
        // The wait's handler knows its connection object by address.
        setBusyTimeout(o.busyTimeoutMs_);
    }
    return *this;
}

void SqlConnection::close()
{
    if (db_) {
        // With statements still alive, close_v2 puts off the real close until the last of them is
        // finalized, so a connection may go before its statements.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

int SqlConnection::exec(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

SqlStatement SqlConnection::prepare(const QString& sql, int* rc)
{
    sqlite3_stmt* s = nullptr;
    const QByteArray text = sql.toUtf8();
    const int r
        = sqlite3_prepare_v3(db_, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc)
        *rc = r;
    // On failure the statement is empty, and `rc` tells why if the caller asked for it.
    return SqlStatement(r == SQLITE_OK ? s : nullptr);
}

void SqlConnection::setBusyTimeout(int ms)
{
    busyTimeoutMs_ = ms;
    sqlite3_busy_handler(db_, ms > 0 ? &SqlConnection::onBusy : nullptr, this);
}

int SqlConnection::onBusy(void* connection, int attempt)
{
    auto* c = static_cast<SqlConnection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    // SQLite counts the attempts from 0 for each lock it waits for, so the clock starts anew with
    // each wait. Returning 1 tries the lock again, 0 makes the statement fail as busy.
    if (attempt == 0)
        c->busySince_ = now;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - c->busySince_);
    return pauseForLock(attempt, int(waited.count()), c->busyTimeoutMs_) ? 1 : 0;
}

QString SqlConnection::errorText() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("unable to open database file");
}

} // namespace rt
