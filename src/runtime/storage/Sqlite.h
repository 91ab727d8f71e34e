#pragma once
// Thin owners of a SQLite connection and of its prepared statements. SQL text given to
// them is built from declarations only; every value goes in through bind().

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdint>
#include <sqlite3.h>

namespace rt {

class SqlStatement {
public:
    SqlStatement() = default;
    explicit SqlStatement(sqlite3_stmt* s)
        : stmt_(s)
    {
    }
    ~SqlStatement() { sqlite3_finalize(stmt_); }
    SqlStatement(SqlStatement&& o) noexcept
        : stmt_(o.stmt_)
    {
        o.stmt_ = nullptr;
    }
    SqlStatement& operator=(SqlStatement&& o) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    // Parameters count from 1. Text and blobs are copied unless the caller keeps them
    // alive until reset (bindTextStatic).
    void bind(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
    void bindText(int i, const QByteArray& utf8)
    {
        sqlite3_bind_text(stmt_, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bindTextStatic(int i, const QByteArray& utf8)
    {
        sqlite3_bind_text(stmt_, i, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    }
    void bindBlob(int i, const QByteArray& bytes)
    {
        sqlite3_bind_blob64(stmt_, i, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    void bindZeroBlob(int i) { sqlite3_bind_zeroblob(stmt_, i, 0); }

    int step() { return sqlite3_step(stmt_); }
    // Ends the current run and releases its read lock; bindings stay.
    void reset() { sqlite3_reset(stmt_); }

    std::int64_t columnInt(int c) const { return sqlite3_column_int64(stmt_, c); }
    QString columnText(int c) const;
    QByteArray columnBlob(int c) const;
    std::int64_t columnBytes(int c) const { return sqlite3_column_bytes(stmt_, c); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

class SqlConnection {
public:
    SqlConnection() = default;
    ~SqlConnection() { close(); }
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    // Takes the other's connection over (closing its own), its lock wait included.
    SqlConnection& operator=(SqlConnection&& o) noexcept;

    // flags as for sqlite3_open_v2; returns the SQLite result code. Double-quoted strings
    // are identifiers only on every connection.
    int open(const QString& path, int flags);
    void close();
    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }

    // Runs SQL that takes no values and returns no rows.
    int exec(const char* sql);
    int exec(const QString& sql) { return exec(sql.toUtf8().constData()); }
    // Prepares SQL meant to be kept and run again.
    SqlStatement prepare(const QString& sql, int* rc = nullptr);

    int errorCode() const { return db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN; }
    QString errorText() const;
    // How long a statement waits for another connection's lock before it fails as busy; the
    // wait lets the rest of the program run (LockWait.h).
    void setBusyTimeout(int ms);

private:
    static int onBusy(void* connection, int attempt);

    sqlite3* db_ = nullptr;
    int busyTimeoutMs_ = 0;
    std::chrono::steady_clock::time_point busySince_;
};

} // namespace rt
