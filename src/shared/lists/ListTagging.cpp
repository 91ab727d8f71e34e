// The list frame's tagging buttons and the totals walk.
#include "shared/lists/ListProcedure.h"

#include "runtime/expr/Bindings.h"
#include "runtime/expr/Expression.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/View.h"
#include "runtime/ui/BusyCursor.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/values/FixedString.h"
#include "shared/procedure/StandardMessage.h"
#include "shared/procedure/TickSlice.h"
#include "shared/tags/TagBatch.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace shared {

namespace {

// The sum of the amounts over a view of its own in that order under that filter; none when
// a read failed.
std::optional<rt::Decimal> sumOverView(
    rt::DataFile& file, rt::KeyRef order, const QString& filter, rt::FieldRef amount)
{
    rt::View walk(file);
    walk.setOrder(order);
    walk.setFilter(filter);
    rt::Decimal sum;
    if (!walk.open())
        return sum;
    while (walk.next())
        sum = sum + amount.decimal();
    if (rt::errorCode() != rt::RecordNotAvailable)
        return std::nullopt;
    return sum;
}

// The same over the records tagged in the table: as many reads as there are tags, however
// large the file.
std::optional<rt::Decimal> sumOverTags(
    rt::DataFile& file, TagTableNumber table, const QString& filter, rt::FieldRef amount)
{
    std::vector<RecordPointer> pointers;
    for (RecordPointer p = FirstTaggedPointer(table); p != 0; p = NextTaggedPointer(table))
        pointers.push_back(p);
    std::sort(pointers.begin(), pointers.end());
    std::optional<rt::Expression> passes;
    if (!rt::isBlank(filter)) {
        passes = rt::Expression::compile(filter, rt::threadBindings());
        if (!passes)
            return rt::Decimal(); // as a view that cannot open: nothing counts
    }
    rt::Decimal sum;
    for (RecordPointer p : pointers) {
        if (!file.get(rt::RecordNumber(p))) {
            if (rt::errorCode() == rt::RecordNotFound)
                continue; // deleted since it was tagged
            return std::nullopt;
        }
        if (!passes || passes->test())
            sum = sum + amount.decimal();
    }
    return sum;
}

} // namespace

void ListProcedure::tagHighlighted(bool tag)
{
    if (PageQueue_.empty() || def_.tagTable == 0)
        return;
    const RecordPointer pointer = RecordPointer(def_.file->recordNumber());
    const bool wasTagged = IsTagged(def_.tagTable, pointer) != 0;
    if (tag)
        SetTag_(def_.tagTable, pointer, def_.file->field(0).text());
    else
        ClrTag_(def_.tagTable, pointer);
    tagsChanged();
    if (def_.total && def_.total->taggedOnly)
        totalAfterTag(tag, wasTagged);
    PageRow& row = PageQueue_.row(SelectedRow);
    row.mark = tag ? QStringLiteral("X") : QString();
    showPage();
    window().post(rt::EventKind::ScrollDown, def_.list);
}

void ListProcedure::tagEveryRecord(bool tag)
{
    if (def_.tagTable == 0)
        return;
    {
        rt::BusyCursor busy;
        // The walk takes nothing of a record but its first field (the tag's value), so it
        // reads no more than that, the key's and the filter's fields; the page filled after
        // reads the list's fields again, leaving the buffer as a walk of whole rows would.
        // A list of tagged records only keeps reading them all: an untagging walk may leave
        // its page empty, with nothing read after to fill the buffer.
        const bool narrow = !TaggedOnlyFilter;
        if (narrow)
            source_.setFieldsRead({ 0 });
        ResetSequence();
        TagBatch tags(def_.tagTable, tag ? TagBatch::Mode::Set : TagBatch::Mode::Clear);
        // A time slice of records between two yields; the tags go out in a few large
        // batches, never held across a yield.
        bool more = source_.isOpen();
        while (more) {
            yieldToOtherTasks();
            for (TickSlice slice(1); more && slice.more();) {
                more = source_.next(); // the walk ends at the first error, 33 at the end
                if (more && ListRecordTest() == Take)
                    tags.add(RecordPointer(source_.recordNumber()), def_.file->field(0).text());
            }
        }
        tags.flush();
        tagsChanged();
        if (narrow)
            source_.setFieldsRead(fieldsRead());
        ResetSequence(); // a list of tagged records only looks them up again
        FillPage();
    }
    window().setChoice(def_.list, SelectedRow);
}

void ListProcedure::moveToTagged(Direction direction)
{
    if (PageQueue_.empty() || def_.tagTable == 0)
        return;
    rt::BusyCursor busy;
    const bool forward = direction == Direction::Forward;
    auto read = [&] { return forward ? source_.next() : source_.previous(); };
    const rt::RecordNumber highlighted = def_.file->recordNumber();
    // The walk goes through the tags in the list's order, so the records between are not
    // read; with too many tags to look up, the source reads the view and the test skips them.
    source_.close();
    source_.setTaggedOnly(def_.tagTable);
    source_.open();
    bool found = false;
    // From the highlighted row, passed over itself (where the walk starts at it); the other
    // windows get a turn between time slices of the walk, not after every record.
    bool more = source_.isOpen() && source_.reset(PageQueue_.row(SelectedRow).RowPosition);
    while (more && !found) {
        yieldToOtherTasks();
        for (TickSlice slice(1); more && !found && slice.more();) {
            more = read();
            found = more && source_.recordNumber() != highlighted && ListRecordTest() == Take
                && isTagged(RecordPointer(source_.recordNumber()));
        }
    }
    if (!found) {
        ResetSequence(); // the list reads in its own way again
        rt::showMessage({ QString(), QStringLiteral("There are no more tagged records!"),
            rt::MessageIcon::Exclamation, rt::ButtonOk, rt::ButtonOk });
        return;
    }
    // At the very record: among equal key values its key value alone would find the first.
    if (source_.recordNumber() != def_.file->recordNumber())
        def_.file->get(source_.recordNumber()); // a record the tag index kept is made current
    LocateMode = 3;
    LocateRecord();
}

void ListProcedure::toggleShowTagged()
{
    rt::Window& w = window();
    TaggedOnlyFilter = TaggedOnlyFilter ? 0 : 1;
    if (def_.buttons.showTagged)
        w.setText(def_.buttons.showTagged,
            TaggedOnlyFilter ? QStringLiteral("Sho&w All") : QStringLiteral("Sho&w Tagged"));
    tagsChanged();
    LocateMode = 2;
    LocateRecord();
    w.select(def_.list);
}

void ListProcedure::recomputeTotal()
{
    const ListTotal& t = *def_.total;
    const ListOrderDef& o = currentOrder();
    const QString& filter = t.filter ? *t.filter : o.filter;
    rt::DataFile& file = *def_.file;
    quickScan(true);
    rt::BusyCursor busy;
    // The list's place in the file and the buffer stay as they were.
    const rt::RecordBuffer saved = file.buffer();
    const rt::RecordNumber current = file.recordNumber();
    const std::optional<rt::Decimal> sum = t.taggedOnly
        ? sumOverTags(file, def_.tagTable, filter, t.amount)
        : sumOverView(file, t.order ? *t.order : o.key, filter, t.amount);
    if (current > 0)
        file.get(current);
    file.buffer() = saved;
    quickScan(false);
    if (!sum) {
        readFailed();
        return;
    }
    total_ = sum;
    if (t.store)
        t.store(*sum);
    // Shown at once: a tag changed by itself does not refresh the window.
    if (t.shownIn)
        window().display(t.shownIn);
}

// A total of tagged records after one tag set or cleared on the highlighted record, which the
// list has just read again: the record's amount added or taken off, as a walk over every tag
// would find, without reading the other tagged records again.
void ListProcedure::totalAfterTag(bool tagged, bool wasTagged)
{
    const ListTotal& t = *def_.total;
    if (!total_) {
        recomputeTotal();
        return;
    }
    if (tagged == wasTagged)
        return;
    const QString& filter = t.filter ? *t.filter : currentOrder().filter;
    if (!rt::isBlank(filter)) {
        const std::optional<rt::Expression> passes = rt::Expression::compile(filter, rt::threadBindings());
        if (!passes || !passes->test())
            return;
    }
    const rt::Decimal amount = t.amount.decimal();
    total_ = tagged ? *total_ + amount : *total_ - amount;
    if (t.store)
        t.store(*total_);
    if (t.shownIn)
        window().display(t.shownIn);
}

} // namespace shared
