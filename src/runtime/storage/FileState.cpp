#include "runtime/storage/FileState.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/RowCodec.h"
#include "runtime/storage/Sequence.h"
#include "runtime/storage/WriteTransaction.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

FileState::FileState(DataFile& f, const TableSchema& s)
    : file(f)
    , schema(s)
    , buffer(f.decl())
{
}

namespace {

// A connection kept by a runtime thread that has ended, for the next thread's open.
struct KeptConnection {
    SqlConnection db;
    std::unordered_map<int, SqlStatement> statements;
    FileState::Parked parked;
};

// One a file at most. Never destroyed: the main thread's files close after static objects.
std::unordered_map<const DataFile*, KeptConnection>& keptConnections()
{
    static auto* kept = new std::unordered_map<const DataFile*, KeptConnection>();
    return *kept;
}

} // namespace

FileState::~FileState()
{
    // A file the thread still has open as it ends is kept as a close keeps it.
    if (open && db)
        park();
    if (parked_ && db) {
        KeptConnection& k = keptConnections()[&file];
        k.statements.clear();
        k.db = std::move(db);
        k.statements = std::move(statements_);
        k.parked = *parked_;
        parked_.reset();
    }
    closeConnection();
}

namespace {

// The file a path names now and how far its writing has gone; false when there is none.
// While a connection keeps its file open the file's inode cannot go to another file, so an
// equal device and inode name the same file. A write shows in the file's size and time; a
// write that came too soon after the last for the file system's clock to move on shows in
// the change counter every commit raises in the file's header, read for a file written
// lately (when the file was kept), or when the kept file's counter was read.
bool identify(FileState::Parked& p, bool readCounter)
{
    const QByteArray name = QFile::encodeName(p.path);
    struct stat info { };
    if (::stat(name.constData(), &info) != 0)
        return false;
    p.device = std::uint64_t(info.st_dev);
    p.inode = std::uint64_t(info.st_ino);
    p.size = std::int64_t(info.st_size);
    p.modifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    constexpr std::int64_t clockStepNs = 100'000'000; // far more than any file system's
    readCounter = readCounter || QDateTime::currentMSecsSinceEpoch() * 1'000'000 - p.modifiedNs < clockStepNs;
    p.counterRead = readCounter;
    if (!readCounter)
        return true;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char counter[4] = {};
    constexpr off_t changeCounterOffset = 24;
    const bool read = ::pread(fd, counter, sizeof counter, changeCounterOffset) == ssize_t(sizeof counter);
    ::close(fd);
    p.changeCounter = std::uint32_t(counter[0]) << 24 | std::uint32_t(counter[1]) << 16
        | std::uint32_t(counter[2]) << 8 | counter[3];
    return read;
}

} // namespace

void FileState::park()
{
    // Named by the connection itself: the data folder may name another place by now.
    Parked p { db ? QString::fromUtf8(sqlite3_db_filename(db.get(), "main")) : QString(), readOnly };
    if (!db || writeTransactionOpen() || !identify(p, false)) {
        closeConnection();
        return;
    }
    ownSequence.reset();
    for (auto& [id, statement] : statements_)
        statement.reset(); // no read lock stays behind
    invalidateSequences(); // what was read ahead is read again after the next open
    // A kept page cache is worth its memory for the few pages a short use reads again, not
    // for a whole file a long scan read once.
    constexpr int keptCacheBytes = 8 << 20;
    int cached = 0, highest = 0;
    if (sqlite3_db_status(db.get(), SQLITE_DBSTATUS_CACHE_USED, &cached, &highest, 0) == SQLITE_OK
        && cached > keptCacheBytes)
        sqlite3_db_release_memory(db.get());
    open = false;
    highestAdded = 0;
    dropCurrent();
    parked_ = p;
}

bool FileState::reuseParked(const QString& path, bool readOnlyAccess)
{
    if (!parked_ && !db) {
        auto& kept = keptConnections();
        if (auto it = kept.find(&file); it != kept.end()) {
            db = std::move(it->second.db);
            statements_ = std::move(it->second.statements);
            parked_ = it->second.parked;
            readOnly = parked_->readOnly;
            kept.erase(it);
        }
    }
    if (!parked_)
        return false;
    Parked now { path, readOnlyAccess };
    const bool found = identify(now, parked_->counterRead);
    // The kept file's inode decides, however the two paths are spelled (relative, or as the
    // connection names its file): while the connection keeps it open no other file has it.
    now.path = parked_->path;
    const bool same = found && now == *parked_;
    parked_.reset();
    if (!same) {
        closeConnection();
        return false;
    }
    open = true;
    ++opens;
    dropCurrent();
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
    case Sql::CountKeyPrefix:
        sql = schema.countKeyPrefix(which / 64, which % 64);
        break;
    case Sql::DeleteFirstOfKeyPrefix:
        sql = schema.deleteFirstOfKeyPrefix(which / 64, which % 64);
        break;
    case Sql::InsertRows:
        sql = schema.insertRows(which);
        break;
    case Sql::DeleteByKeyValues:
        sql = schema.deleteByKeyValues(which / 1000, which % 1000);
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
    case Sql::SeekInRunForward:
        sql = schema.seekInRun(which, true);
        break;
    case Sql::SeekInRunBackward:
        sql = schema.seekInRun(which, false);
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
    case Sql::DataVersion:
        sql = QStringLiteral("PRAGMA data_version");
        break;
    }
    return prepared(id, sql);
}

SqlStatement* FileState::prepared(int id, const QString& sql)
{
    int rc = SQLITE_OK;
    SqlStatement st = db.prepare(sql, &rc);
    if (!st) {
        fail(rc);
        return nullptr;
    }
    return &statements_.emplace(id, std::move(st)).first->second;
}

SqlStatement* FileState::statement(const QString& sql)
{
    // Each text its own number below the kinds' (negative), the same on every connection,
    // so a statement is prepared once per connection however often its reader starts.
    static QHash<QString, int> numbers;
    auto number = numbers.constFind(sql);
    if (number == numbers.constEnd())
        number = numbers.insert(sql, int(numbers.size()));
    const int id = -1 - number.value();
    auto it = statements_.find(id);
    if (it != statements_.end()) {
        it->second.reset();
        return &it->second;
    }
    return prepared(id, sql);
}

SqlStatement* FileState::boundKeyPrefix(Sql kind, int key, int parts, std::vector<QByteArray>& keep)
{
    std::vector<KeyCell> cells = RowCodec::keyCells(buffer, schema.decl().keys[std::size_t(key)]);
    cells.resize(std::min(cells.size(), std::size_t(std::clamp(parts, 0, 63))));
    SqlStatement* s = statement(kind, keyPrefixStatement(key, int(cells.size())));
    if (s)
        RowCodec::bindCells(*s, 1, cells, keep);
    return s;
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
