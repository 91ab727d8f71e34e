#include "shared/lists/TaggedRowIndex.h"

#include "runtime/storage/KeyCollation.h"
#include "runtime/storage/RecordsByNumber.h"
#include "runtime/storage/TableSchema.h"
#include "shared/tags/TagFile.h"

#include <algorithm>

namespace shared {

int compareKeyCells(const std::vector<rt::KeyCell>& a, const std::vector<rt::KeyCell>& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int c = 0;
        if (a[i].isText || b[i].isText)
            c = rt::keyCompare(a[i].text, b[i].text);
        else
            c = a[i].number < b[i].number ? -1 : (a[i].number > b[i].number ? 1 : 0);
        if (c != 0)
            return c;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int TaggedRowIndex::compare(const rt::KeyTuple& a, const rt::KeyTuple& b) const
{
    int c = compareKeyCells(a.cells, b.cells);
    if (c == 0)
        c = a.recno < b.recno ? -1 : (a.recno > b.recno ? 1 : 0);
    return descending_ ? -c : c;
}

std::size_t TaggedRowIndex::firstFrom(const rt::KeyTuple& t, bool strictly) const
{
    const auto it = std::partition_point(entries_.begin(), entries_.end(), [&](const rt::KeyTuple& e) {
        const int c = compare(e, t);
        return strictly ? c <= 0 : c < 0;
    });
    return std::size_t(it - entries_.begin());
}

bool TaggedRowIndex::build(
    rt::DataFile& file, int key, TagTableNumber table, std::size_t limit, const rt::Expression* filter)
{
    clear();
    descending_ = key >= 0 && file.schema().descending(key);

    std::vector<RecordPointer> pointers;
    for (RecordPointer p = FirstTaggedPointer(table); p != 0; p = NextTaggedPointer(table)) {
        if (pointers.size() == limit) {
            tagfile::releaseWalk(); // the walk stops here, not at its end
            return false;
        }
        pointers.push_back(p);
    }

    const rt::RecordBuffer saved = file.buffer();
    const rt::RecordNumber current = file.recordNumber();
    const rt::KeyDecl* k = key >= 0 ? &file.decl().keys[std::size_t(key)] : nullptr;
    const bool keep = pointers.size() <= KeptRecordLimit;
    struct Read {
        rt::KeyTuple tuple;
        std::optional<rt::RecordBuffer> record;
    };
    std::vector<Read> read;
    // The tagged records many to a read, by ascending number; a tag whose record has gone
    // finds none.
    std::vector<rt::RecordNumber> numbers(pointers.begin(), pointers.end());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    rt::RecordsByNumber byNumber(file);
    std::vector<rt::RecordsByNumber::Row> rows;
    const rt::DataFile::ReadHold hold(file);
    for (std::size_t at = 0; at < numbers.size(); at += BatchOfRecords) {
        std::size_t filled = 0;
        if (!byNumber.read(numbers, at, BatchOfRecords, rows, filled))
            continue; // as records that cannot be read: not listed
        for (std::size_t i = 0; i < filled; ++i) {
            // The filter reads the record where the view would have it: in the file's buffer.
            std::swap(file.buffer(), rows[i].record);
            if (filter && !filter->test())
                continue; // the order's filter turns it down
            Read r;
            if (k) {
                r.tuple.cells = rt::RowCodec::keyCells(file.buffer(), *k);
                if (k->optional && rt::RowCodec::allBlank(r.tuple.cells))
                    continue; // no entry in this key: the view would not meet it either
            }
            r.tuple.recno = rows[i].recno;
            if (keep)
                r.record = file.buffer();
            read.push_back(std::move(r));
        }
    }
    std::sort(read.begin(), read.end(),
        [this](const Read& a, const Read& b) { return compare(a.tuple, b.tuple) < 0; });
    for (Read& r : read) {
        entries_.push_back(std::move(r.tuple));
        if (keep)
            records_.push_back(std::move(*r.record));
    }

    if (current > 0)
        file.get(current);
    else
        file.clear(); // leaves no record current, as before
    file.buffer() = saved;
    return true;
}

} // namespace shared
