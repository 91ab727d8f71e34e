#include "runtime/storage/FieldScan.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/Sequence.h"
#include "runtime/threads/RuntimeThread.h"

#include <algorithm>

namespace rt {

namespace {

// A scan reads on well past its first rows: the read-ahead starts at a page and grows to a
// limit, so a long scan costs few seeks and keeps no read lock between them.
constexpr std::size_t firstAhead = 16;
constexpr std::size_t mostAhead = 1024;

void addOnce(std::vector<int>& to, int v)
{
    if (std::find(to.begin(), to.end(), v) == to.end())
        to.push_back(v);
}

bool fail(int code)
{
    setError(code);
    return false;
}

} // namespace

FieldScan::FieldScan(DataFile& file, std::vector<FieldRef> fields, std::vector<MemoRef> memos)
    : file_(&file)
{
    const FileDecl& d = file.decl();
    for (const FieldRef& f : fields) {
        if (f.file == &file && f.index >= 0 && f.index < int(d.fields.size()))
            addOnce(fields_, f.index);
        else
            valid_ = false;
    }
    for (const MemoRef& m : memos) {
        if (m.file == &file && m.number >= 1 && m.number <= int(d.memos.size())
            && !d.memos[std::size_t(m.number - 1)].isBlob())
            addOnce(memos_, m.number);
        else
            valid_ = false;
    }
}

FieldScan::~FieldScan() = default;

// The thread's state of the file; null with the error state set when the scan cannot read.
// Looked up again only on another runtime thread: the lookup costs about what decoding a
// field does.
FileState* FieldScan::usable()
{
    if (!valid_) {
        setError(RecordNotFound);
        return nullptr;
    }
    RuntimeThread* thread = &currentThread();
    if (thread != thread_) {
        state_ = &file_->state();
        thread_ = thread;
    }
    FileState& st = *state_;
    if (!st.open) {
        setError(FileNotOpen);
        return nullptr;
    }
    if (connection_ != st.db.get()) {
        // The file was opened again: the statements belong to the connection it closed, and
        // the rows read ahead on it may no longer be the file's; read on from the last one
        // delivered.
        seek_ = SqlStatement();
        byRecno_ = SqlStatement();
        connection_ = st.db.get();
        anchorAfterLast(st);
        next_ = filled_ = 0;
    }
    return &st;
}

bool FieldScan::prepare(FileState& st, SqlStatement& statement, const QString& sql)
{
    int rc = SQLITE_OK;
    statement = st.db.prepare(sql, &rc);
    return statement ? true : st.fail(rc);
}

bool FieldScan::follow()
{
    following_ = false;
    next_ = filled_ = 0;
    aheadSize_ = 0;
    FileState* state = usable();
    if (!state)
        return false;
    FileState& st = *state;
    if (!st.ownSequence)
        return fail(RecordNotAvailable);
    key_ = st.ownSequence->key();
    const Sequence::Place place = st.ownSequence->forwardPlace();
    fromFirst_ = place.first;
    cells_ = place.cells;
    seekRecno_ = place.recno;
    // The key's own fields are read too, into the rows only: a seek after a read-ahead
    // starts from the last entry delivered.
    read_ = fields_;
    if (key_ >= 0)
        for (const KeyPart& p : st.schema.decl().keys[std::size_t(key_)].parts)
            addOnce(read_, p.field);
    seekSql_ = st.schema.seek(key_, true, st.schema.selectListOf(read_, memos_));
    if (!prepare(st, seek_, seekSql_))
        return false;
    following_ = true;
    clearError();
    return true;
}

void FieldScan::readRow(const SqlStatement& st, const std::vector<int>& fields, RecordBuffer& into) const
{
    int c = 1;
    for (int f : fields)
        RowCodec::readField(st, c++, f, into);
    for (int n : memos_)
        RowCodec::readMemo(st, c++, n, into);
}

void FieldScan::anchorAfterLast(const FileState& st)
{
    if (next_ == 0)
        return;
    const Row& row = rows_[next_ - 1];
    fromFirst_ = false;
    cells_ = key_ >= 0 ? RowCodec::keyCells(row.record, st.schema.decl().keys[std::size_t(key_)])
                       : std::vector<KeyCell>();
    seekRecno_ = st.schema.descending(key_) ? row.recno - 1 : row.recno + 1;
}

bool FieldScan::fetch(FileState& st)
{
    const TableSchema& schema = st.schema;
    anchorAfterLast(st);
    next_ = filled_ = 0;
    if (!seek_ && !prepare(st, seek_, seekSql_))
        return false;
    SqlStatement& s = seek_;
    s.reset();
    const bool ascending = !schema.descending(key_);
    std::vector<QByteArray> keep;
    int p = 1;
    if (fromFirst_) {
        if (key_ >= 0)
            p = RowCodec::bindLimit(s, p, schema.decl().keys[std::size_t(key_)], schema.decl(), !ascending);
        s.bind(p, ascending ? INT64_MIN : INT64_MAX);
    } else {
        p = RowCodec::bindCells(s, p, cells_, keep);
        s.bind(p, seekRecno_);
    }

    aheadSize_ = aheadSize_ == 0 ? firstAhead : std::min(aheadSize_ * 4, mostAhead);
    if (rows_.size() < aheadSize_)
        rows_.resize(aheadSize_, Row { RecordBuffer(schema.decl()) });
    int rc = SQLITE_ROW;
    while (filled_ < aheadSize_ && (rc = s.step()) == SQLITE_ROW) {
        Row& row = rows_[filled_++];
        row.recno = s.columnInt(0);
        readRow(s, read_, row.record);
    }
    s.reset();
    writesSeen_ = st.writes;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        filled_ = 0;
        return st.fail(rc);
    }
    return true;
}

void FieldScan::deliver(FileState& st, const RecordBuffer& from, std::int64_t recno)
{
    for (int f : fields_)
        st.buffer.copyField(f, from);
    for (int n : memos_)
        st.buffer.copyMemo(n, from);
    st.dropCurrent();
    recno_ = recno;
}

bool FieldScan::next()
{
    FileState* state = usable();
    if (!state)
        return false;
    FileState& st = *state;
    if (!following_)
        return fail(RecordNotAvailable);
    if (injectedFault(file_->diskName(), FaultPoint::Read))
        return false;
    if (next_ < filled_ && writesSeen_ != st.writes) {
        // This thread wrote to the file since the rows were read: read them again.
        anchorAfterLast(st);
        next_ = filled_ = 0;
    }
    if (next_ >= filled_) {
        if (!fetch(st))
            return false;
        if (filled_ == 0)
            return fail(RecordNotAvailable);
    }
    const Row& row = rows_[next_++];
    deliver(st, row.record, row.recno);
    clearError();
    return true;
}

bool FieldScan::get(RecordNumber number)
{
    FileState* state = usable();
    if (!state)
        return false;
    FileState& st = *state;
    if (number <= 0)
        return fail(RecordNotFound);
    if (!byRecno_ && !prepare(st, byRecno_, st.schema.selectByRecno(st.schema.selectListOf(fields_, memos_))))
        return false;
    byRecno_.reset();
    byRecno_.bind(1, number);
    const int rc = byRecno_.step();
    if (rc == SQLITE_ROW) {
        readRow(byRecno_, fields_, st.buffer);
        st.dropCurrent();
        recno_ = number;
    }
    byRecno_.reset();
    if (rc == SQLITE_DONE)
        return fail(RecordNotFound);
    if (rc != SQLITE_ROW)
        return st.fail(rc);
    clearError();
    return true;
}

} // namespace rt
