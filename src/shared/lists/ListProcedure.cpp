/*
 * Runs a list window over one data file from a definition: the constructor checks the columns and
 * sizes the per-order tables, then run() acquires the files and feeds window events to handle().
 * Changes of tab, focus or size meet in RefreshList, where CheckOrder picks the order and rebuilds
 * the page if the order changed or forcedRefresh_ is set. A rebuild reopens source_ through
 * ResetSequence and refills PageQueue_, with LocateMode or ResetMode set beforehand to say where
 * the page starts. Record and search forms get their request and give their response through the
 * shared globals, after which the list is brought up to date.
 */
#include "shared/lists/ListProcedure.h"

#include "data/Globals.h"
#include "runtime/storage/Declaration.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/Scheduler.h"
#include "shared/lists/ListFormat.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/procedure/StandardMessage.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace shared {

namespace {

const QString kMarkPicture = QStringLiteral("@s10");

// Called from the constructor, so a picture that does not parse stops the list from being built
// instead of failing when a row is formatted.
rt::Picture pictureOf(const QString& text)
{
    if (auto p = rt::Picture::parse(text))
        return *p;
    throw std::invalid_argument(("list column picture " + text).toStdString());
}

// The picture of a column that names none: the field as it is stored.
QString storedPicture(const rt::FieldRef& field)
{
    const rt::FieldDecl& d = field.decl();
    if (!d.picture.isEmpty())
        return d.picture;
    if (d.isString())
        return QStringLiteral("@s%1").arg(d.size);
    // The width is the stored size plus two: a field of size 8 with 2 places gives "@n-10.2".
    // Without places the size plays no part.
    return d.places > 0 ? QStringLiteral("@n-%1.%2").arg(d.size + 2).arg(d.places) : QStringLiteral("@n-12");
}

} // namespace

// Members are initialised in declaration order, so def_ has to be declared before window_ and
// source_, which read it. def_.file must not be null, as source_ binds to it here.
ListProcedure::ListProcedure(ListDef def)
    : def_(std::move(def))
    , window_(def_.window)
    , source_(*def_.file)
{
    const std::size_t marks = def_.showsTagMarks ? 1 : 0;
    const std::vector<ListFormatColumn> format = parseListFormat(def_.format);
    for (std::size_t i = 0; i < format.size(); ++i) {
        // With tag marks, format column 0 is the mark and the rest shift by one: format column 3
        // belongs to def_.columns[2]. The test i >= marks must precede the subtraction, which is
        // unsigned and would wrap for the mark column.
        const bool asStored = format[i].picture.isEmpty() && i >= marks && i - marks < def_.columns.size();
        pictures_.push_back(pictureOf(asStored ? storedPicture(def_.columns[i - marks]) : format[i].picture));
    }
    // cellsOf() takes one picture per shown column without a bounds check, so the counts must
    // agree exactly. Carried fields are not shown and do not count.
    const std::size_t wanted = def_.columns.size() + marks;
    if (pictures_.size() != wanted)
        throw std::invalid_argument(
            (def_.procedure + QStringLiteral(": the format's columns and the row's fields differ"))
                .toStdString());
    // These tables run parallel to def_.orders and are indexed by orderIndex(), not by an order's
    // number or tab.
    LocatorText.assign(def_.orders.size(), QString());
    LocatorLength.assign(def_.orders.size(), 0);
    ThumbStops.resize(def_.orders.size());
    stopEnds_.resize(def_.orders.size());
    filterReadsFileOnly_.resize(def_.orders.size());
    ToolbarTargets_
        = { def_.list, def_.buttons.insert, def_.buttons.change, def_.buttons.remove, def_.buttons.select };
    source_.setFieldsRead(fieldsRead());
}

// What the list takes of each record it reads: the row's fields, the orders' locator fields
// and the first field (a tag's value); a button reads the highlighted record whole again.
std::vector<int> ListProcedure::fieldsRead() const
{
    // A field may be entered more than once, for instance a key field that is also a column.
    // Fields of other files are left out, as RecordToRow takes those from their own buffers.
    std::vector<int> fields { 0 };
    auto add = [&](const rt::FieldRef& f) {
        if (f.file == def_.file && f.index >= 0)
            fields.push_back(f.index);
    };
    for (const rt::FieldRef& f : def_.columns)
        add(f);
    for (const rt::FieldRef& f : def_.carried)
        add(f);
    for (const ListOrderDef& o : def_.orders)
        add(o.keyField);
    return fields;
}

void ListProcedure::run()
{
    frame_.enter(TakesRequest::Yes);
    // FormCallRoutine overwrites frame_.EntryRequest for the form it calls and puts it back from
    // KeptRequest. selectMode_ is taken here, before any such call.
    KeptRequest = frame_.EntryRequest;
    selectMode_ = frame_.EntryRequest == SelectRecord;
    frame_.acquire({ def_.file });
    for (rt::DataFile* f : def_.alsoHeld)
        frame_.acquire({ f });
    // A list that tags looks its rows' tags up as it reads: it holds the tag file meanwhile.
    if (def_.tagTable != 0
        && std::find(def_.alsoHeld.begin(), def_.alsoHeld.end(), &data::TAGFILE) == def_.alsoHeld.end())
        frame_.acquire({ &data::TAGFILE });
    window_.realize();

    // beforeEvent consumes an event by returning true; then neither handle() nor afterEvent sees
    // it. An event the toolbar takes inside handle() still reaches afterEvent.
    while (rt::Event e = window().nextEvent()) {
        if (def_.beforeEvent && def_.beforeEvent(*this, e))
            continue;
        handle(e);
        if (def_.afterEvent)
            def_.afterEvent(*this, e);
    }

    source_.close();
    frame_.leave();
    window().close();
}

const ListOrderDef& ListProcedure::currentOrder() const
{
    // While ListOrder is 0, or names no order, orderIndex() gives -1 and the first order stands
    // in. An empty def_.orders makes at() throw.
    return def_.orders.at(std::size_t(std::max(0, orderIndex(ListOrder))));
}

int ListProcedure::orderIndex(std::uint8_t number) const
{
    for (std::size_t i = 0; i < def_.orders.size(); ++i)
        if (def_.orders[i].number == number)
            return int(i);
    return -1;
}

const QString& ListProcedure::locatorText() const
{
    // The result is a reference, so the empty text returned when no order matches must outlive the
    // call.
    static const QString none;
    const int i = orderIndex(ListOrder);
    return i < 0 ? none : LocatorText[std::size_t(i)];
}

const ThumbStopTable& ListProcedure::thumbStops() const
{
    static const ThumbStopTable none;
    const int i = orderIndex(ListOrder);
    return i < 0 ? none : ThumbStops[std::size_t(i)];
}

// ---- events ----------------------------------------------------------------------------

void ListProcedure::handle(const rt::Event& e)
{
    rt::Window& w = window();
    if (toolbar_.isConnected()) {
        toolbar_.sync(w);
        if (toolbar_.act(w, e))
            return;
    }
    // The test against 0 keeps an event that carries no control from matching a list or sheet the
    // definition does not have.
    const bool onList = e.control == def_.list && def_.list != 0;
    const bool onSheet = e.control == def_.sheet && def_.sheet != 0;
    switch (e.kind) {
    case rt::EventKind::OpenWindow:
        window_.handle(e);
        onOpen();
        break;
    case rt::EventKind::GainFocus:
        window_.handle(e);
        // The tab has not changed here, so without the flag CheckOrder would return early and keep
        // the rows as they were read before.
        forcedRefresh_ = true;
        RefreshList();
        break;
    case rt::EventKind::Sized:
        // The number of rows that fit may have changed; the forced rebuild makes FillPage measure
        // it again.
        forcedRefresh_ = true;
        RefreshList();
        break;
    case rt::EventKind::Rejected:
        window_.handle(e);
        break;
    case rt::EventKind::NewSelection:
        if (onList)
            onNewSelection(e);
        else if (onSheet)
            RefreshList();
        break;
    case rt::EventKind::Selected:
        // A tab can be reported by NewSelection, Selected or Accepted. Repeats are cheap: once the
        // order matches the tab, CheckOrder returns without reading the page again.
        if (onSheet)
            RefreshList();
        break;
    case rt::EventKind::Accepted:
        if (onSheet) {
            RefreshList();
            break;
        }
        for (const ListOrderDef& o : def_.orders)
            if (o.locator != 0 && e.control == o.locator) {
                onLocatorAccepted(o);
                return;
            }
        if (e.control > 0 && w.exists(e.control) && w.kind(e.control) == rt::ControlKind::Button) {
            // Rows keep only the columns and carried fields, so RowToRecord cannot restore a whole
            // record. It is read again before the button acts, because a copy, for one, starts
            // from the buffer.
            RegetHighlighted();
            onButton(e.control);
        }
        break;
    case rt::EventKind::ScrollUp:
    case rt::EventKind::ScrollDown:
    case rt::EventKind::PageUp:
    case rt::EventKind::PageDown:
    case rt::EventKind::ScrollTop:
    case rt::EventKind::ScrollBottom:
        if (onList)
            move(e.kind);
        break;
    case rt::EventKind::AlertKey:
        if (onList)
            AlertKeyRoutine(e);
        break;
    case rt::EventKind::ThumbReleased:
        if (onList)
            onThumbReleased();
        break;
    case rt::EventKind::CloseWindow:
        // However the list ends, the highlighted record is left in the buffer.
        RegetHighlighted();
        break;
    default:
        break;
    }
}

void ListProcedure::onOpen()
{
    rt::Window& w = window();
    if (def_.connectsToolbar)
        toolbar_.connect(w, ToolbarTargets_);
    std::vector<int> keys { rt::KeyDoubleClick, Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Insert };
    if (def_.buttons.remove) {
        keys.push_back(Qt::Key_Delete);
        keys.push_back(int(Qt::Key_Return) | int(Qt::ControlModifier));
    }
    w.setAlertKeys(def_.list, keys);
    w.setAlertPrintable(def_.list, true);
    if (def_.buttons.select && !selectMode_)
        w.setEnabled(def_.buttons.select, false);
    // ListOrder is 0 until CheckOrder has first chosen an order. If an earlier event already built
    // the page, it is not built twice.
    if (ListOrder == 0)
        RefreshList();
    w.select(def_.list);
}

void ListProcedure::onButton(int button)
{
    // A button the definition lacks has id 0. handle() passes only ids above 0, so such an entry
    // cannot match.
    const ListButtons& b = def_.buttons;
    if (button == b.insert)
        FormCallRoutine(InsertRecord);
    else if (button == b.copy)
        FormCallRoutine(InsertRecord, true);
    else if (button == b.change)
        FormCallRoutine(ChangeRecord);
    else if (button == b.remove)
        FormCallRoutine(DeleteRecord);
    else if (button == b.select)
        selectAndClose(Completed);
    else if (button == b.close)
        selectAndClose(Cancelled);
    else if (button == b.tag)
        tagHighlighted(true);
    else if (button == b.untag)
        tagHighlighted(false);
    else if (button == b.tagAll)
        tagEveryRecord(true);
    else if (button == b.untagAll)
        tagEveryRecord(false);
    else if (button == b.nextTag)
        moveToTagged(Direction::Forward);
    else if (button == b.prevTag)
        moveToTagged(Direction::Backward);
    else if (button == b.showTagged)
        toggleShowTagged();
    else if (button == b.search)
        searchCall();
    else if (def_.onButton)
        def_.onButton(*this, button);
}

void ListProcedure::postNewSelection()
{
    // Several moves before the event is handled share one NewSelection; onNewSelection clears the
    // flag.
    if (selectionPosted_)
        return;
    selectionPosted_ = true;
    window().post(rt::EventKind::NewSelection, def_.list);
}

void ListProcedure::onNewSelection(const rt::Event& e)
{
    // Cleared before the early returns below; otherwise a right click or an empty page would block
    // later postings.
    selectionPosted_ = false;
    if (e.key == rt::KeyMouseRight) {
        showPopup();
        return;
    }
    if (PageQueue_.empty())
        return;
    rt::Window& w = window();
    // A choice of 0, meaning no row, becomes row 1. The lower bound may not exceed the upper one,
    // hence the empty check above.
    SelectedRow = std::clamp(w.choice(def_.list), 1, PageQueue_.size());
    // Loaded before the thumb is placed, since positionOf() below takes the key field's current
    // value.
    RowToRecord(SelectedRow);
    w.setScrollBarShown(def_.list, PageQueue_.size() == w.rowsThatFit(def_.list));
    const ListOrderDef& o = currentOrder();
    // Indexed without a check: rows on the page mean CheckOrder has already set ListOrder to one
    // of the orders.
    const ThumbStopTable& stops = ThumbStops[std::size_t(orderIndex(ListOrder))];
    if (o.stops != StopKind::None && !stops.empty())
        ThumbPosition = std::uint8_t(stops.positionOf(o.keyField.value()));
    RefreshList();
}

void ListProcedure::showPopup()
{
    rt::Window& w = window();
    const bool rows = !PageQueue_.empty();
    const ListButtons& b = def_.buttons;
    QStringList items;
    std::vector<int> pressed;
    // items and pressed grow together, so that a choice can be turned back into a button. The
    // separator enters items only, so the popup's numbering must not count it: after insert,
    // change and remove, select is choice 4.
    auto item = [&](int button, bool enabled) {
        items << (enabled ? QString() : QStringLiteral("~")) + w.text(button);
        pressed.push_back(button);
    };
    if (def_.recordForm) {
        if (b.insert) // a list without one adds its records elsewhere
            item(b.insert, true);
        item(b.change, rows);
        item(b.remove, rows);
    }
    const bool separated = def_.kind == ListKind::Simple || def_.popupEndsWithSelect;
    const bool selectItem = b.select && (separated || !def_.recordForm);
    if (selectItem) {
        if (separated && !items.isEmpty())
            items << QStringLiteral("-");
        item(b.select, selectMode_ && rows);
    }
    if (items.isEmpty())
        return;
    const int chosen = w.popup(items.join(u'|'));
    if (chosen >= 1 && chosen <= int(pressed.size()))
        press(pressed[std::size_t(chosen - 1)]);
}

void ListProcedure::press(int button)
{
    // Posts Accepted instead of calling onButton(), so that keys and popup items pass through
    // handle() and its reread of the record. A disabled button stays without effect.
    rt::Window& w = window();
    if (button != 0 && w.exists(button) && w.isEnabled(button))
        w.post(rt::EventKind::Accepted, button);
}

void ListProcedure::AlertKeyRoutine(const rt::Event& e)
{
    const ListButtons& b = def_.buttons;
    const int ctrlEnter = int(Qt::Key_Return) | int(Qt::ControlModifier);
    // Tested before the empty page, as inserting needs no row; the keys below act on a highlighted
    // one.
    if (e.key == Qt::Key_Insert) {
        press(b.insert);
    } else if (PageQueue_.empty()) {
        return;
    } else if (e.key == Qt::Key_Delete) {
        press(b.remove);
    } else if (e.key == rt::KeyDoubleClick) {
        if (selectMode_) {
            press(b.select);
        } else if (def_.recordForm) {
            RowToRecord(SelectedRow);
            press(b.change);
        }
    } else if (e.key == ctrlEnter) {
        press(b.change);
    } else if (def_.kind == ListKind::Simple || def_.stepsByFirstLetter) {
        typeOnSimpleList(e.text);
    } else {
        typeOnList(e);
    }
    postNewSelection();
}

// ---- orders ----------------------------------------------------------------------------

void ListProcedure::RefreshList()
{
    CheckOrder();
    rt::Window& w = window();
    w.setThumb(def_.list, ThumbPosition);
    if (ListOrder != 0) {
        // Must follow CheckOrder, whose RowToRecord could put the highlighted row's key back over
        // the typed text.
        const ListOrderDef& o = currentOrder();
        // The entry of the current tab shows what was typed, not the highlighted record.
        if (o.keyField.file && !def_.stepsByFirstLetter)
            setKeyFieldFromLocator(o);
    }
    window_.refresh();
    forcedRefresh_ = false;
}

void ListProcedure::CheckOrder()
{
    const std::uint8_t previous = ListOrder;
    const int tab = def_.sheet ? window().choice(def_.sheet) : 1;
    // Without a sheet the tab counts as 1. If no order has the tab the first order applies, and if
    // several share it the last one wins. At least one order is required.
    std::uint8_t chosen = def_.orders.front().number;
    for (const ListOrderDef& o : def_.orders)
        if (o.tab == tab)
            chosen = o.number;

    if (chosen == previous && !forcedRefresh_) {
        if (!PageQueue_.empty())
            RowToRecord(SelectedRow);
        return;
    }
    const std::size_t i = std::size_t(orderIndex(chosen));
    // On the first fill of a selecting list the key field may hold the value to start at, so it is
    // not cleared; LocateMode 2 then looks for it.
    const bool keepsCallersValue = previous == 0 && selectMode_ && def_.selectStartsAtBuffer;
    if (chosen != previous) {
        LocatorText[i].clear();
        LocatorLength[i] = 0;
        if (def_.orders[i].keyField.file && !keepsCallersValue)
            def_.orders[i].keyField.clear();
    }
    // Set before the steps below, because ResetSequence and LocateRecord find their order through
    // currentOrder().
    ListOrder = chosen;
    tagsChanged(); // a forced rebuild sees tags set elsewhere meanwhile
    // Brings the highlighted record into the buffer, where LocateRecord takes its key value or
    // position from. With an empty page it leaves the buffer alone, so on the first build a
    // cleared key field stays cleared.
    RegetHighlighted(&markAtReget_);
    ResetSequence();
    if (previous == 0) {
        if (selectMode_) {
            LocateMode = 2;
            LocateRecord();
        } else {
            // With no rows FillPage has no position to keep, so it reads forward from the start of
            // the order.
            PageQueue_.clear();
            ResetMode = 3;
            FillPage();
            postNewSelection();
        }
    } else {
        // A new order shows the highlighted record's key value; a rebuild in the same order
        // stays on the very record, which among equal key values the value alone would not find.
        LocateMode = chosen == previous && !PageQueue_.empty() ? 3 : 2;
        LocateRecord();
    }
    if (!PageQueue_.empty())
        RowToRecord(SelectedRow);
    PrepareStops();
}

void ListProcedure::ResetSequence()
{
    // Also rewinds: after reopening, a forward read begins at the first record of the order and a
    // backward read at the last, which the moves to top and bottom rely on. If opening fails,
    // FetchRows reads nothing and the page stays empty.
    const ListOrderDef& o = currentOrder();
    source_.close();
    source_.setOrder(o.key, o.filter, o.filterReadsKeyField);
    source_.setTaggedOnly(TaggedOnlyFilter ? def_.tagTable : TagTableNumber(0));
    if (!source_.open())
        ShowStandardMessage(36);
}

// ---- buttons ---------------------------------------------------------------------------

void ListProcedure::selectAndClose(std::int32_t outcome)
{
    // onSelected runs only for a completed choice and before the close is posted. CloseWindow then
    // rereads the highlighted record, so it is in the buffer when the list ends.
    frame_.OutcomeCode = outcome;
    if (outcome == Completed && def_.onSelected)
        def_.onSelected(*this);
    window().post(rt::EventKind::CloseWindow);
}

void ListProcedure::FormCallRoutine(std::int32_t request, bool copy)
{
    if (!def_.recordForm)
        return;
    if (request == InsertRecord && copy) {
        // clear() empties the buffer, so the values to copy have to be saved first.
        const rt::RecordBuffer highlighted = def_.file->buffer();
        def_.file->clear();
        def_.file->buffer() = highlighted;
    } else if (request == InsertRecord) {
        def_.file->clear();
    }
    frame_.EntryRequest = request;

    // The source stays closed while the form runs; ResetSequence below reopens it, and both
    // branches that refill the page need it open.
    source_.close();
    data::Globals& g = data::globals();
    g.SharedRequest = frame_.EntryRequest;
    g.NavigationRequest = 0;
    def_.recordForm();
    frame_.OutcomeCode = g.SharedResponse;
    tagsChanged();
    ResetSequence();

    if (request == DeleteRecord) {
        // Dropping the row first lets FillPage keep the same row number. When row 4 of 10 is
        // deleted, the old row 5 becomes row 4 and is highlighted; when row 10 is deleted, 9 rows
        // remain and the last is taken. The position of a deleted record is also never used to
        // restart reading.
        if (frame_.OutcomeCode == Completed && SelectedRow >= 1 && SelectedRow <= PageQueue_.size())
            PageQueue_.remove(SelectedRow);
        ResetMode = 2;
        FillPage();
    } else if (frame_.OutcomeCode == Completed) {
        // A saved record may now belong elsewhere in the order, so the page is built around the
        // record in the buffer. After a cancelled form the old page is simply read again.
        LocateMode = 3;
        LocateRecord();
    } else {
        ResetMode = 2;
        FillPage();
    }
    PrepareStops();
    postNewSelection();
    window().select(def_.list);
    // Restores the list's own request and keeps the form's outcome from standing as the list's;
    // selectAndClose sets the real one.
    frame_.EntryRequest = KeptRequest;
    frame_.OutcomeCode = Cancelled;
    RefreshList();
}

void ListProcedure::searchCall()
{
    if (!def_.searchForm)
        return;
    data::Globals& g = data::globals();
    std::int32_t request = SearchRecords;
    for (;;) {
        g.SharedRequest = request;
        def_.searchForm();
        frame_.OutcomeCode = g.SharedResponse;
        // Cleared once read, so that an answer from this pass cannot be taken for the next one's.
        g.SharedResponse = 0;
        if (frame_.OutcomeCode != 11)
            break;
        request = ChangeRecord; // the user chose to edit the record found
    }
    tagsChanged();
    if (frame_.OutcomeCode < 0) {
        // The button switches the tagged-only view, so it is posted only while that view is off.
        // If it is already on, a forced rebuild shows the new tags instead.
        if (!TaggedOnlyFilter) {
            window().post(rt::EventKind::Accepted, def_.buttons.showTagged);
        } else {
            forcedRefresh_ = true;
            RefreshList();
        }
        return;
    }
    ResetMode = 2;
    FillPage();
    PrepareStops();
    postNewSelection();
    RefreshList();
}

// ---- helpers ---------------------------------------------------------------------------

bool ListProcedure::quickScan(bool on)
{
    // Returns its argument so that FetchRows can switch on and note it in one expression. It does
    // so only for counts above 1; a single-row scroll sends nothing.
    if (def_.quickScan)
        def_.file->send(on ? QStringLiteral("QUICKSCAN=on") : QStringLiteral("QUICKSCAN=off"));
    return on;
}

// Lets the other runtime threads and the windows go on before the walk reads on.
void ListProcedure::yieldToOtherTasks()
{
    rt::Scheduler::instance().yieldToOthers();
}

} // namespace shared
