// Records of a data file: the buffer, writes, reads, the file's own sequence and blobs.
// Opening and upkeep are in DataFileOpen.cpp, locks and bulk writes in DataFileLocks.cpp.

#include "runtime/storage/DataFile.h"

#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/Position.h"
#include "runtime/storage/Sequence.h"
#include "runtime/threads/RuntimeThread.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <unordered_map>

namespace rt {

namespace {

// Every file state of one runtime thread; dropped (and the files closed) when it ends.
struct FileStates {
    std::unordered_map<const DataFile*, std::unique_ptr<FileState>> byFile;
};

bool requireOpen(const FileState& st)
{
    if (st.open)
        return true;
    setError(FileNotOpen);
    return false;
}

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

std::vector<const DataFile*>& declaredFiles()
{
    static std::vector<const DataFile*> files;
    return files;
}

// One spelling of a place, whether the file is there yet or not.
QString placeOf(const QString& path)
{
    const QFileInfo info(path);
    const QString there = info.canonicalFilePath();
    if (!there.isEmpty())
        return there;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : folder + QLatin1Char('/') + info.fileName();
}

// A key handle of another file, or of no key, finds nothing.
bool ownsKey(const DataFile* file, KeyRef key)
{
    if (key.file == file && key.index >= 0 && key.index < int(file->decl().keys.size()))
        return true;
    setError(RecordNotFound);
    return false;
}

} // namespace

DataFile::DataFile(const FileDecl& decl)
    : decl_(&decl)
{
    declaredFiles().push_back(this);
}

DataFile::~DataFile()
{
    std::erase(declaredFiles(), this);
}

bool isDataFilePath(const QString& path)
{
    const QString place = placeOf(path);
    return std::any_of(declaredFiles().begin(), declaredFiles().end(), [&](const DataFile* f) {
        const QString file = placeOf(f->path());
        return place == file || place == file + QStringLiteral("-journal");
    });
}

const TableSchema& DataFile::schema() const
{
    if (!schema_)
        schema_ = std::make_shared<const TableSchema>(*decl_);
    return *schema_;
}

FileState& DataFile::state()
{
    auto& slot = threadLocal<FileStates>().byFile[this];
    if (!slot)
        slot = std::make_unique<FileState>(*this, schema());
    return *slot;
}

QString DataFile::diskName() const
{
    return decl_->diskNameSource ? decl_->diskNameSource() : decl_->diskName;
}

QString DataFile::path() const
{
    return dataFilePath(diskName());
}

FieldRef DataFile::field(QStringView name)
{
    return { this, decl_->fieldIndex(name) };
}

KeyRef DataFile::key(QStringView name)
{
    return { this, decl_->keyIndex(name) };
}

bool DataFile::isOpen() const
{
    return const_cast<DataFile*>(this)->state().open;
}

RecordBuffer& DataFile::buffer()
{
    return state().buffer;
}

void DataFile::clear()
{
    FileState& st = state();
    st.buffer.clear();
    st.dropCurrent();
    st.blobSource = 0;
}

// ---- writes -------------------------------------------------------------------------------

bool DataFile::writable(FileState& st)
{
    if (!requireOpen(st))
        return false;
    if (st.readOnly)
        return failWith(AccessDenied);
    if (injectedFault(diskName(), FaultPoint::Write))
        return false;
    return true;
}

bool DataFile::loadBlobs(FileState& st)
{
    for (int n : schema().blobNumbers()) {
        RecordBuffer::Blob& b = st.buffer.blob(n);
        if (b.loaded)
            continue;
        b.bytes.clear();
        if (st.blobSource > 0) {
            SqlStatement* s = st.statement(Sql::SelectBlob, n);
            if (!s)
                return false;
            s->bind(1, st.blobSource);
            const int rc = s->step();
            if (rc == SQLITE_ROW)
                b.bytes = s->columnBlob(0);
            s->reset();
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                return st.fail(rc);
        }
        b.loaded = true;
    }
    return true;
}

bool DataFile::add()
{
    FileState& st = state();
    if (!writable(st) || !loadBlobs(st))
        return false;
    SqlStatement* s = st.statement(Sql::Insert);
    if (!s)
        return false;
    std::vector<QByteArray> keep;
    RowCodec::bindRecord(*s, 1, schema(), st.buffer, keep, true);
    const int rc = s->step();
    s->reset();
    if (rc != SQLITE_DONE)
        return st.fail(rc);
    st.invalidateSequences();
    st.watchNext = false;
    st.becomeCurrent(sqlite3_last_insert_rowid(st.db.get()), 1);
    st.highestAdded = std::max(st.highestAdded, st.current);
    for (int n : schema().blobNumbers())
        st.buffer.blob(n).changed = false;
    return succeed();
}

bool DataFile::rewrite()
{
    FileState& st = state();
    if (!writable(st))
        return false;
    if (st.current == 0)
        return failWith(RecordNotAvailable);

    bool blobsChanged = false;
    for (int n : schema().blobNumbers())
        blobsChanged = blobsChanged || st.buffer.blob(n).changed;
    // The record and its blobs are written together or not at all.
    if (blobsChanged && st.db.exec("SAVEPOINT rewrite") != SQLITE_OK)
        return st.fail(st.db.errorCode());
    auto undo = [&] {
        if (blobsChanged)
            st.db.exec("ROLLBACK TO rewrite; RELEASE rewrite");
    };

    SqlStatement* s = st.statement(st.watched ? Sql::UpdateWatched : Sql::Update);
    if (!s) {
        undo();
        return false;
    }
    std::vector<QByteArray> keep;
    int p = RowCodec::bindRecord(*s, 1, schema(), st.buffer, keep, false);
    s->bind(p++, st.current);
    if (st.watched)
        s->bind(p, st.currentVersion);
    int rc = s->step();
    const std::int64_t version = rc == SQLITE_ROW ? s->columnInt(0) : 0;
    s->reset();
    if (rc == SQLITE_DONE) {
        // Nothing matched: changed (or removed) by another station since the watched read,
        // or removed when not watched.
        undo();
        return failWith(st.watched ? RecordChangedByAnotherStation : RecordNotAvailable);
    }
    if (rc != SQLITE_ROW) {
        undo();
        return st.fail(rc);
    }
    for (int n : schema().blobNumbers()) {
        RecordBuffer::Blob& b = st.buffer.blob(n);
        if (!b.changed)
            continue;
        SqlStatement* u = st.statement(Sql::UpdateBlob, n);
        if (!u) {
            undo();
            return false;
        }
        if (b.bytes.isEmpty())
            u->bindZeroBlob(1);
        else
            u->bindBlob(1, b.bytes);
        u->bind(2, st.current);
        rc = u->step();
        u->reset();
        if (rc != SQLITE_DONE) {
            undo();
            return st.fail(rc);
        }
    }
    if (blobsChanged && st.db.exec("RELEASE rewrite") != SQLITE_OK) {
        const int err = st.db.errorCode();
        undo();
        return st.fail(err);
    }
    for (int n : schema().blobNumbers())
        st.buffer.blob(n).changed = false;
    st.currentVersion = version;
    st.watched = false;
    st.invalidateSequences();
    return succeed();
}

bool DataFile::deleteRecord()
{
    FileState& st = state();
    if (!writable(st))
        return false;
    if (st.current == 0)
        return failWith(RecordNotAvailable);
    // The buffer keeps the deleted record whole, blobs included.
    if (!loadBlobs(st))
        return false;
    SqlStatement* s = st.statement(Sql::DeleteByRecno);
    if (!s)
        return false;
    s->bind(1, st.current);
    const int rc = s->step();
    s->reset();
    if (rc != SQLITE_DONE)
        return st.fail(rc);
    const bool gone = sqlite3_changes(st.db.get()) > 0;
    st.dropCurrent();
    st.blobSource = 0;
    st.invalidateSequences();
    return gone ? succeed() : failWith(RecordNotAvailable);
}

bool DataFile::empty()
{
    FileState& st = state();
    if (!writable(st))
        return false;
    if (!st.locked && !st.inTransaction)
        return failWith(ExclusiveAccessRequired);
    SqlStatement* s = st.statement(Sql::DeleteAll);
    if (!s)
        return false;
    const int rc = s->step();
    s->reset();
    if (rc != SQLITE_DONE)
        return st.fail(rc);
    st.dropCurrent();
    st.blobSource = 0;
    st.invalidateSequences();
    return succeed();
}

std::int64_t DataFile::deleteFirst(KeyRef key, int parts, std::int64_t most)
{
    FileState& st = state();
    if (!requireOpen(st))
        return 0;
    if (st.readOnly) {
        failWith(AccessDenied);
        return 0;
    }
    if (!ownsKey(this, key))
        return 0;
    // A failure queued for the n-th delete strikes there, as it would one delete at a time.
    const int beforeFault = successesBeforeFault(diskName(), FaultPoint::Write);
    const std::int64_t limit
        = std::max<std::int64_t>(beforeFault < 0 ? most : std::min<std::int64_t>(most, beforeFault), 0);
    std::vector<QByteArray> keep;
    SqlStatement* s = st.boundKeyPrefix(Sql::DeleteFirstOfKeyPrefix, key.index, parts, keep);
    if (!s)
        return 0;
    s->bind(sqlite3_bind_parameter_count(s->get()), limit);
    const int rc = s->step();
    s->reset();
    if (rc != SQLITE_DONE) {
        st.fail(rc);
        return 0;
    }
    const std::int64_t gone = sqlite3_changes64(st.db.get());
    st.dropCurrent();
    st.blobSource = 0;
    if (gone > 0)
        st.invalidateSequences();
    if (beforeFault >= 0) {
        countSuccesses(diskName(), FaultPoint::Write, int(gone));
        if (gone == limit && limit < most && records(key, parts) > 0
            && injectedFault(diskName(), FaultPoint::Write))
            return gone;
    }
    clearError();
    return gone;
}

// ---- reads --------------------------------------------------------------------------------

// Runs a statement that yields at most the one record wanted; on success the record is in
// the buffer and current. With `cells`, the record must still hold those key values.
bool DataFile::readInto(FileState& st, Sql kind, int which, const std::vector<KeyCell>* cells,
    std::int64_t recno, std::optional<ContentMark>* markAtRead)
{
    if (!requireOpen(st))
        return false;
    SqlStatement* s = st.statement(kind, kind == Sql::GetByKey ? which : 0);
    if (!s)
        return false;
    std::vector<QByteArray> keep;
    if (kind == Sql::GetByKey)
        RowCodec::bindCells(*s, 1, *cells, keep);
    else
        s->bind(1, recno);
    const int rc = s->step();
    if (rc != SQLITE_ROW) {
        s->reset();
        return rc == SQLITE_DONE ? failWith(RecordNotFound) : st.fail(rc);
    }
    RecordBuffer record(*decl_);
    RowCodec::readRow(*s, schema(), record);
    const std::int64_t gotRecno = s->columnInt(0);
    const std::int64_t version = s->columnInt(1);
    if (markAtRead)
        *markAtRead = markInOpenRead(st); // while the read still holds its look at the file
    s->reset();
    if (kind == Sql::SelectByRecno && cells && which >= 0
        && !RowCodec::sameKey(*cells, RowCodec::keyCells(record, decl_->keys[which])))
        return failWith(RecordNotFound); // its key value changed since the position was taken
    st.buffer = std::move(record);
    st.becomeCurrent(gotRecno, version);
    return succeed();
}

bool DataFile::get(KeyRef key)
{
    if (!ownsKey(this, key))
        return false;
    FileState& st = state();
    if (!requireOpen(st))
        return false;
    const KeyDecl& k = decl_->keys[key.index];
    const std::vector<KeyCell> cells = RowCodec::keyCells(st.buffer, k);
    if (k.optional && RowCodec::allBlank(cells))
        return failWith(RecordNotFound);
    return readInto(st, Sql::GetByKey, key.index, &cells, 0);
}

bool DataFile::get(RecordNumber number)
{
    FileState& st = state();
    if (number <= 0)
        return requireOpen(st) && failWith(RecordNotFound);
    return readInto(st, Sql::SelectByRecno, -1, nullptr, number);
}

bool DataFile::regetChecked(
    FileState& st, int key, const QString& position, std::optional<ContentMark>* markAtRead)
{
    if (!requireOpen(st))
        return false;
    const auto pos = decodePosition(*decl_, position);
    if (!pos)
        return failWith(RecordNotFound);
    const bool checkKey = key >= 0 && pos->key == key;
    return readInto(st, Sql::SelectByRecno, checkKey ? key : -1, checkKey ? &pos->cells : nullptr,
        pos->recno, markAtRead);
}

bool DataFile::reget(const QString& position)
{
    return regetChecked(state(), -1, position);
}

bool DataFile::reget(const QString& position, std::optional<ContentMark>& markAtRead)
{
    markAtRead.reset();
    if (regetChecked(state(), -1, position, &markAtRead))
        return true;
    markAtRead.reset();
    return false;
}

bool DataFile::reget(KeyRef key, const QString& position)
{
    if (!ownsKey(this, key))
        return false;
    return regetChecked(state(), key.index, position);
}

namespace {

// Runs a count statement already bound; 0 with the error state set when it fails.
std::int64_t countWith(FileState& st, SqlStatement& s)
{
    const int rc = s.step();
    const std::int64_t n = rc == SQLITE_ROW ? s.columnInt(0) : 0;
    s.reset();
    if (rc != SQLITE_ROW) {
        st.fail(rc);
        return 0;
    }
    clearError();
    return n;
}

} // namespace

std::int64_t DataFile::records()
{
    FileState& st = state();
    if (!requireOpen(st))
        return 0;
    SqlStatement* s = st.statement(Sql::Count);
    return s ? countWith(st, *s) : 0;
}

std::int64_t DataFile::records(KeyRef key, int parts)
{
    FileState& st = state();
    if (!requireOpen(st) || !ownsKey(this, key))
        return 0;
    std::vector<QByteArray> keep;
    SqlStatement* s = st.boundKeyPrefix(Sql::CountKeyPrefix, key.index, parts, keep);
    return s ? countWith(st, *s) : 0;
}

RecordNumber DataFile::recordNumber() const
{
    return const_cast<DataFile*>(this)->state().current;
}

bool DataFile::watch()
{
    state().watchNext = true;
    return succeed();
}

bool DataFile::duplicate(KeyRef key)
{
    if (!ownsKey(this, key))
        return false;
    FileState& st = state();
    if (!requireOpen(st))
        return false;
    const KeyDecl& k = decl_->keys[key.index];
    clearError();
    if (k.duplicates)
        return false;
    const std::vector<KeyCell> cells = RowCodec::keyCells(st.buffer, k);
    if (k.optional && RowCodec::allBlank(cells))
        return false;
    SqlStatement* s = st.statement(Sql::Duplicate, key.index);
    if (!s)
        return false;
    std::vector<QByteArray> keep;
    const int p = RowCodec::bindCells(*s, 1, cells, keep);
    s->bind(p, st.current);
    const int rc = s->step();
    s->reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return st.fail(rc);
    return rc == SQLITE_ROW;
}

// ---- the file's own sequence ----------------------------------------------------------------

bool DataFile::startOwn(FileState& st, int key)
{
    if (!requireOpen(st))
        return false;
    if (!st.ownSequence || st.ownSequence->key() != key)
        st.ownSequence = std::make_unique<Sequence>(st, key);
    return true;
}

bool DataFile::setOrder(KeyRef key)
{
    if (!ownsKey(this, key))
        return false;
    FileState& st = state();
    if (!startOwn(st, key.index))
        return false;
    st.ownSequence->start();
    return succeed();
}

bool DataFile::setOrderFrom(KeyRef key)
{
    if (!ownsKey(this, key))
        return false;
    FileState& st = state();
    if (!startOwn(st, key.index))
        return false;
    st.ownSequence->startFrom(RowCodec::keyCells(st.buffer, decl_->keys[key.index]));
    return succeed();
}

bool DataFile::setOrder()
{
    FileState& st = state();
    if (!startOwn(st, -1))
        return false;
    st.ownSequence->start();
    return succeed();
}

bool DataFile::startAt(Sequence& sequence, const QString& position)
{
    FileState& st = state();
    if (!requireOpen(st))
        return false;
    const auto pos = decodePosition(*decl_, position);
    if (!pos)
        return failWith(RecordNotFound);
    const int key = sequence.key();
    std::vector<KeyCell> cells;
    if (key >= 0) {
        if (pos->key == key) {
            cells = pos->cells;
        } else {
            // A position in another order: the record itself gives its place in this key;
            // the buffer and the current record stay as they were.
            RecordBuffer saved = st.buffer;
            const std::int64_t current = st.current, version = st.currentVersion, source = st.blobSource;
            const bool watched = st.watched, watchNext = st.watchNext;
            const bool found = readInto(st, Sql::SelectByRecno, -1, nullptr, pos->recno);
            if (found)
                cells = RowCodec::keyCells(st.buffer, decl_->keys[key]);
            st.buffer = std::move(saved);
            st.current = current;
            st.currentVersion = version;
            st.blobSource = source;
            st.watched = watched;
            st.watchNext = watchNext;
            if (!found)
                return false;
        }
    }
    sequence.startAt(std::move(cells), pos->recno);
    return succeed();
}

bool DataFile::reset(const QString& position)
{
    FileState& st = state();
    return startOwn(st, -1) && startAt(*st.ownSequence, position);
}

bool DataFile::reset(KeyRef key, const QString& position)
{
    if (!ownsKey(this, key))
        return false;
    FileState& st = state();
    return startOwn(st, key.index) && startAt(*st.ownSequence, position);
}

bool DataFile::step(bool forward)
{
    FileState& st = state();
    if (!requireOpen(st))
        return false;
    if (!st.ownSequence)
        return failWith(RecordNotAvailable);
    std::int64_t recno = 0, version = 0;
    switch (st.ownSequence->read(forward, st.buffer, recno, version)) {
    case Sequence::Result::Record:
        st.becomeCurrent(recno, version);
        return succeed();
    case Sequence::Result::End:
        return failWith(RecordNotAvailable);
    case Sequence::Result::Error:
        break;
    }
    return false;
}

bool DataFile::next()
{
    return step(true);
}

bool DataFile::previous()
{
    return step(false);
}

QString DataFile::position()
{
    FileState& st = state();
    if (!requireOpen(st))
        return {};
    if (st.current == 0) {
        setError(RecordNotAvailable);
        return {};
    }
    clearError();
    return encodePosition(*decl_, -1, {}, st.current);
}

QString DataFile::position(KeyRef key)
{
    if (!ownsKey(this, key))
        return {};
    FileState& st = state();
    if (!requireOpen(st))
        return {};
    if (st.current == 0) {
        setError(RecordNotAvailable);
        return {};
    }
    clearError();
    return encodePosition(
        *decl_, key.index, RowCodec::keyCells(st.buffer, decl_->keys[key.index]), st.current);
}

// ---- blobs --------------------------------------------------------------------------------

namespace {
bool isBlob(const FileDecl& d, int number)
{
    return number >= 1 && number <= int(d.memos.size()) && d.memos[number - 1].isBlob();
}
} // namespace

std::int64_t DataFile::blobSize(int number)
{
    FileState& st = state();
    if (!isBlob(*decl_, number)) {
        setError(RecordNotAvailable);
        return 0;
    }
    const RecordBuffer::Blob& b = st.buffer.blob(number);
    if (b.loaded || st.blobSource == 0 || !st.open) {
        clearError();
        return b.loaded ? b.bytes.size() : 0;
    }
    SqlStatement* s = st.statement(Sql::BlobLength, number);
    if (!s)
        return 0;
    s->bind(1, st.blobSource);
    const int rc = s->step();
    const std::int64_t n = rc == SQLITE_ROW ? s->columnInt(0) : 0;
    s->reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        st.fail(rc);
        return 0;
    }
    clearError();
    return n;
}

QByteArray DataFile::blob(int number)
{
    FileState& st = state();
    if (!isBlob(*decl_, number)) {
        setError(RecordNotAvailable);
        return {};
    }
    if (!st.buffer.blob(number).loaded && st.open && !loadBlobs(st))
        return {};
    clearError();
    return st.buffer.blob(number).bytes;
}

bool DataFile::setBlob(int number, const QByteArray& bytes)
{
    FileState& st = state();
    if (!isBlob(*decl_, number))
        return failWith(RecordNotAvailable);
    st.buffer.blob(number) = RecordBuffer::Blob { bytes, true, true };
    return succeed();
}

} // namespace rt
