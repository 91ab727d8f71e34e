#pragma once
// The tagged records of one tag table in one key's order: their key values and record
// numbers, read through the tags rather than by testing every record of the file, so that
// a list showing only tagged records reads a handful of records however large the file.

#include "runtime/expr/Expression.h"
#include "runtime/storage/DataFile.h"
#include "runtime/storage/RowCodec.h"
#include "shared/tags/Tagging.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace shared {

class TaggedRowIndex {
public:
    // Up to this many tagged records are kept whole, so that paging among them reads nothing.
    static constexpr std::size_t KeptRecordLimit = 200;
    // The tagged records are read this many at a time.
    static constexpr std::size_t BatchOfRecords = 256;

    // Reads the table's tags and the key value of each tagged record that still exists, has
    // an entry in the key and passes the filter (when one is given). False, leaving the index
    // empty, when the table holds more than `limit` tags: then reading the file itself is the
    // quicker way. The record buffer and the current record are as before afterwards.
    bool build(
        rt::DataFile& file, int key, TagTableNumber table, std::size_t limit, const rt::Expression* filter);
    void clear()
    {
        entries_.clear();
        records_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    const rt::KeyTuple& at(std::size_t i) const { return entries_[i]; }
    // The record of entry i as it was read, when the index keeps records.
    const rt::RecordBuffer* record(std::size_t i) const { return records_.empty() ? nullptr : &records_[i]; }

    // Compares in the order of reading forward: <0, 0, >0.
    int compare(const rt::KeyTuple& a, const rt::KeyTuple& b) const;
    // The first entry not before `t` (or after it, with `strictly`), in forward order.
    std::size_t firstFrom(const rt::KeyTuple& t, bool strictly) const;

private:
    std::vector<rt::KeyTuple> entries_;
    std::vector<rt::RecordBuffer> records_; // empty, or one per entry
    bool descending_ = false;
};

// Key cells against cells, as the key orders them (texts by the key collation).
int compareKeyCells(const std::vector<rt::KeyCell>& a, const std::vector<rt::KeyCell>& b);

} // namespace shared
