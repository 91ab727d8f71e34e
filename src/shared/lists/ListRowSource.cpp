/*
 * Delivers records one at a time in key order, from either the view or an index of tagged records;
 * open() fixes which one serves until the next open. In index mode the place is an anchor, a key
 * tuple plus the way to read from it. setOrderFrom() and reset() only set that anchor; step()
 * turns it into an entry, then moves it to the entry it found.
 */
#include "shared/lists/ListRowSource.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/Position.h"
#include "runtime/storage/TableSchema.h"
#include "runtime/values/FixedString.h"

#include <climits>

namespace shared {

ListRowSource::ListRowSource(rt::DataFile& file)
    : file_(&file)
    , view_(file)
    , key_(file.key(0))
{
}

void ListRowSource::setOrder(rt::KeyRef key, const QString& filter, bool readsKeyField)
{
    key_ = key;
    filterText_ = filter;
    view_.setOrder(key);
    view_.setFilter(filter);
    view_.setFilterReadsFirstKeyField(readsKeyField);
}

void ListRowSource::setTaggedOnly(TagTableNumber table)
{
    if (table != taggedTable_)
        indexStale_ = true;
    taggedTable_ = table;
}

bool ListRowSource::open()
{
    close();
    ++moves_;
    // The view is opened even when tags will be used: it serves the reads when build() returns
    // false, and its failure ends the open before the index is touched.
    if (!view_.open())
        return false;
    open_ = true;
    if (taggedTable_ == 0)
        return true;
    if (!rt::isBlank(filterText_))
        filter_ = rt::Expression::compile(filterText_, rt::threadBindings());
    if (indexStale_ || indexedKey_ != key_.index) {
        indexed_
            = index_.build(*file_, key_.index, taggedTable_, TagLookupLimit, filter_ ? &*filter_ : nullptr);
        indexStale_ = !indexed_; // a file with many tags is asked again next time
        indexedKey_ = key_.index;
    } else {
        // Reached only when the last build succeeded for this same key, because a failed one
        // leaves indexStale_ set.
        indexed_ = true;
    }
    delivered_ = 0;
    anchor_ = Anchor::Start;
    rt::clearError();
    return true;
}

void ListRowSource::close()
{
    ++moves_;
    view_.close();
    filter_.reset();
    open_ = false;
    indexed_ = false;
    delivered_ = 0;
}

rt::KeyTuple ListRowSource::tuple(std::vector<rt::KeyCell> cells, bool lowest) const
{
    // With an ascending key the lowest tuple gets INT64_MIN; with a descending one it gets
    // INT64_MAX, as equal values then run from the highest record number down.
    const bool descending = file_->schema().descending(key_.index);
    // The record number that comes first (or last) among equal key values in reading order.
    const bool low = lowest != descending;
    return { std::move(cells), low ? std::int64_t(INT64_MIN) : std::int64_t(INT64_MAX) };
}

bool ListRowSource::setOrderFrom()
{
    ++moves_;
    if (!indexed_)
        return view_.setOrderFrom();
    // Only the cells are stored here; entryFor() supplies the record number by direction, so a
    // forward read starts at the first of equal keys and a backward read at the last.
    anchor_ = Anchor::From;
    anchorAt_.cells = rt::RowCodec::keyCells(file_->buffer(), file_->decl().keys[std::size_t(key_.index)]);
    rt::clearError();
    return true;
}

bool ListRowSource::reset(const QString& position)
{
    ++moves_;
    if (!indexed_)
        return view_.reset(position);
    const auto pos = rt::decodePosition(file_->decl(), position);
    if (!pos) {
        rt::setError(rt::RecordNotFound);
        return false;
    }
    anchor_ = Anchor::At;
    anchorAt_ = { pos->cells, pos->recno };
    if (pos->key != key_.index) {
        // A position in another order: the record's entry here, when it is tagged.
        anchorAt_.cells.clear();
        for (std::size_t i = 0; i < index_.size(); ++i)
            if (index_.at(i).recno == pos->recno)
                anchorAt_ = index_.at(i);
        if (anchorAt_.cells.empty()) {
            rt::setError(rt::RecordNotFound);
            return false;
        }
    }
    rt::clearError();
    return true;
}

// The index entry the next read in that direction delivers.
std::size_t ListRowSource::entryFor(bool forward, bool& none) const
{
    const std::size_t n = index_.size();
    std::size_t i = 0;
    none = false;
    auto before = [&](std::size_t first) {
        // With first at 0 the subtraction wraps round, so the result means something only while
        // none is false.
        if (first == 0)
            none = true;
        return first - 1;
    };
    switch (anchor_) {
    case Anchor::Start:
        if (n == 0)
            none = true;
        i = forward ? 0 : n - 1;
        break;
    case Anchor::From:
        i = forward ? index_.firstFrom(tuple(anchorAt_.cells, true), false)
                    : before(index_.firstFrom(tuple(anchorAt_.cells, false), true));
        break;
    // Say the anchor is entry 2 of 5: At gives 2 either way (backward as 3 - 1), while After gives
    // 3 forward and 1 backward. If the anchored record is absent and would sort just before entry
    // 2, both give 2 forward and 1 backward.
    case Anchor::At:
        i = forward ? index_.firstFrom(anchorAt_, false) : before(index_.firstFrom(anchorAt_, true));
        break;
    case Anchor::After:
        i = forward ? index_.firstFrom(anchorAt_, true) : before(index_.firstFrom(anchorAt_, false));
        break;
    }
    if (!none && i >= n)
        none = true;
    return i;
}

bool ListRowSource::step(bool forward)
{
    ++moves_;
    if (!open_) {
        rt::setError(rt::FileNotOpen);
        return false;
    }
    if (!indexed_)
        return forward ? view_.next() : view_.previous();
    for (;;) {
        bool none = false;
        const std::size_t i = entryFor(forward, none);
        if (none) {
            rt::setError(rt::RecordNotAvailable);
            return false;
        }
        // The anchor moves before the record is fetched, so that continue goes on to the next
        // entry; otherwise the loop would find the same one for ever.
        anchor_ = Anchor::After;
        anchorAt_ = index_.at(i);
        if (const rt::RecordBuffer* kept = index_.record(i)) {
            file_->buffer() = *kept;
        } else {
            // A record deleted since, or one the order's filter turns down now, is passed over.
            if (!file_->get(rt::RecordNumber(anchorAt_.recno)))
                continue;
            if (filter_ && !filter_->test())
                continue;
        }
        delivered_ = anchorAt_.recno;
        rt::clearError();
        return true;
    }
}

void ListRowSource::expect(int records)
{
    if (open_ && !indexed_)
        view_.expect(records);
}

bool ListRowSource::next()
{
    return step(true);
}

bool ListRowSource::previous()
{
    return step(false);
}

QString ListRowSource::position()
{
    if (!indexed_)
        return view_.position();
    if (delivered_ == 0) {
        rt::setError(rt::RecordNotAvailable);
        return {};
    }
    // The key cells come from the buffer, so it must still hold the delivered record's key fields
    // when this is called.
    return rt::encodePosition(file_->decl(), key_.index,
        rt::RowCodec::keyCells(file_->buffer(), file_->decl().keys[std::size_t(key_.index)]), delivered_);
}

rt::RecordNumber ListRowSource::recordNumber() const
{
    return indexed_ ? delivered_ : view_.recordNumber();
}

} // namespace shared
