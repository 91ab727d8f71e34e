// The list frame's tagging buttons and the totals walk.
#include "shared/lists/ListProcedure.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/View.h"
#include "runtime/ui/BusyCursor.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/StandardMessage.h"
#include "shared/procedure/TickSlice.h"
#include "shared/tags/TagBatch.h"

namespace shared {

void ListProcedure::tagHighlighted(bool tag)
{
    if (PageQueue_.empty() || def_.tagTable == 0)
        return;
    const RecordPointer pointer = RecordPointer(def_.file->recordNumber());
    if (tag)
        SetTag_(def_.tagTable, pointer, def_.file->field(0).text());
    else
        ClrTag_(def_.tagTable, pointer);
    tagsChanged();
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
    rt::DataFile& file = *def_.file;
    quickScan(true);
    rt::BusyCursor busy;
    // A view of its own, so the list's place in the file and the buffer stay as they were.
    const rt::RecordBuffer saved = file.buffer();
    const rt::RecordNumber current = file.recordNumber();
    rt::View walk(file);
    walk.setOrder(t.order ? *t.order : o.key);
    walk.setFilter(o.filter);
    rt::Decimal sum;
    bool failed = false;
    if (walk.open()) {
        while (walk.next())
            if (!t.taggedOnly || isTagged(RecordPointer(file.recordNumber())))
                sum = sum + t.amount.decimal();
        failed = rt::errorCode() != rt::RecordNotAvailable;
    }
    if (current > 0)
        file.get(current);
    file.buffer() = saved;
    quickScan(false);
    if (failed) {
        readFailed();
        return;
    }
    if (t.store)
        t.store(sum);
}

} // namespace shared
