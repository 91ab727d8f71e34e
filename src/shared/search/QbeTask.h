#pragma once
// The task dialog of query by example: asks what to do with the records a search finds.

#include <cstdint>

namespace shared {

enum SearchTaskAnswer : int {
    SearchCancel = 0,
    SearchEdit = 1,
    SearchSelect = 2,
    SearchUnselect = 3,
};

// Asks "What do you want to do?". A search without a tag table (table 0) edits at once
// without asking; a first tagged record pointer of 0 (no tags) leaves out "&Unselect".
SearchTaskAnswer QBETASK_(int tagTable, std::int64_t firstTaggedPointer);

} // namespace shared
