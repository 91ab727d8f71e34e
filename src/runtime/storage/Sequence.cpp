#include "runtime/storage/Sequence.h"

#include "runtime/storage/FileState.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {
// The first read after a seek takes one record, since many callers want just one (a get
// by position, the first and last entries of a key); a scan that goes on in the same
// direction then reads a page ahead and grows, so a page costs two seeks and a long scan few.
constexpr int firstAhead = 1;
constexpr int secondAhead = 16;
constexpr int mostAhead = 1024;
} // namespace

Sequence::Sequence(FileState& state, int key, const Columns* columns)
    : state_(state)
    , key_(key)
    , columns_(columns)
    , aheadSize_(firstAhead)
{
    state_.sequences.push_back(this);
}

Sequence::~Sequence()
{
    auto& all = state_.sequences;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Sequence::restart()
{
    run_ = 0;
    next_ = filled_ = 0;
    aheadSize_ = firstAhead;
}

void Sequence::start()
{
    anchor_ = Anchor::Start;
    cells_.clear();
    recno_ = 0;
    restart();
}

void Sequence::startFrom(std::vector<KeyCell> cells)
{
    anchor_ = key_ < 0 ? Anchor::Start : Anchor::From;
    cells_ = std::move(cells);
    recno_ = 0;
    restart();
}

void Sequence::startAt(std::vector<KeyCell> cells, std::int64_t recno)
{
    anchor_ = Anchor::At;
    cells_ = std::move(cells);
    recno_ = recno;
    restart();
}

void Sequence::startPast(std::vector<KeyCell> leading)
{
    anchor_ = key_ < 0 ? Anchor::Start : Anchor::Past;
    cells_ = std::move(leading);
    recno_ = 0;
    restart();
}

void Sequence::invalidate()
{
    next_ = filled_ = 0;
}

void Sequence::expect(int records)
{
    expected_ = std::clamp(records, 1, mostAhead);
}

bool Sequence::fetch(bool forward)
{
    const TableSchema& schema = state_.schema;
    // The statement runs ascending when reading forward in an ascending key or backward in a
    // descending one.
    const bool ascending = forward != schema.descending(key_);

    if (expected_ > 0)
        aheadSize_ = std::exchange(expected_, 0);
    else if (filled_ > 0 && aheadForward_ == forward)
        aheadSize_ = std::min(std::max(aheadSize_ * 4, secondAhead), mostAhead);
    else
        aheadSize_ = firstAhead;
    aheadForward_ = forward;
    if (rows_.size() < std::size_t(aheadSize_))
        rows_.resize(std::size_t(aheadSize_), Row { RecordBuffer(schema.decl()) });
    next_ = filled_ = 0;
    passedOver_ = false;
    int turnedDown = 0;
    std::vector<QByteArray> keep;

    // Inside a long run of equal key values the rest of the run first, sought by record
    // number; then on past the run.
    const bool inRun = anchor_ == Anchor::After && run_ >= secondAhead && key_ >= 0
        && schema.decl().keys[std::size_t(key_)].duplicates;
    if (inRun) {
        SqlStatement* run = columns_
            ? state_.statement(forward ? columns_->inRunForward : columns_->inRunBackward)
            : state_.statement(forward ? Sql::SeekInRunForward : Sql::SeekInRunBackward, key_);
        if (!run)
            return false;
        const int p = RowCodec::bindCells(*run, 1, cells_, keep);
        run->bind(p, ascending ? recno_ + 1 : recno_ - 1);
        if (!readRows(*run, turnedDown))
            return false;
        if (filled_ >= std::size_t(aheadSize_) || passedOver_)
            return true;
    }

    SqlStatement* st = columns_ ? state_.statement(forward ? columns_->forward : columns_->backward)
                                : state_.statement(forward ? Sql::SeekForward : Sql::SeekBackward, key_);
    if (!st)
        return false;
    int p = 1;
    std::int64_t recno = 0;
    switch (inRun ? Anchor::Past : anchor_) {
    case Anchor::Start:
        if (key_ >= 0)
            p = RowCodec::bindLimit(*st, p, schema.decl().keys[key_], schema.decl(), !ascending);
        recno = ascending ? INT64_MIN : INT64_MAX;
        break;
    case Anchor::From:
        p = RowCodec::bindCells(*st, p, cells_, keep);
        recno = ascending ? INT64_MIN : INT64_MAX;
        break;
    case Anchor::At:
        p = RowCodec::bindCells(*st, p, cells_, keep);
        recno = recno_;
        break;
    case Anchor::After:
        p = RowCodec::bindCells(*st, p, cells_, keep);
        recno = ascending ? recno_ + 1 : recno_ - 1;
        break;
    case Anchor::Past:
        // The leading values, then the far limit of every later part: no entry with those
        // leading values is at or beyond the place sought.
        p = RowCodec::bindCells(*st, p, cells_, keep);
        p = RowCodec::bindLimit(*st, p, schema.decl().keys[key_], schema.decl(), ascending, cells_.size());
        recno = ascending ? INT64_MAX : INT64_MIN;
        break;
    }
    st->bind(p, recno);
    return readRows(*st, turnedDown);
}

// Steps the bound statement into the rows read ahead, up to the read-ahead size.
bool Sequence::readRows(SqlStatement& st, int& turnedDown)
{
    const bool testing = columns_ && columns_->test;
    int rc = SQLITE_ROW;
    while (filled_ < std::size_t(aheadSize_) && (rc = st.step()) == SQLITE_ROW) {
        if (testing && !passes(st)) {
            ++turnedDown_;
            // A long run turned down ends the statement, so that no read lock is held for
            // long; the next one reads on past the run.
            if (++turnedDown >= std::max(aheadSize_, mostAhead)) {
                if (filled_ == 0)
                    passOver(st);
                break;
            }
            continue;
        }
        Row& row = rows_[filled_++];
        row.recno = st.columnInt(0);
        if (columns_) {
            int c = 1;
            for (int f : columns_->fields)
                RowCodec::readField(st, c++, f, row.record);
        } else {
            row.version = st.columnInt(1);
            RowCodec::readRow(st, state_.schema, row.record);
        }
    }
    st.reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        next_ = filled_ = 0;
        return state_.fail(rc);
    }
    return true;
}

int Sequence::columnOf(int field) const
{
    const std::vector<int>& f = columns_->fields;
    return 1 + int(std::find(f.begin(), f.end(), field) - f.begin());
}

bool Sequence::passes(const SqlStatement& st)
{
    for (int f : columns_->tested)
        RowCodec::readField(st, columnOf(f), f, state_.buffer);
    return columns_->test();
}

// After the row on `st`, turned down: the next fetch starts past it.
void Sequence::passOver(const SqlStatement& st)
{
    anchor_ = Anchor::After;
    recno_ = st.columnInt(0);
    if (key_ >= 0) {
        const KeyDecl& key = state_.schema.decl().keys[key_];
        for (const KeyPart& p : key.parts)
            RowCodec::readField(st, columnOf(p.field), p.field, state_.buffer);
        cells_ = RowCodec::keyCells(state_.buffer, key);
    }
    expected_ = aheadSize_;
    passedOver_ = true;
}

Sequence::Place Sequence::forwardPlace() const
{
    if (next_ < filled_ && aheadForward_) {
        const Row& row = rows_[next_];
        return { false, key_ >= 0 ? RowCodec::keyCells(row.record, state_.schema.decl().keys[key_]) : cells_,
            row.recno };
    }
    const bool ascending = !state_.schema.descending(key_);
    switch (anchor_) {
    case Anchor::Start:
        break;
    case Anchor::From:
        return { false, cells_, ascending ? INT64_MIN : INT64_MAX };
    case Anchor::At:
        return { false, cells_, recno_ };
    case Anchor::After:
        return { false, cells_, ascending ? recno_ + 1 : recno_ - 1 };
    case Anchor::Past:
        break; // a view's sequence, whose place nobody follows
    }
    return {};
}

Sequence::Result Sequence::read(bool forward, RecordBuffer& into, std::int64_t& recno, std::int64_t& version)
{
    if (next_ >= filled_ || aheadForward_ != forward) {
        do {
            if (!fetch(forward))
                return Result::Error;
        } while (filled_ == 0 && passedOver_);
        if (filled_ == 0)
            return Result::End;
    }
    // A row taken is not read again: the next fetch fills it anew.
    Row& row = rows_[next_++];
    if (columns_)
        for (int f : columns_->fields)
            into.swapField(f, row.record);
    else
        std::swap(into, row.record);
    recno = row.recno;
    version = row.version;
    anchor_ = Anchor::After;
    recno_ = recno;
    if (key_ >= 0) {
        std::vector<KeyCell> cells = RowCodec::keyCells(into, state_.schema.decl().keys[key_]);
        run_ = run_ > 0 && RowCodec::sameKey(cells, cells_) ? run_ + 1 : 1;
        cells_ = std::move(cells);
    }
    return Result::Record;
}

} // namespace rt
