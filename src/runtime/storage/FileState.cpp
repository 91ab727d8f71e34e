#include "runtime/storage/FileState.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Sequence.h"
#include "runtime/storage/WriteTransaction.h"

#include <QFile>
#include <sys/stat.h>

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

namespace {

// The file a path names now; false when there is none. While a connection keeps its file
// open the file's inode cannot go to another file, so an equal pair is the same file.
bool identify(const QString& path, std::uint64_t& device, std::uint64_t& inode)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    device = std::uint64_t(info.st_dev);
    inode = std::uint64_t(info.st_ino);
    return true;
}

} // namespace

void FileState::park(const QString& path)
{
    Parked p { path, readOnly };
    if (!db || writeTransactionOpen() || !identify(path, p.device, p.inode) || !readDataVersion(p.dataVersion)) {
        closeConnection();
        return;
    }
    ownSequence.reset();
    for (auto& [id, statement] : statements_)
        statement.reset(); // no read lock stays behind
    invalidateSequences(); // what was read ahead is read again after the next open
    open = false;
    highestAdded = 0;
    dropCurrent();
    parked_ = p;
}

bool FileState::reuseParked(const QString& path, bool readOnlyAccess)
{
    if (!parked_)
        return false;
    const Parked p = *parked_;
    parked_.reset();
    std::uint64_t device = 0, inode = 0;
    std::int64_t version = 0;
    if (p.path != path || p.readOnly != readOnlyAccess || !identify(path, device, inode) || device != p.device
        || inode != p.inode || !readDataVersion(version) || version != p.dataVersion) {
        closeConnection();
        return false;
    }
    open = true;
    dropCurrent();
    return true;
}

bool FileState::readDataVersion(std::int64_t& version)
{
    SqlStatement* s = statement(Sql::DataVersion);
    if (!s || s->step() != SQLITE_ROW) {
        if (s)
            s->reset();
        return false;
    }
    version = s->columnInt(0);
    s->reset();
    return true;
}

void FileState::closeConnection()
{
    parked_.reset();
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
    case Sql::DataVersion:
        sql = QStringLiteral("PRAGMA data_version");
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
