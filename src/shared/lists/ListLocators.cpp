// The list frame's ways of positioning: locator entries, typing on the list, the scroll
// thumb and its stop tables.
#include "shared/lists/ListProcedure.h"

#include "runtime/expr/Expression.h"
#include "runtime/storage/Declaration.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/values/FixedString.h"
#include "shared/procedure/StandardMessage.h"

#include <utility>

namespace shared {

namespace {

constexpr int kLocatorWidth = 30;

bool isTextField(const rt::FieldRef& f)
{
    return f.decl().isString();
}

} // namespace

void ListProcedure::setKeyFieldFromLocator(const ListOrderDef& o)
{
    const QString& typed = LocatorText[std::size_t(orderIndex(o.number))];
    if (isTextField(o.keyField))
        o.keyField.set(typed);
    else
        o.keyField.set(rt::Decimal::fromText(typed)); // leading blanks, a sign, digits; empty is 0
}

void ListProcedure::endTypedLocator()
{
    if (ListOrder == 0)
        return;
    const std::size_t i = std::size_t(orderIndex(ListOrder));
    LocatorText[i].clear();
    LocatorLength[i] = 0;
    if (def_.orders[i].keyField.file)
        def_.orders[i].keyField.clear();
}

void ListProcedure::onLocatorAccepted(const ListOrderDef& o)
{
    // The entry has already stored what was typed into the key field.
    if (ListOrder != o.number || o.keyField.file->buffer().isBlank(o.keyField.index))
        return;
    // What was typed, taken before the locate puts the found record's value in the key field.
    const QString typed = rt::fitToWidth(o.keyField.text(), kLocatorWidth);
    for (const rt::FieldRef& later : o.locatorClears)
        later.clear();
    LocateMode = 2;
    LocateRecord();
    const std::size_t i = std::size_t(orderIndex(o.number));
    LocatorLength[i] = std::uint8_t(rt::clip(typed).size());
    LocatorText[i] = typed.left(LocatorLength[i]);
    window().select(def_.list);
    postNewSelection();
}

void ListProcedure::typeOnList(const rt::Event& e)
{
    if (ListOrder == 0 || !currentOrder().keyField.file)
        return;
    const std::size_t i = std::size_t(orderIndex(ListOrder));
    QString& text = LocatorText[i];
    std::uint8_t& length = LocatorLength[i];
    if (e.key == Qt::Key_Backspace) {
        if (length == 0)
            return;
        --length;
        text = text.left(length);
    } else {
        const QString typed = e.key == Qt::Key_Space ? QStringLiteral(" ") : e.text;
        if (typed.size() != 1 || (e.key != Qt::Key_Space && typed.trimmed().isEmpty()))
            return;
        if (length >= kLocatorWidth)
            return; // characters beyond the 30th are dropped
        text = text.left(length) + typed;
        ++length;
    }
    setKeyFieldFromLocator(currentOrder());
    for (const rt::FieldRef& later : currentOrder().locatorClears)
        later.clear();
    LocateMode = 2;
    LocateRecord();
}

void ListProcedure::typeOnSimpleList(const QString& typed)
{
    if (typed.size() != 1 || typed.trimmed().isEmpty() || ListOrder == 0 || !currentOrder().keyField.file)
        return;
    const QString ch = typed.toUpper();
    const rt::FieldRef key = currentOrder().keyField;
    auto rowStartsWith = [&](int n) {
        RowToRecord(n);
        return key.text().toUpper().startsWith(ch);
    };
    if (rowStartsWith(SelectedRow)) {
        // Step to the next row when it starts with the same character too.
        if (SelectedRow == PageQueue_.size())
            FetchRows(Direction::Forward, 1);
        const int next = std::min(SelectedRow + 1, PageQueue_.size());
        if (SelectedRow < PageQueue_.size() && rowStartsWith(next)) {
            SelectedRow = next;
            showPage();
            return;
        }
    }
    key.set(ch);
    LocateMode = 2;
    LocateRecord();
}

void ListProcedure::PrepareStops()
{
    // Taken by the rebuild just before, as it read the highlighted record again; never later.
    std::optional<rt::DataFile::ContentMark> mark = std::exchange(markAtReget_, std::nullopt);
    if (ListOrder == 0 || closing_)
        return;
    const ListOrderDef& o = currentOrder();
    const std::size_t i = std::size_t(orderIndex(ListOrder));
    ThumbStopTable& stops = ThumbStops[i];
    if (o.stops == StopKind::None) {
        stops.clear();
        return;
    }
    quickScan(true);
    // The limits are read again only when the file may have changed since they were read. The
    // rebuild's mark, taken as it read the highlighted record, stands for the page it read after
    // only when those reads found nothing changed.
    const bool keepable = stopEndsCanBeKept(o);
    if (!keepable || (mark && !def_.file->seenUnchangedSince(*mark)))
        mark.reset();
    if (keepable && !mark) {
        mark = def_.file->contentMark();
        if (!mark)
            rt::clearError(); // the reads below meet the fault, if it lasts
    }
    std::optional<StopEnds>& kept = stopEnds_[i];
    std::optional<rt::Value> high, low;
    if (mark && kept && kept->mark == *mark && source_.isOpen()) {
        high = kept->high;
        low = kept->low;
        rt::RecordBuffer& buffer = def_.file->buffer();
        for (int f : kept->fields)
            buffer.copyField(f, kept->after);
    } else {
        kept.reset();
        bool highRead = false, lowRead = false;
        high = stopLimit(o, true, highRead);
        low = high ? stopLimit(o, false, lowRead) : std::nullopt;
        // Limits read from records, not left as the buffer held them by an empty order.
        if (mark && high && low && highRead && lowRead)
            kept = StopEnds { *mark, *high, *low,
                limitsFromKey(o) ? std::vector<int>() : source_.fieldsReadByView(), def_.file->buffer() };
    }
    quickScan(false);
    if (!high || !low)
        return;
    const rt::FieldDecl& field = o.keyField.decl();
    if (o.stops == StopKind::Text) {
        auto asText = [](const rt::Value& v) {
            return std::holds_alternative<QString>(v) ? std::get<QString>(v)
                                                      : std::get<rt::Decimal>(v).toText();
        };
        stops.prepareText(asText(*high), asText(*low), field.isString() ? field.size : 20, o.stopClasses);
    } else {
        auto asNumber = [](const rt::Value& v) {
            return std::holds_alternative<rt::Decimal>(v) ? std::get<rt::Decimal>(v)
                                                          : rt::Decimal::fromText(std::get<QString>(v));
        };
        stops.prepareNumbers(asNumber(*high), asNumber(*low), field.places);
    }
}

// Whether the limits read for the order depend on nothing but the list's file: not on the
// tags, nor on a name outside the file that the filter reads, nor on a function of it (the
// day). The reads must leave only some fields in the buffer, which can be put back.
bool ListProcedure::stopEndsCanBeKept(const ListOrderDef& o)
{
    if (TaggedOnlyFilter || o.keyField.file != def_.file)
        return false;
    std::optional<bool>& fileOnly = filterReadsFileOnly_[std::size_t(orderIndex(o.number))];
    if (!fileOnly) {
        fileOnly = true;
        if (!rt::isBlank(o.filter)) {
            const auto filter = rt::Expression::compile(o.filter, rt::threadBindings());
            if (!filter)
                return false; // asked again: the names may be bound later
            for (const QString& name : filter->names())
                if (def_.file->decl().fieldIndex(name) < 0)
                    fileOnly = false;
        }
    }
    // Read from the key's index the limits leave the buffer alone; read through the view,
    // only the fields it read.
    return *fileOnly && (limitsFromKey(o) || !source_.fieldsReadByView().empty());
}

// When the list shows every record of the key, the key's own ends are the limits: read
// from the index alone, without walking the view or decoding records.
bool ListProcedure::limitsFromKey(const ListOrderDef& o) const
{
    return rt::isBlank(o.filter) && !TaggedOnlyFilter && source_.isOpen() && o.keyField.file == def_.file
        && !o.key.decl().parts.empty() && o.key.decl().parts.front().field == o.keyField.index;
}

// The key value of the last (or first) record the list shows; an empty order leaves the
// limit as the buffer holds it.
std::optional<rt::Value> ListProcedure::stopLimit(const ListOrderDef& o, bool last, bool& fromRecord)
{
    fromRecord = true;
    if (limitsFromKey(o)) {
        rt::RecordBuffer end(def_.file->decl());
        if (last ? def_.file->lastOfKey(o.key, end) : def_.file->firstOfKey(o.key, end))
            return end.value(o.keyField.index);
    } else {
        ResetSequence();
        source_.expect(1);
        while (source_.isOpen() && (last ? source_.previous() : source_.next()))
            if (ListRecordTest() == Take)
                return o.keyField.value();
    }
    fromRecord = false;
    if (source_.isOpen() && rt::errorCode() != rt::RecordNotAvailable) {
        readFailed();
        return std::nullopt;
    }
    return o.keyField.value();
}

void ListProcedure::onThumbReleased()
{
    rt::Window& w = window();
    const int at = w.thumb(def_.list);
    if (at <= 1) {
        w.post(rt::EventKind::ScrollTop, def_.list);
        return;
    }
    if (at >= 100) {
        w.post(rt::EventKind::ScrollBottom, def_.list);
        return;
    }
    if (ListOrder == 0 || PageQueue_.empty())
        return;
    const ListOrderDef& o = currentOrder();
    const ThumbStopTable& stops = ThumbStops[std::size_t(orderIndex(ListOrder))];
    if (o.stops == StopKind::None || stops.empty())
        return;
    endTypedLocator();
    o.keyField.assign(stops.stop(at));
    LocateMode = 2;
    LocateRecord();
}

void ListProcedure::setThumbAfterMove(bool reachedStart, bool reachedEnd)
{
    if (ListOrder == 0 || currentOrder().stops != StopKind::None)
        return; // orders with stops set the thumb on the new selection
    if (PageQueue_.size() < PageSize)
        ThumbPosition = 0;
    else
        ThumbPosition = reachedStart ? 0 : (reachedEnd ? 100 : 50);
    window().setThumb(def_.list, ThumbPosition);
}

} // namespace shared
