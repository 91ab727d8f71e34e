// NEWTAG_: removes every tag of a table for the current user. When the table's tags are the
// only ones in the file, the file is emptied at once under its lock; otherwise the table's
// tags alone are deleted in bulk mode, behind the "Clearing Tags" window once the work takes
// long.

#include "shared/tags/Tagging.h"

#include "data/Catalogue.h"
#include "runtime/ui/BusyCursor.h"
#include "runtime/ui/Scheduler.h"
#include "shared/procedure/TickSlice.h"
#include "shared/tags/TagFile.h"
#include "shared/tags/TagProgressWindow.h"

#include <QElapsedTimer>

namespace shared {

namespace {

constexpr int lockWaitSeconds = 1;
constexpr int quietDeletions = 50; // without the window
constexpr int deletionsPerGroup = 10; // between two yields, and the least per timer tick

bool belongsTo(TagTableNumber table)
{
    return !tagfile::scanEnded(true, table);
}

// The first and the last tag in the whole file both belong to this user and table; in the
// key's order (user, table, pointer) so does every tag between them.
bool onlyTagsOf(TagTableNumber table)
{
    rt::DataFile& f = data::TAGFILE;
    if (!f.setOrder(data::TF__PTRKEY) || !f.next() || !belongsTo(table))
        return false;
    return f.setOrder(data::TF__PTRKEY) && f.previous() && belongsTo(table);
}

enum class QuickOutcome { Cleared, Ended, NotPossible };

QuickOutcome tryQuick(TagTableNumber table)
{
    rt::DataFile& f = data::TAGFILE;
    if (!f.setOrder(data::TF__PTRKEY) || !f.next())
        return QuickOutcome::Ended;
    if (!onlyTagsOf(table) || !f.lock(lockWaitSeconds))
        return QuickOutcome::NotPossible;
    // Checked again under the lock, where no other station writes: a tag another station
    // added before the lock was had must survive the emptying.
    if (!onlyTagsOf(table)) {
        f.unlock();
        return QuickOutcome::NotPossible;
    }
    f.empty();
    tagfile::checkWrite(QStringLiteral("NewTag_/TryQuick/EMPTY"));
    f.unlock(); // writes the emptying out
    tagfile::checkWrite(QStringLiteral("NewTag_/TryQuick/EMPTY"));
    tagCountCache() = { table, 0 };
    return QuickOutcome::Cleared;
}

// The tag-by-tag clearing: deletes the table's tags in value order, a group at a time; a
// timer tick's group goes on for the tick's time slice. A group's tags go a statement at a
// time, each deleting the next tags of the key in one pass. The file is locked and in bulk
// mode only while a group is being deleted: the program's other runtime threads write
// through connections of their own, and would wait on a lock held across a yield or a timer
// tick (and then halt) instead of going on meanwhile.
class SlowClearing {
public:
    explicit SlowClearing(TagTableNumber table)
        : table_(table)
    {
    }

    // The group of a timer tick: at least `tags`, more for a slice that makes the writing
    // out after it cheap beside the deleting.
    TickSlice tickGroup(int tags) const { return TickSlice::besideWriteOut(tags, writeOutMs_); }

    // Deletes the group's tags and writes them out; false once the table has no tag left.
    bool deleteGroup(TickSlice group)
    {
        holdFile();
        bool more = true;
        for (int tags = 0; more && (tags = group.nextBatch(tagsPerStatement)) > 0;)
            more = deleteNext(tags);
        writeOut();
        return more;
    }

    // The quiet phase, yielding before every group; false once the table is cleared.
    bool deleteQuietly()
    {
        for (int group = 0; group < quietDeletions / deletionsPerGroup; ++group) {
            rt::Scheduler::instance().yieldToOthers();
            if (!deleteGroup(TickSlice::exactly(deletionsPerGroup)))
                return false;
        }
        return true;
    }

    std::int64_t deleted() const { return deleted_; }

private:
    // The clearing goes on without the lock: deleting tag by tag needs none. Only the first
    // group waits for it.
    void holdFile()
    {
        rt::DataFile& f = data::TAGFILE;
        f.lock(firstGroup_ ? lockWaitSeconds : 0);
        firstGroup_ = false;
        f.beginBulk();
    }

    // The deletions reach the file only now; failing that, they failed.
    void writeOut()
    {
        QElapsedTimer clock;
        clock.start();
        rt::DataFile& f = data::TAGFILE;
        f.endBulk();
        tagfile::checkWrite(QStringLiteral("NewTag_/SlowButSure/DELETE"));
        f.unlock();
        tagfile::checkWrite(QStringLiteral("NewTag_/SlowButSure/DELETE"));
        writeOutMs_ = clock.elapsed();
    }

    // Deletes the next `tags` tags of the table in value order; false when fewer were left.
    bool deleteNext(int tags)
    {
        tagfile::fillKey(table_, 0);
        const std::int64_t gone = data::TAGFILE.deleteFirst(data::TF__VALKEY, 2, tags);
        tagfile::checkWrite(QStringLiteral("NewTag_/SlowButSure/DELETE"));
        deleted_ += gone;
        return gone == tags;
    }

    // Enough to make a statement's own cost small beside its deletions, few enough to end
    // a tick soon after its slice.
    static constexpr int tagsPerStatement = 256;

    TagTableNumber table_;
    std::int64_t deleted_ = 0;
    bool firstGroup_ = true;
    qint64 writeOutMs_ = 0; // the last group's
};

void slowButSure(TagTableNumber table)
{
    const std::int32_t total = CNTTAG_(table);
    rt::BusyCursor busy;

    SlowClearing clearing(table);
    bool cleared = !clearing.deleteQuietly();
    if (!cleared) {
        TagProgressWindow window(QStringLiteral("NEWTAG_"));
        cleared = window.run(QStringLiteral("Clearing Tags"), TagWindowCancel::Offered, [&] {
            const bool more = clearing.deleteGroup(clearing.tickGroup(deletionsPerGroup));
            const int percent = tagPercent(clearing.deleted(), total);
            window.showProgress(percent, QString::number(percent) + u'%');
            return more;
        });
    }

    data::TAGFILE.clear();
    // After a cancel tags remain, so no count is known.
    tagCountCache() = cleared ? TagCountCache { table, 0 } : TagCountCache {};
}

} // namespace

void NEWTAG_(TagTableNumber table)
{
    if (table == 0)
        return;
    tagfile::open();
    if (FirstTaggedPointer(table) != 0) {
        tagCountCache().CachedTagTable = 0;
        if (tryQuick(table) == QuickOutcome::NotPossible)
            slowButSure(table);
        tagfile::releaseWalk();
    }
    tagfile::close();
}

} // namespace shared
