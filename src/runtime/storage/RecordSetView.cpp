#include "runtime/storage/RecordSetView.h"

#include "runtime/expr/Expression.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/ViewOpening.h"
#include "runtime/values/FixedString.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace rt {

namespace {
// A read-ahead goes over up to this many entries of the order, and stops sooner once it has
// met this many of the set: entries cost little to read, their records more.
constexpr std::size_t entriesAhead = 4096;
constexpr std::size_t recordsAhead = 256;
} // namespace

RecordSetView::RecordSetView(DataFile& file)
    : file_(&file)
    , spare_(file.decl())
    , byNumber_(file)
    , keyBuffer_(file.decl())
{
}

RecordSetView::~RecordSetView() = default;

void RecordSetView::setOrder(KeyRef key)
{
    key_ = viewKeyIndex(*file_, key);
}

void RecordSetView::setOrder()
{
    key_ = -1;
}

void RecordSetView::setFilter(const QString& text)
{
    filterText_ = text;
}

void RecordSetView::setRecords(std::vector<RecordNumber> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    records_ = std::move(numbers);
    // Looked up once per entry of the order: a bit per record number answers at once, while
    // the numbers are not spread far wider than the set is large.
    chosen_.clear();
    const RecordNumber highest = records_.empty() ? 0 : records_.back();
    if (highest > 0 && highest <= std::max<RecordNumber>(RecordNumber(records_.size()) * 64, 1 << 20)) {
        chosen_.assign(std::size_t(highest) + 1, false);
        for (RecordNumber r : records_)
            if (r > 0)
                chosen_[std::size_t(r)] = true;
    }
}

bool RecordSetView::open()
{
    close();
    if (!openViewFilter(*file_, filterText_, filter_))
        return false;
    FileState& st = file_->state();
    scan_ = SqlStatement();
    connection_ = st.db.get();
    writesSeen_ = st.writes;
    from_ = chunkFrom_ = Place {};
    atEnd_ = false;
    pending_.clear();
    nextPending_ = 0;
    filled_ = 0;
    passed_ = 0;
    open_ = true;
    clearError();
    return true;
}

void RecordSetView::close()
{
    filter_.reset();
    scan_ = SqlStatement();
    pending_.clear();
    nextPending_ = filled_ = 0;
    open_ = false;
}

bool RecordSetView::chosen(std::int64_t recno) const
{
    if (chosen_.empty())
        return std::binary_search(records_.begin(), records_.end(), recno);
    return recno > 0 && std::uint64_t(recno) < chosen_.size() && chosen_[std::size_t(recno)];
}

RecordsByNumber::Row* RecordSetView::rowOf(std::int64_t recno)
{
    const auto end = rows_.begin() + std::ptrdiff_t(filled_);
    const auto it = std::lower_bound(
        rows_.begin(), end, recno, [](const RecordsByNumber::Row& r, std::int64_t n) { return r.recno < n; });
    return it != end && it->recno == recno ? &*it : nullptr;
}

// Just past an entry in the order, as a read-ahead binds it.
RecordSetView::Place RecordSetView::after(const KeyTuple& entry) const
{
    const bool descending = file_->schema().descending(key_);
    return { false, entry.cells, descending ? entry.recno - 1 : entry.recno + 1 };
}

// What was read ahead may no longer be the file's: read again from past the last entry gone
// past (or from where that read-ahead began).
void RecordSetView::readOnFromLastPassed()
{
    if (nextPending_ > 0)
        from_ = after(pending_[nextPending_ - 1]);
    else if (!pending_.empty() || !atEnd_)
        from_ = chunkFrom_;
    else
        return; // at the end with nothing read ahead: the end stays
    atEnd_ = false;
    pending_.clear();
    nextPending_ = filled_ = 0;
}

// In record order the entries are the set's own numbers from the place on.
void RecordSetView::pickNumbers()
{
    auto it
        = from_.first ? records_.begin() : std::lower_bound(records_.begin(), records_.end(), from_.recno);
    while (it != records_.end() && pending_.size() < recordsAhead)
        pending_.push_back(KeyTuple { {}, *it++ });
    if (it == records_.end())
        atEnd_ = true;
    else
        from_ = Place { false, {}, *it };
}

// The key's entries from the place on, keeping those of the set.
bool RecordSetView::scanEntries(FileState& st)
{
    const TableSchema& schema = st.schema;
    const KeyDecl& key = schema.decl().keys[std::size_t(key_)];
    if (!scan_) {
        std::vector<int> fields;
        for (const KeyPart& p : key.parts)
            fields.push_back(p.field);
        int rc = SQLITE_OK;
        scan_ = st.db.prepare(schema.seek(key_, true, schema.selectListOf(fields, {})), &rc);
        if (!scan_)
            return st.fail(rc);
    }
    SqlStatement& s = scan_;
    s.reset();
    const bool ascending = !schema.descending(key_);
    std::vector<QByteArray> keep;
    int p = 1;
    if (from_.first) {
        p = RowCodec::bindLimit(s, p, key, schema.decl(), !ascending);
        s.bind(p, ascending ? INT64_MIN : INT64_MAX);
    } else {
        p = RowCodec::bindCells(s, p, from_.cells, keep);
        s.bind(p, from_.recno);
    }
    std::size_t entries = 0;
    int rc = SQLITE_ROW;
    while (entries < entriesAhead && pending_.size() < recordsAhead && (rc = s.step()) == SQLITE_ROW) {
        ++entries;
        const std::int64_t recno = s.columnInt(0);
        const bool keepIt = chosen(recno);
        // The last entry of a read-ahead that stops early is where the next one starts.
        const bool last = entries == entriesAhead;
        if (!keepIt && !last)
            continue;
        RowCodec::readKeyFields(s, 1, key, keyBuffer_);
        KeyTuple entry { RowCodec::keyCells(keyBuffer_, key), recno };
        if (last)
            from_ = after(entry);
        if (keepIt) {
            if (pending_.size() + 1 == recordsAhead)
                from_ = after(entry);
            pending_.push_back(std::move(entry));
        }
    }
    s.reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        pending_.clear();
        return st.fail(rc);
    }
    if (rc == SQLITE_DONE)
        atEnd_ = true;
    return true;
}

bool RecordSetView::fetch(FileState& st)
{
    pending_.clear();
    nextPending_ = filled_ = 0;
    chunkFrom_ = from_;
    // The entries and their records as of one moment.
    const DataFile::ReadHold hold(*file_);
    if (key_ < 0)
        pickNumbers();
    else if (!scanEntries(st))
        return false;
    wanted_.clear();
    for (const KeyTuple& e : pending_)
        wanted_.push_back(e.recno);
    std::sort(wanted_.begin(), wanted_.end());
    writesSeen_ = st.writes;
    if (!byNumber_.read(wanted_, 0, wanted_.size(), rows_, filled_)) {
        pending_.clear();
        from_ = chunkFrom_;
        atEnd_ = false;
        return false;
    }
    return true;
}

bool RecordSetView::next()
{
    FileState& st = file_->state();
    if (!open_ || !st.open) {
        setError(FileNotOpen);
        return false;
    }
    if (injectedFault(file_->diskName(), FaultPoint::Read))
        return false;
    if (writesSeen_ != st.writes || connection_ != st.db.get()) {
        readOnFromLastPassed();
        writesSeen_ = st.writes;
        connection_ = st.db.get();
        scan_ = SqlStatement();
    }
    // As in a view, records the filter turns down pass through the buffer; when none passes,
    // the buffer gets back what it held.
    if (filter_)
        std::swap(st.buffer, spare_);
    for (;;) {
        if (nextPending_ >= pending_.size()) {
            if (atEnd_) {
                passed_ = std::int64_t(records_.size());
                if (filter_)
                    std::swap(st.buffer, spare_);
                setError(RecordNotAvailable);
                return false;
            }
            if (!fetch(st)) {
                if (filter_)
                    std::swap(st.buffer, spare_);
                return false;
            }
            continue;
        }
        const std::int64_t recno = pending_[nextPending_++].recno;
        passed_ = std::min(passed_ + 1, std::int64_t(records_.size()));
        RecordsByNumber::Row* row = rowOf(recno);
        if (!row)
            continue; // its entry was read, the record had gone
        std::swap(st.buffer, row->record);
        if (filter_ && !filter_->test())
            continue;
        st.becomeCurrent(recno, row->version);
        clearError();
        return true;
    }
}

} // namespace rt
