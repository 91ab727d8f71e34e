/*
 * Copies one table's tag walk into a sorted vector, which contains then searches without reading
 * the tag file.
 */
#include "shared/tags/TaggedPointers.h"

#include "shared/tags/TagFile.h"

#include <algorithm>

namespace shared {

bool TaggedPointers::load(TagTableNumber table, std::size_t limit)
{
    pointers_.clear();
    for (RecordPointer p = FirstTaggedPointer(table); p != 0; p = NextTaggedPointer(table)) {
        // Tested before adding: with a limit of 3 the third tag is kept and a fourth ends the
        // load.
        if (pointers_.size() == limit) {
            tagfile::releaseWalk(); // the walk stops here, not at its end
            pointers_.clear();
            return false;
        }
        pointers_.push_back(p);
    }
    // The walk comes in value order, but binary_search needs pointer order.
    std::sort(pointers_.begin(), pointers_.end());
    return true;
}

bool TaggedPointers::contains(RecordPointer pointer) const
{
    return std::binary_search(pointers_.begin(), pointers_.end(), pointer);
}

} // namespace shared
