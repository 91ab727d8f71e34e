// Opening, creating, closing and repairing a data file, and the commands sent to it.

#include "runtime/storage/DataFile.h"

#include "runtime/expr/Bindings.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/storage/NewFilePlacement.h"
#include "runtime/storage/TableSchema.h"
#include "runtime/storage/WriteTransaction.h"

#include <QFileInfo>
#include <QHash>
#include <cerrno>

#include <cerrno>
#include <cstring>

namespace rt {

namespace {

bool succeed()
{
    clearError();
    return true;
}

bool failWith(int code)
{
    setError(code);
    return false;
}

// 90 with the operating system's code and text.
bool failWithSystemError(int err)
{
    setFileSystemError(QString::number(err), QString::fromLocal8Bit(std::strerror(err)));
    return false;
}

// Every declared column is in the table with the type this layer gives it (names compare
// as SQLite compares them, without regard to case); columns the declaration does not name
// are left alone. 47 otherwise.
bool checkColumns(SqlConnection& db, const TableSchema& schema)
{
    int rc = SQLITE_OK;
    SqlStatement info = db.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), &rc);
    if (!info)
        return failSql(db, rc);
    info.bindText(1, schema.decl().label.toUtf8());
    QHash<QString, QString> stored;
    while ((rc = info.step()) == SQLITE_ROW)
        stored.insert(info.columnText(0).toUpper(), info.columnText(1).toUpper());
    info.reset();
    if (rc != SQLITE_DONE)
        return failSql(db, rc);
    for (const TableColumn& c : schema.columns()) {
        const auto it = stored.constFind(c.name.toUpper());
        if (it == stored.constEnd() || *it != c.type)
            return failWith(InvalidRecordDeclaration);
    }
    return true;
}

// Readable in every case the layer meets: a file written by this layer with the same
// declaration. 47 when it holds another declaration or lacks a declared column (or is no
// file of this layer), 46 when a key's index is missing or differs (with checkKeys), 32
// when it stays locked.
bool checkStored(SqlConnection& db, const TableSchema& schema, bool checkKeys)
{
    int rc = SQLITE_OK;
    SqlStatement master
        = db.prepare(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ?"), &rc);
    if (!master)
        return (rc & 0xff) == SQLITE_NOTADB ? failWith(InvalidRecordDeclaration) : failSql(db, rc);
    QHash<QString, QString> indexes;
    bool table = false;
    master.bindText(1, schema.decl().label.toUtf8());
    while ((rc = master.step()) == SQLITE_ROW) {
        const QString type = master.columnText(0);
        if (type == QLatin1String("table"))
            table = true;
        else if (type == QLatin1String("index"))
            indexes.insert(master.columnText(1), master.columnText(2));
    }
    master.reset();
    if (rc != SQLITE_DONE)
        return (rc & 0xff) == SQLITE_NOTADB ? failWith(InvalidRecordDeclaration) : failSql(db, rc);
    if (!table)
        return failWith(InvalidRecordDeclaration);
    if (!checkColumns(db, schema))
        return false;

    SqlStatement stored = db.prepare(
        QStringLiteral("SELECT layout FROM \"%1\"").arg(QLatin1String(declarationTableName)), &rc);
    if (!stored)
        return (rc & 0xff) == SQLITE_BUSY ? failSql(db, rc) : failWith(InvalidRecordDeclaration);
    rc = stored.step();
    const QString layout = rc == SQLITE_ROW ? stored.columnText(0) : QString();
    stored.reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return failSql(db, rc);
    if (layout != schema.declarationText())
        return failWith(InvalidRecordDeclaration);

    if (checkKeys)
        for (int k = 0; k < int(schema.decl().keys.size()); ++k)
            if (indexes.value(schema.indexName(k)) != schema.createIndex(k))
                return failWith(KeyFileMustBeRebuilt);
    return true;
}

// A connection set up as every connection of this layer: the key collation, the rollback
// journal (it also works on network folders), full syncs, and a wait on locks. The page
// cache is made large enough to hold a big file whole, so that a second scan reads no
// page back from disk; SQLite still drops it whenever another station changed the file.
int setUp(SqlConnection& db, int busyMs)
{
    int rc = registerKeyCollation(db.get());
    db.setBusyTimeout(busyMs);
    if (rc == SQLITE_OK)
        rc = db.exec("PRAGMA journal_mode=DELETE");
    if (rc == SQLITE_OK)
        rc = db.exec("PRAGMA synchronous=FULL");
    if (rc == SQLITE_OK)
        rc = db.exec("PRAGMA cache_size=-65536"); // KiB; pages are taken only as they are read
    return rc;
}

} // namespace

bool DataFile::open(int access)
{
    FileState& st = state();
    if (injectedFault(diskName(), FaultPoint::Open))
        return false;
    if (st.open)
        return failWith(FileAlreadyOpen);
    if (!schema().declarationFault().isEmpty())
        return failWith(InvalidRecordDeclaration);
    const QString p = path();
    const bool readOnly = (access & 0x0F) == 0;
    if (st.reuseParked(p, readOnly)) {
        st.recoverSeconds = 0;
        bindNames();
        return succeed();
    }
    const QFileInfo found(p);
    // A directory of that name is no missing file: nothing can be created in its place.
    if (found.isDir())
        return failWith(osErrorBase + EISDIR);
    if (!found.isFile())
        return failWith(FileNotFound);

    const int waitMs = st.recoverSeconds > 0 ? st.recoverSeconds * 1000 : FileState::defaultBusyMs;
    st.recoverSeconds = 0;
    st.readOnly = readOnly;
    const int flags = (st.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = st.db.open(p, flags);
    if (rc == SQLITE_OK)
        rc = setUp(st.db, waitMs);
    if (rc != SQLITE_OK) {
        (rc & 0xff) == SQLITE_NOTADB ? failWith(InvalidRecordDeclaration) : failSql(st.db, rc);
        st.closeConnection();
        return false;
    }
    if (!checkStored(st.db, schema(), true)) {
        st.closeConnection();
        return false;
    }
    st.db.setBusyTimeout(FileState::defaultBusyMs);
    st.open = true;
    ++st.opens;
    st.dropCurrent();
    bindNames();
    return succeed();
}

bool DataFile::create()
{
    FileState& st = state();
    if (injectedFault(diskName(), FaultPoint::Create))
        return false;
    if (!decl_->createAllowed)
        return failWith(NoCreateAttribute);
    if (st.open)
        return failWith(FileAlreadyOpen);
    if (!schema().declarationFault().isEmpty())
        return failWith(InvalidRecordDeclaration);
    const QString p = path();
    int err = 0;
    // Another station may have created it meanwhile; an existing file is never replaced,
    // and nothing else that stands under the name is written through.
    switch (whatStandsAt(p, &err)) {
    case Standing::AFile:
        return succeed();
    case Standing::InTheWay:
        return failWithSystemError(err);
    case Standing::Nothing:
        break;
    }

    // Built whole under a temporary name, then linked into place, so no station ever opens
    // a half-made file.
    removeDeadTemporariesFor(p);
    QString temp;
    if ((err = claimTemporaryFor(p, &temp)) != 0)
        return failWithSystemError(err);
    {
        SqlConnection db;
        int rc = db.open(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
        if (rc == SQLITE_OK)
            rc = setUp(db, FileState::defaultBusyMs);
        if (rc == SQLITE_OK)
            rc = db.exec("BEGIN");
        for (const QString& sql : schema().createStatements())
            if (rc == SQLITE_OK)
                rc = db.exec(sql);
        if (rc == SQLITE_OK) {
            SqlStatement ins = db.prepare(QStringLiteral("INSERT INTO \"%1\" (layout) VALUES (?)")
                                              .arg(QLatin1String(declarationTableName)),
                &rc);
            if (ins) {
                ins.bindText(1, schema().declarationText().toUtf8());
                rc = ins.step() == SQLITE_DONE ? SQLITE_OK : db.errorCode();
            }
        }
        if (rc == SQLITE_OK)
            rc = db.exec("COMMIT");
        if (rc != SQLITE_OK) {
            failSql(db, rc);
            db.close();
            removeTemporary(temp);
            return false;
        }
    }
    if ((err = linkIntoPlace(temp, p)) == 0)
        return succeed();
    removeTemporary(temp);
    int ignored = 0;
    if (err == EEXIST && whatStandsAt(p, &ignored) == Standing::AFile)
        return succeed(); // another station's, made meanwhile
    return failWithSystemError(err);
}

bool DataFile::close()
{
    FileState& st = state();
    if (!st.open)
        return succeed();
    if (st.inTransaction)
        return failWith(LogoutAlreadyActive);
    if (st.locked || st.bulk) {
        st.locked = st.bulk = false;
        if (!releaseWriteTransaction(st)) { // rolled back
            unbindNames();
            st.closeConnection();
            return false;
        }
    }
    unbindNames();
    st.park();
    return succeed();
}

bool DataFile::rebuildKeys()
{
    FileState& st = state();
    if (injectedFault(diskName(), FaultPoint::RebuildKeys))
        return false;
    if (st.open)
        return failWith(ExclusiveAccessRequired);
    const QString p = path();
    if (!QFileInfo(p).isFile())
        return failWith(FileNotFound);
    SqlConnection db;
    int rc = db.open(p, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    if (rc == SQLITE_OK)
        rc = setUp(db, 1000);
    if (rc != SQLITE_OK)
        return failSql(db, rc);
    if (!checkStored(db, schema(), false))
        return false;
    rc = db.exec("BEGIN EXCLUSIVE");
    if (rc != SQLITE_OK)
        return (rc & 0xff) == SQLITE_BUSY ? failWith(ExclusiveAccessRequired) : failSql(db, rc);
    // Only the declared keys' indexes are dropped and made again; names come from the
    // declaration, never from the file.
    for (int k = 0; k < int(decl_->keys.size()) && rc == SQLITE_OK; ++k) {
        rc = db.exec(QStringLiteral("DROP INDEX IF EXISTS \"%1\"").arg(schema().indexName(k)));
        if (rc == SQLITE_OK)
            rc = db.exec(schema().createIndex(k));
    }
    if (rc == SQLITE_OK)
        rc = db.exec("COMMIT");
    if (rc != SQLITE_OK) {
        failSql(db, db.errorCode());
        db.exec("ROLLBACK");
        return false;
    }
    return succeed();
}

QString DataFile::send(const QString& command)
{
    FileState& st = state();
    const QString c = command.trimmed();
    static const QString recover = QStringLiteral("RECOVER=");
    if (c.startsWith(recover, Qt::CaseInsensitive)) {
        bool ok = false;
        const int seconds = c.mid(recover.size()).trimmed().toInt(&ok);
        if (ok && seconds > 0)
            st.recoverSeconds = std::min(seconds, 600);
    }
    // QUICKSCAN needs nothing: sequences read ahead by themselves.
    clearError();
    return {};
}

void DataFile::bindNames()
{
    Bindings& names = threadBindings();
    for (int i = 0; i < int(decl_->fields.size()); ++i)
        names.bind(decl_->fields[i].name, [this, i] { return buffer().value(i); });
    for (int n = 1; n <= int(decl_->memos.size()); ++n)
        if (!decl_->memos[n - 1].isBlob())
            names.bind(decl_->memos[n - 1].name, [this, n] { return Value(buffer().memo(n)); });
}

void DataFile::unbindNames()
{
    threadBindings().unbindPrefix(decl_->prefix + u':');
}

} // namespace rt
