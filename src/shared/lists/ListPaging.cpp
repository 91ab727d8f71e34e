// The list frame's reading: filling the page, reading rows on at either edge, locating a
// key value, and the moves through the file.
#include "shared/lists/ListProcedure.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/ui/BusyCursor.h"
#include "shared/procedure/StandardMessage.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace shared {

void ListProcedure::LocateRecord()
{
    if (LocateMode == 1)
        LocateMode = 3;
    const ListOrderDef& o = currentOrder();
    // Mode 3: at the very record in the buffer; mode 2: at its key value.
    const QString at
        = LocateMode != 3 ? QString() : (o.hasKey() ? def_.file->position(o.key) : def_.file->position());
    ResetSequence();
    if (source_.isOpen()) {
        const bool placed = LocateMode == 3 ? source_.reset(at) : source_.setOrderFrom();
        if (!placed)
            ShowStandardMessage(36);
    }
    PageQueue_.clear();
    // The page that follows reads on from the record found: read them in one go.
    const bool found = FetchRows(Direction::Forward, 1, false, window().rowsThatFit(def_.list)) == 0;
    ResetMode = found ? 1 : 4;
    FillPage();
    postNewSelection();
    LocateMode = 0;
}

void ListProcedure::FillPage()
{
    rt::BusyCursor busy;
    PageRow located;
    if (ResetMode == 1) {
        // The page starts at the record just read; the source reads on from it.
        SavedPosition = source_.position();
        RecordToRow(located);
        atEdge_ = { source_.moves(), true, SavedPosition };
    } else if (!PageQueue_.empty()) {
        const int keep
            = SelectedRow >= 1 && SelectedRow <= PageQueue_.size() ? SelectedRow : PageQueue_.size();
        SavedPosition = PageQueue_.row(keep).RowPosition;
        source_.reset(PageQueue_.first().RowPosition);
    } else {
        SavedPosition.clear();
        ResetSequence();
    }
    PageQueue_.clear();
    PageSize = window().rowsThatFit(def_.list);

    const bool backward = ResetMode == 4;
    int left = PageSize;
    if (ResetMode == 1) {
        PageQueue_.append(std::move(located));
        left = FetchRows(Direction::Forward, PageSize - 1);
    } else {
        left = FetchRows(backward ? Direction::Backward : Direction::Forward, PageSize);
    }
    // A position near an end of the order still gives a full page: complete it on the other side.
    if (!SavedPosition.isEmpty() && left > 0 && !closing_) {
        if (PageQueue_.empty())
            ResetSequence();
        FetchRows(backward ? Direction::Forward : Direction::Backward, left);
    }

    rt::Window& w = window();
    const int locator = ListOrder != 0 ? currentOrder().locator : 0;
    if (PageQueue_.empty()) {
        def_.file->clear();
        if (locator)
            w.setEnabled(locator, false);
        SelectedRow = 0;
        enableRowControls(false);
    } else {
        if (locator)
            w.setEnabled(locator, true);
        if (SavedPosition.isEmpty())
            SelectedRow = ResetMode == 4 ? PageQueue_.size() : 1;
        else if (const int found = PageQueue_.find(SavedPosition))
            SelectedRow = found;
        else
            SelectedRow = PageQueue_.size();
        RowToRecord(SelectedRow);
        enableRowControls(true);
    }
    showPage();
    ResetMode = 0;
    if (def_.total)
        recomputeTotal();
}

int ListProcedure::FetchRows(Direction direction, int count, bool keep, int expected)
{
    // A view that could not be opened shows an empty page; a list on its way out after a
    // failed read reads no more.
    if (!source_.isOpen() || count <= 0 || closing_)
        return count;
    const bool forward = direction == Direction::Forward;
    const bool many = count > 1 && quickScan(true);
    QString skip;
    if (!PageQueue_.empty()) {
        const QString& edge = forward ? PageQueue_.last().RowPosition : PageQueue_.first().RowPosition;
        // Reading on where the last fetch stopped gives the rows a fresh start at the edge would.
        const bool readOn
            = atEdge_.moves == source_.moves() && atEdge_.forward == forward && atEdge_.position == edge;
        if (!readOn) {
            skip = edge;
            source_.reset(skip);
        }
    }
    // The page's rows are read at once, not a few and then many more than it shows.
    source_.expect(std::max(count, expected) + (skip.isEmpty() ? 0 : 1));
    bool first = true;
    while (count > 0) {
        if (!(forward ? source_.next() : source_.previous())) {
            if (rt::errorCode() != rt::RecordNotAvailable)
                readFailed();
            break;
        }
        if (std::exchange(first, false) && !skip.isEmpty() && source_.position() == skip)
            continue;
        const std::uint8_t verdict = ListRecordTest();
        if (verdict == Skip)
            continue;
        if (verdict == EndOfWalk) {
            if (!PageQueue_.empty())
                RowToRecord(forward ? PageQueue_.size() : 1);
            break;
        }
        --count;
        if (!keep)
            continue;
        if (PageQueue_.size() >= std::max(PageSize, 1)) {
            if (forward)
                PageQueue_.dropFirst();
            else
                PageQueue_.dropLast();
        }
        PageRow row;
        RecordToRow(row);
        if (forward)
            PageQueue_.append(std::move(row));
        else
            PageQueue_.prepend(std::move(row));
    }
    if (many)
        quickScan(false);
    if (keep && !closing_ && !PageQueue_.empty())
        atEdge_ = { source_.moves(), forward,
            forward ? PageQueue_.last().RowPosition : PageQueue_.first().RowPosition };
    return count;
}

// One failure is one message: what fails again before the window has closed is the same fault.
void ListProcedure::readFailed()
{
    if (std::exchange(closing_, true))
        return;
    ShowStandardMessage(35, def_.fileLabel);
    window().post(rt::EventKind::CloseWindow);
}

std::uint8_t ListProcedure::ListRecordTest()
{
    RecordVerdict = Take;
    // Records read through their tags are tagged.
    if (TaggedOnlyFilter && !source_.readsThroughTags() && !isTagged(RecordPointer(source_.recordNumber())))
        RecordVerdict = Skip;
    return RecordVerdict;
}

bool ListProcedure::isTagged(RecordPointer pointer)
{
    if (!tagsKnown_) {
        tagsKnown_ = true;
        tagsInMemory_ = def_.tagTable != 0 && tagged_.load(def_.tagTable, ListRowSource::TagLookupLimit);
    }
    return tagsInMemory_ ? tagged_.contains(pointer) : IsTagged(def_.tagTable, pointer) != 0;
}

void ListProcedure::tagsChanged()
{
    tagsKnown_ = false;
    source_.tagsChanged();
}

void ListProcedure::RecordToRow(PageRow& row)
{
    if (def_.showsTagMarks) {
        const bool tagged = source_.readsThroughTags() || isTagged(RecordPointer(source_.recordNumber()));
        row.mark = tagged ? QStringLiteral("X") : QString();
    }
    row.fields.clear();
    row.fields.reserve(def_.columns.size() + def_.carried.size());
    // The list's own file's buffer found once for the row, not once per field.
    const rt::RecordBuffer& record = def_.file->buffer();
    auto value
        = [&](const rt::FieldRef& f) { return f.file == def_.file ? record.value(f.index) : f.value(); };
    for (const rt::FieldRef& f : def_.columns)
        row.fields.push_back(value(f));
    for (const rt::FieldRef& f : def_.carried)
        row.fields.push_back(value(f));
    row.RowPosition = source_.position();
}

void ListProcedure::RowToRecord(int n)
{
    if (n < 1 || n > PageQueue_.size())
        return;
    const PageRow& row = PageQueue_.row(n);
    for (std::size_t i = 0; i < def_.columns.size(); ++i)
        def_.columns[i].assign(row.fields[i]);
    for (std::size_t i = 0; i < def_.carried.size(); ++i)
        def_.carried[i].assign(row.fields[def_.columns.size() + i]);
}

void ListProcedure::RegetHighlighted(std::optional<rt::DataFile::ContentMark>* markAtRead)
{
    if (markAtRead)
        markAtRead->reset();
    if (PageQueue_.empty())
        return;
    const int current = window().choice(def_.list);
    SelectedRow = std::clamp(current > 0 ? current : SelectedRow, 1, PageQueue_.size());
    def_.file->watch();
    if (markAtRead)
        def_.file->reget(PageQueue_.row(SelectedRow).RowPosition, *markAtRead);
    else
        def_.file->reget(PageQueue_.row(SelectedRow).RowPosition);
}

void ListProcedure::showPage()
{
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(PageQueue_.size()));
    for (int n = 1; n <= PageQueue_.size(); ++n)
        rows.push_back(cellsOf(PageQueue_.row(n)));
    shown_.clear();
    for (int n = 1; n <= PageQueue_.size(); ++n)
        shown_.push_back({ PageQueue_.row(n), rows[std::size_t(n - 1)] });
    rt::Window& w = window();
    w.setRows(def_.list, std::move(rows));
    w.setChoice(def_.list, SelectedRow);
}

// The texts of a row: those it was shown with when it is on the list control with the same
// values (a page shown again, or moved by a few rows), else formatted anew.
QStringList ListProcedure::cellsOf(const PageRow& r)
{
    const std::size_t n = shown_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const ShownRow& s = shown_[(shownHint_ + k) % n];
        if (s.row.RowPosition == r.RowPosition && s.row.fields == r.fields && s.row.mark == r.mark) {
            shownHint_ = (shownHint_ + k + 1) % n;
            return s.cells;
        }
    }
    QStringList cells;
    const std::size_t first = def_.showsTagMarks ? 1 : 0;
    if (def_.showsTagMarks)
        cells << pictures_[0].format(r.mark);
    for (std::size_t i = 0; i < def_.columns.size(); ++i)
        cells << pictures_[first + i].format(def_.shown ? def_.shown(i, r.fields[i]) : r.fields[i]);
    return cells;
}

void ListProcedure::enableRowControls(bool enabled)
{
    const ListButtons& b = def_.buttons;
    rt::Window& w = window();
    for (int c : { b.change, b.remove, b.tag, b.untag, b.tagAll, b.untagAll, b.nextTag, b.prevTag })
        if (c != 0)
            w.setEnabled(c, enabled);
}

void ListProcedure::move(rt::EventKind kind)
{
    if (PageQueue_.empty())
        return;
    rt::Window& w = window();
    PageSize = w.rowsThatFit(def_.list);
    SelectedRow
        = std::clamp(w.choice(def_.list) > 0 ? w.choice(def_.list) : SelectedRow, 1, PageQueue_.size());
    bool reachedStart = false;
    bool reachedEnd = false;
    switch (kind) {
    case rt::EventKind::ScrollUp:
        if (SelectedRow > 1)
            --SelectedRow;
        else
            reachedStart = FetchRows(Direction::Backward, 1) > 0;
        break;
    case rt::EventKind::ScrollDown:
        if (SelectedRow < PageQueue_.size()) {
            ++SelectedRow;
        } else {
            reachedEnd = FetchRows(Direction::Forward, 1) > 0;
            SelectedRow = PageQueue_.size();
        }
        break;
    case rt::EventKind::PageUp:
        if (const int left = FetchRows(Direction::Backward, PageSize)) {
            SelectedRow = std::max(1, SelectedRow - left);
            reachedStart = true;
        }
        break;
    case rt::EventKind::PageDown:
        if (const int left = FetchRows(Direction::Forward, PageSize)) {
            SelectedRow = std::min(PageQueue_.size(), SelectedRow + left);
            reachedEnd = true;
        }
        break;
    case rt::EventKind::ScrollTop:
        PageQueue_.clear();
        ResetSequence();
        FetchRows(Direction::Forward, PageSize);
        SelectedRow = 1;
        reachedStart = true;
        break;
    case rt::EventKind::ScrollBottom:
        PageQueue_.clear();
        ResetSequence();
        FetchRows(Direction::Backward, PageSize);
        SelectedRow = PageQueue_.size();
        reachedEnd = true;
        break;
    default:
        return;
    }
    if (PageQueue_.empty())
        SelectedRow = 0;
    showPage();
    postNewSelection();
    endTypedLocator();
    setThumbAfterMove(reachedStart, reachedEnd);
}

} // namespace shared
