/*
 * Keeps at most one limit per control in a short list searched from the front. Both ways of
 * writing preserve that, so find() never has to choose between entries.
 */
#include "shared/search/UpperLimitQueue.h"

#include <algorithm>

namespace shared {

const rt::Value* UpperLimitQueue::find(int control) const
{
    for (const Entry& e : entries_)
        if (e.control == control)
            return &e.limit;
    return nullptr;
}

void UpperLimitQueue::put(int control, const rt::Value& limit)
{
    for (Entry& e : entries_)
        if (e.control == control) {
            e.limit = limit;
            return;
        }
    // Reached only when no entry matched, so no duplicate arises.
    entries_.push_front({ control, limit });
}

void UpperLimitQueue::replaceAtFront(int control, const rt::Value& limit)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                       [control](const Entry& e) { return e.control == control; }),
        entries_.end());
    entries_.push_front({ control, limit });
}

} // namespace shared
