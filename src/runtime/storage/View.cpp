#include "runtime/storage/View.h"

#include "runtime/expr/Expression.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/FileState.h"
#include "runtime/storage/ViewOpening.h"
#include "runtime/storage/Position.h"
#include "runtime/storage/Sequence.h"
#include "runtime/values/FixedString.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace rt {

View::View(DataFile& file)
    : file_(&file)
    , spare_(file.decl())
{
}

View::~View() = default;

void View::setOrder(KeyRef key)
{
    // A key of another file leaves the view in record order.
    const int k = viewKeyIndex(*file_, key);
    if (k != key_)
        read_ = passed_ = 0;
    key_ = k;
}

void View::setOrder()
{
    if (key_ != -1)
        read_ = passed_ = 0;
    key_ = -1;
}

void View::setFilter(const QString& text)
{
    if (text != filterText_)
        read_ = passed_ = 0;
    filterText_ = text;
}

void View::setFieldsRead(std::vector<int> fields)
{
    wantedFields_ = std::move(fields);
}

// The columns a seek reads: the wanted fields, the key's, and each field of this file the
// filter names; a filter on a memo reads whole records.
void View::chooseColumns()
{
    // The same order, filter and wanted fields as at the last open choose the same.
    if (key_ == columnsKey_ && filterText_ == columnsFilter_ && wantedFields_ == columnsWanted_)
        return;
    columnsKey_ = key_;
    columnsFilter_ = filterText_;
    columnsWanted_ = wantedFields_;
    tested_ = filter_ ? testedFields() : std::vector<int>();
    const FileDecl& d = file_->decl();
    std::vector<int> fields;
    if (!wantedFields_.empty()) {
        fields = wantedFields_;
        if (key_ >= 0)
            for (const KeyPart& p : d.keys[std::size_t(key_)].parts)
                fields.push_back(p.field);
        if (filter_ && !filterReadsMemo())
            fields.insert(fields.end(), tested_.begin(), tested_.end());
        else if (filter_)
            fields.clear();
        std::sort(fields.begin(), fields.end());
        fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    }
    columns_.fields = std::move(fields);
    if (!readsSome())
        return;
    const TableSchema& schema = file_->schema();
    const QString list = schema.selectListOf(columns_.fields, {});
    columns_.forward = schema.seek(key_, true, list);
    columns_.backward = schema.seek(key_, false, list);
    if (key_ >= 0) {
        columns_.inRunForward = schema.seekInRun(key_, true, list);
        columns_.inRunBackward = schema.seekInRun(key_, false, list);
    }
}

bool View::filterReadsMemo() const
{
    for (const QString& name : filter_->names())
        if (file_->decl().memoIndex(name) >= 0)
            return true;
    return false;
}

std::vector<int> View::testedFields() const
{
    std::vector<int> fields;
    for (const QString& name : filter_->names())
        if (const int f = file_->decl().fieldIndex(name);
            f >= 0 && std::find(fields.begin(), fields.end(), f) == fields.end())
            fields.push_back(f);
    return fields;
}

bool View::open()
{
    close();
    if (!openViewFilter(*file_, filterText_, filter_))
        return false;
    FileState& st = file_->state();
    chooseColumns();
    // Reading some fields, the filter is tested as the seek reads, on its own fields alone:
    // a record it turns down costs no more. A view that seeks past a refused run tests here.
    columns_.tested.clear();
    columns_.test = nullptr;
    if (filter_ && readsSome() && !seeksPastRuns()) {
        columns_.tested = tested_;
        columns_.test = [this] { return filter_->test(); };
    }
    const Sequence::Columns* columns = readsSome() ? &columns_ : nullptr;
    if (!sequence_ || !sequence_->reads(st, key_, columns))
        sequence_ = std::make_unique<Sequence>(st, key_, columns);
    sequence_->start();
    recno_ = 0;
    wanted_ = 0;
    open_ = true;
    clearError();
    return true;
}

void View::close()
{
    // The sequence and the compiled filter stay for the next open in the same order: a list
    // opens its view again for every move.
    open_ = false;
}

bool View::setOrderFrom()
{
    if (!open_) {
        setError(FileNotOpen);
        return false;
    }
    if (key_ < 0)
        sequence_->start();
    else
        sequence_->startFrom(RowCodec::keyCells(file_->buffer(), file_->decl().keys[key_]));
    clearError();
    return true;
}

bool View::reset(const QString& position)
{
    if (!open_) {
        setError(FileNotOpen);
        return false;
    }
    return file_->startAt(*sequence_, position);
}

bool View::step(bool forward)
{
    FileState& st = file_->state();
    if (!open_ || !st.open) {
        setError(FileNotOpen);
        return false;
    }
    if (injectedFault(file_->diskName(), FaultPoint::Read))
        return false;
    // Records the filter turns down pass through the buffer (the filter reads it there);
    // when none passes, the buffer gets back what it held, kept meanwhile in the spare.
    const bool some = readsSome();
    if (filter_ && some)
        for (int f : columns_.fields)
            spare_.copyField(f, st.buffer);
    else if (filter_)
        std::swap(st.buffer, spare_);
    for (;;) {
        if (wanted_ > 0 && !sequence_->hasAhead(forward)) {
            // As many as the wanted ones take at the rate passed so far, with a little to spare;
            // a sequence that tests delivers only records that pass.
            const std::int64_t records = wanted_ * (read_ + 1) / (passed_ + 1);
            sequence_->expect(
                columns_.test ? wanted_ : int(std::min<std::int64_t>(records + records / 4 + 1, INT_MAX)));
        }
        std::int64_t recno = 0, version = 0;
        const Sequence::Result r = sequence_->read(forward, st.buffer, recno, version);
        if (r == Sequence::Result::Record) {
            ++read_;
            if (filter_ && !columns_.test && !filter_->test()) {
                if (seeksPastRuns())
                    sequence_->startPast(
                        { RowCodec::keyCells(st.buffer, file_->decl().keys[std::size_t(key_)]).front() });
                continue;
            }
            ++passed_;
            if (wanted_ > 0)
                --wanted_;
            if (some) {
                st.dropCurrent(); // the buffer holds only part of it
                recno_ = recno;
            } else {
                st.becomeCurrent(recno, version);
            }
            clearError();
            return true;
        }
        if (filter_ && some)
            for (int f : columns_.fields)
                st.buffer.copyField(f, spare_);
        else if (filter_)
            std::swap(st.buffer, spare_);
        if (r == Sequence::Result::End)
            setError(RecordNotAvailable);
        return false;
    }
}

// Only on a number: equal text values of a key may differ in case, which a filter tells apart.
bool View::seeksPastRuns() const
{
    if (!filterReadsFirstField_ || key_ < 0)
        return false;
    const KeyDecl& key = file_->decl().keys[std::size_t(key_)];
    return !key.parts.empty() && !file_->decl().fields[std::size_t(key.parts.front().field)].isString();
}

bool View::next()
{
    return step(true);
}

bool View::previous()
{
    return step(false);
}

void View::expect(int records)
{
    wanted_ = std::max(records, 0);
}

QString View::position()
{
    if (!readsSome())
        return key_ < 0 ? file_->position() : file_->position(file_->key(key_));
    if (!file_->state().open) {
        setError(FileNotOpen);
        return {};
    }
    if (recno_ == 0) {
        setError(RecordNotAvailable);
        return {};
    }
    clearError();
    const FileDecl& d = file_->decl();
    return encodePosition(d, key_,
        key_ < 0 ? std::vector<KeyCell>() : RowCodec::keyCells(file_->buffer(), d.keys[std::size_t(key_)]),
        recno_);
}

RecordNumber View::recordNumber() const
{
    return readsSome() ? recno_ : file_->recordNumber();
}

} // namespace rt
