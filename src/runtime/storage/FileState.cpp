#include "runtime/storage/FileState.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Sequence.h"
#include "runtime/storage/WriteTransaction.h"

namespace rt {

FileState::FileState(DataFile& f, const TableSchema& s)
    : file(f)
    , schema(s)
    , buffer(f.decl())
{
}

FileState::~FileState()
{
    closeConnection();
}

void FileState::closeConnection()
{
    ownSequence.reset();
    statements_.clear();
    // A transaction left open when the thread ends is undone, never half kept.
    if (db && writeTransactionOpen())
        undoWriteTransaction(*this, false);
    db.close();
    open = false;
    highestAdded = 0;
    locked = bulk = inTransaction = transactionIsSavepoint = false;
    dropCurrent();
}

SqlStatement* FileState::statement(Sql kind, int which)
{
    const int id = int(kind) * 100000 + which + 1;
    auto it = statements_.find(id);
    if (it != statements_.end()) {
        it->second.reset();
        return &it->second;
    }
    QString sql;
    switch (kind) {
    case Sql::SelectByRecno:
        sql = schema.selectByRecno();
        break;
    case Sql::Insert:
        sql = schema.insert();
        break;
    case Sql::Update:
        sql = schema.update() + QStringLiteral(" RETURNING version");
        break;
    case Sql::UpdateWatched:
        sql = schema.updateWatched() + QStringLiteral(" RETURNING version");
        break;
    case Sql::DeleteByRecno:
        sql = schema.deleteByRecno();
        break;
    case Sql::DeleteAll:
        sql = schema.deleteAll();
        break;
    case Sql::Count:
        sql = schema.count();
        break;
    case Sql::Exists:
        sql = schema.exists();
        break;
    case Sql::GetByKey:
        sql = schema.getByKey(which);
        break;
    case Sql::Duplicate:
        sql = schema.duplicate(which);
        break;
    case Sql::SeekForward:
        sql = schema.seek(which, true);
        break;
    case Sql::SeekBackward:
        sql = schema.seek(which, false);
        break;
    case Sql::SelectBlob:
        sql = schema.selectBlob(which);
        break;
    case Sql::BlobLength:
        sql = schema.blobLength(which);
        break;
    case Sql::UpdateBlob:
        sql = schema.updateBlob(which);
        break;
    case Sql::FirstOfKey:
        sql = schema.keyEnd(which, false);
        break;
    case Sql::LastOfKey:
        sql = schema.keyEnd(which, true);
        break;
    }
    int rc = SQLITE_OK;
    SqlStatement st = db.prepare(sql, &rc);
    if (!st) {
        fail(rc);
        return nullptr;
    }
    return &statements_.emplace(id, std::move(st)).first->second;
}

void FileState::invalidateSequences()
{
    ++writes;
    for (Sequence* s : sequences)
        s->invalidate();
}

void FileState::becomeCurrent(std::int64_t recno, std::int64_t version)
{
    current = recno;
    currentVersion = version;
    blobSource = recno;
    watched = watchNext;
    watchNext = false;
}

void FileState::writesUndone(const CurrentRecord& before)
{
    if (current != 0 && current == before.recno) {
        currentVersion = before.version;
        watched = before.watched;
    }
    for (int n : schema.blobNumbers()) {
        RecordBuffer::Blob& b = buffer.blob(n);
        b.changed = b.changed || b.loaded;
    }
    invalidateSequences();
}

void FileState::dropCurrent()
{
    current = 0;
    currentVersion = 0;
    watched = false;
}

int storageErrorFor(int rc)
{
    switch (rc) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return CreatesDuplicateKey;
    default:
        break;
    }
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FileIsAlreadyLocked;
    case SQLITE_READONLY:
        return AccessDenied;
    default:
        return FileSystemError;
    }
}

bool failSql(const SqlConnection& db, int rc)
{
    const int code = storageErrorFor(rc);
    if (code == FileSystemError)
        setFileSystemError(QString::number(rc), db ? db.errorText() : QString::fromUtf8(sqlite3_errstr(rc)));
    else
        setError(code);
    return false;
}

bool FileState::fail(int rc)
{
    return failSql(db, rc);
}

} // namespace rt
