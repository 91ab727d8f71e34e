// CNTTAG_: the number of tags of a table for the current user, counted in the record-pointer
// key behind the "Counting Tags" window once it passes 100, or taken from the count cache.

#include "shared/tags/Tagging.h"

#include "data/Catalogue.h"
#include "runtime/ui/BusyCursor.h"
#include "shared/tags/TagFile.h"
#include "shared/tags/TagProgressWindow.h"

namespace shared {

namespace {

constexpr int readsPerStep = 100; // without the window, and per timer tick

class TagCount {
public:
    explicit TagCount(TagTableNumber table)
        : table_(table)
    {
    }

    // Reads up to `reads` more tags; false once past the table's last.
    bool countMore(int reads)
    {
        for (int i = 0; i < reads; ++i) {
            if (tagfile::scanEnded(data::TAGFILE.next(), table_))
                return false;
            ++count_;
        }
        return true;
    }

    std::int32_t count() const { return count_; }

private:
    TagTableNumber table_;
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
                const bool more = counting.countMore(readsPerStep);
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
