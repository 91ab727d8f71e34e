#pragma once
// The upper limits of a search window: per search field that was given a range, the limit
// typed in the upper-limit dialog, or for "&Begins with this" on a PICTURE field the scale.
// An entry outlives a change of the field's match type, so a later range starts from it.

#include "runtime/values/Value.h"

#include <deque>

namespace shared {

class UpperLimitQueue {
public:
    // The field's limit; nullptr when it has none yet.
    const rt::Value* find(int control) const;
    // Writes the limit into the field's entry, or adds one at the front.
    void put(int control, const rt::Value& limit);
    // Replaces the field's entry by a new one at the front.
    void replaceAtFront(int control, const rt::Value& limit);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        int control = 0;
        rt::Value limit;
    };
    std::deque<Entry> entries_; // newest first
};

} // namespace shared
