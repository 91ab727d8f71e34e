#pragma once
// The tagged records of one tag table in one key's order: their key values and record
// numbers, read through the tags rather than by testing every record of the file, so that
// a list showing only tagged records reads a handful of records however large the file.

#include "runtime/storage/DataFile.h"
#include "runtime/storage/RowCodec.h"
#include "shared/Tagging.h"

#include <cstddef>
#include <vector>

namespace shared {

class TaggedRowIndex {
public:
    // Reads the table's tags and the key value of each tagged record that still exists and
    // has an entry in the key. False, leaving the index empty, when the table holds more
    // than `limit` tags: then reading the file itself is the quicker way. The record buffer
    // and the current record are as before afterwards.
    bool build(rt::DataFile& file, int key, TagTableNumber table, std::size_t limit);
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    const rt::KeyTuple& at(std::size_t i) const { return entries_[i]; }

    // Compares in the order of reading forward: <0, 0, >0.
    int compare(const rt::KeyTuple& a, const rt::KeyTuple& b) const;
    // The first entry not before `t` (or after it, with `strictly`), in forward order.
    std::size_t firstFrom(const rt::KeyTuple& t, bool strictly) const;

private:
    std::vector<rt::KeyTuple> entries_;
    bool descending_ = false;
};

// Key cells against cells, as the key orders them (texts by the key collation).
int compareKeyCells(const std::vector<rt::KeyCell>& a, const std::vector<rt::KeyCell>& b);

} // namespace shared
