/*
 * Searches the held rows from the top and turns the matching index into a row number, index 0
 * giving 1.
 */
#include "shared/lists/PageQueue.h"

namespace shared {

int PageQueue::find(const QString& position) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].RowPosition == position)
            return int(i) + 1;
    return 0;
}

} // namespace shared
