// Many adds, and many deletes by a unique key, a group of records in each statement: the
// start and end of a statement (its cursors, its statement journal) cost about as much as
// writing one small record, so a long run of writes one statement each spends half its time
// on them.

#include "runtime/storage/DataFile.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/RowCodec.h"

#include <algorithm>

namespace rt {

namespace {

// Enough to make a statement's own cost small beside its records', few enough to keep its
// program and bound values small.
constexpr std::size_t groupRecords = 64;

std::size_t groupSize(const FileState& st, std::size_t left, std::size_t valuesPerRecord)
{
    const std::size_t values = std::size_t(sqlite3_limit(st.db.get(), SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    return std::min({ left, groupRecords, std::max<std::size_t>(values / std::max<std::size_t>(valuesPerRecord, 1), 1) });
}

} // namespace

std::size_t DataFile::addEach(const std::vector<RecordBuffer>& records, std::size_t from)
{
    FileState& st = state();
    const TableSchema& sc = schema();
    // One add at a time where something happens between two of them: blobs taken from the
    // buffer, or a failure a test queued for the n-th write.
    const bool oneByOne
        = !sc.blobNumbers().empty() || successesBeforeFault(diskName(), FaultPoint::Write) >= 0;
    const std::size_t perRecord = decl_->fields.size() + sc.memoNumbers().size();
    std::size_t next = from;
    while (next < records.size()) {
        const std::size_t rows = oneByOne ? 1 : groupSize(st, records.size() - next, perRecord);
        if (rows > 1) {
            if (!writable(st))
                return next - from;
            SqlStatement* s = st.statement(Sql::InsertRows, int(rows));
            if (!s)
                return next - from;
            std::vector<QByteArray> keep;
            keep.reserve(rows * perRecord);
            int p = 1;
            for (std::size_t i = next; i < next + rows; ++i)
                p = RowCodec::bindRecord(*s, p, sc, records[i], keep, false);
            const int rc = s->step();
            const std::size_t added = rc == SQLITE_DONE ? rows : std::size_t(sqlite3_changes64(st.db.get()));
            s->reset();
            if (added > 0) {
                next += added;
                st.invalidateSequences();
                st.watchNext = false;
                st.becomeCurrent(sqlite3_last_insert_rowid(st.db.get()), 1);
                st.highestAdded = std::max(st.highestAdded, st.current);
            }
            if (rc == SQLITE_DONE) {
                st.buffer = records[next - 1];
                clearError();
                continue;
            }
            st.buffer = records[next]; // the one that failed, as its add() leaves it
            st.fail(rc);
            return next - from;
        }
        for (const std::size_t end = next + rows; next < end; ++next) {
            st.buffer = records[next];
            if (!add())
                return next - from;
        }
    }
    return next - from;
}

std::int64_t DataFile::deleteEach(KeyRef key, const std::vector<RecordBuffer>& keys)
{
    FileState& st = state();
    if (key.file != this || key.index < 0 || key.index >= int(decl_->keys.size())) {
        setError(RecordNotFound);
        return 0;
    }
    const KeyDecl& k = decl_->keys[std::size_t(key.index)];
    std::int64_t gone = 0;
    // A failure a test queued for the n-th delete strikes there, as it would one at a time.
    if (successesBeforeFault(diskName(), FaultPoint::Write) >= 0) {
        const RecordBuffer kept = st.buffer;
        for (const RecordBuffer& b : keys) {
            st.buffer = b;
            if (get(key)) {
                if (deleteRecord())
                    ++gone;
                else if (errorCode() != RecordNotAvailable) // not gone already
                    break;
            }
            clearError(); // a record not read is not there to delete
        }
        st.buffer = kept;
        st.dropCurrent();
        return gone;
    }
    if (!writable(st))
        return 0;
    // Also when a later group fails: the records of the groups before are gone, and no
    // sequence may deliver them from what it read ahead.
    auto settle = [&] {
        st.dropCurrent();
        st.blobSource = 0;
        if (gone > 0)
            st.invalidateSequences();
    };
    std::size_t next = 0;
    while (next < keys.size()) {
        const std::size_t rows = groupSize(st, keys.size() - next, k.parts.size());
        SqlStatement* s = st.statement(Sql::DeleteByKeyValues, manyRowsStatement(key.index, int(rows)));
        if (!s) {
            settle();
            return gone;
        }
        std::vector<QByteArray> keep;
        int p = 1;
        for (std::size_t i = next; i < next + rows; ++i)
            p = RowCodec::bindCells(*s, p, RowCodec::keyCells(keys[i], k), keep);
        const int rc = s->step();
        s->reset();
        if (rc != SQLITE_DONE) {
            st.fail(rc);
            settle();
            return gone;
        }
        gone += sqlite3_changes64(st.db.get());
        next += rows;
    }
    settle();
    clearError();
    return gone;
}

} // namespace rt
