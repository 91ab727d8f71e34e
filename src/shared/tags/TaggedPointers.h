#pragma once
// The record pointers tagged in one tag table, read once through the tag walk and looked up
// in memory, so that a list marking its rows asks the tag file once per rebuild instead of
// once per row. Holds nothing when the table has more tags than the limit.

#include "shared/tags/Tagging.h"

#include <cstddef>
#include <vector>

namespace shared {

class TaggedPointers {
public:
    // False, holding nothing, when the table has more than `limit` tags.
    bool load(TagTableNumber table, std::size_t limit);
    bool contains(RecordPointer pointer) const;
    const std::vector<RecordPointer>& pointers() const { return pointers_; } // ascending

private:
    std::vector<RecordPointer> pointers_; // sorted
};

} // namespace shared
