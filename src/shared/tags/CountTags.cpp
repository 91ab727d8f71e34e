// CNTTAG_: the number of tags of a table for the current user, counted in the record-pointer
// key behind the "Counting Tags" window once it passes 100, or taken from the count cache.

#include "shared/tags/Tagging.h"

#include "data/Catalogue.h"
#include "runtime/storage/FieldScan.h"
#include "runtime/ui/BusyCursor.h"
#include "shared/procedure/TickSlice.h"
#include "shared/tags/TagFile.h"
#include "shared/tags/TagProgressWindow.h"

#include <algorithm>

namespace shared {

namespace {

constexpr int readsPerStep = 100; // without the window, and the least per timer tick

// Reads only the key fields the test of the table's end needs: the key's entries alone
// hold them, so no record is read.
class TagCount {
public:
    explicit TagCount(TagTableNumber table)
        : table_(table)
        , scan_(data::TAGFILE, { data::TF__USR, data::TF__TBL })
    {
        scan_.follow();
    }

    // Reads up to `reads` more tags; false once past the table's last.
    bool countMore(int reads)
    {
        for (int i = 0; i < reads; ++i)
            if (!countNext())
                return false;
        return true;
    }

    // The reads of one timer tick; false once past the table's last. The rest of the count
    // is taken in the key alone: a count of the key's entries of this user and table reads
    // them all as one, many times faster than the reads one by one, and well within a
    // tick's slice for the tags a table holds. Ticks held to their least count read that.
    bool countSlice(int reads)
    {
        if (TickSlice::sliceMs() == 0)
            return countMore(reads);
        tagfile::fillKey(table_, 0);
        count_ = std::int32_t(std::max<std::int64_t>(count_, data::TAGFILE.records(data::TF__PTRKEY, 2)));
        return false;
    }

    std::int32_t count() const { return count_; }

private:
    bool countNext()
    {
        if (tagfile::scanEnded(scan_.next(), table_))
            return false;
        ++count_;
        return true;
    }

    TagTableNumber table_;
    rt::FieldScan scan_;
    std::int32_t count_ = 0;
};

std::int32_t countTags(TagTableNumber table)
{
    tagfile::open();
    tagfile::fillLowest(table);
    data::TAGFILE.setOrderFrom(data::TF__PTRKEY);
    TagCount counting(table);
    if (counting.countMore(1)) {
        rt::BusyCursor busy;
        const std::int64_t total = data::TAGFILE.records(); // every user's and table's
        if (counting.countMore(readsPerStep)) {
            TagProgressWindow window(QStringLiteral("CNTTAG_"));
            window.run(QStringLiteral("Counting Tags"), TagWindowCancel::Hidden, [&] {
                const bool more = counting.countSlice(readsPerStep);
                window.showProgress(tagPercent(counting.count(), total), QString::number(counting.count()));
                return more;
            });
        }
    }
    tagfile::close();
    return counting.count();
}

} // namespace

std::int32_t CNTTAG_(TagTableNumber table)
{
    if (table == 0)
        return 0;
    TagCountCache& cache = tagCountCache();
    if (cache.CachedTagTable != table) {
        cache.CachedTagCount = countTags(table);
        cache.CachedTagTable = table;
    }
    return cache.CachedTagCount;
}

} // namespace shared
