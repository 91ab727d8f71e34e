#include "shared/search/SearchScan.h"

#include "runtime/storage/DataFile.h"
#include "runtime/storage/FieldScan.h"
#include "shared/search/PositionSearchKey.h"
#include "shared/tags/TagFile.h"
#include "shared/tags/Tagging.h"

#include <vector>

namespace shared {

SearchScan::SearchScan(const SearchFormDef& def)
    : def_(&def)
{
}

SearchScan::~SearchScan()
{
    endWalk();
}

void SearchScan::choose(SearchTaskAnswer task, const std::function<int(int)>& matchTypeOf)
{
    DrivingField = 0;
    read_ = 0;
    endWalk();
    readOnly(task, matchTypeOf);
    toRead_ = def_->file->records();
    for (const SearchKey& k : def_->keys) {
        const SearchField* f = def_->fieldOf(k.control);
        if (!f)
            continue;
        // Later components blank, so that the scan starts at the first entry of the value;
        // a key that declines gets them back for the keys after it.
        std::vector<rt::Value> kept;
        for (const rt::FieldRef& later : k.blankFirst) {
            kept.push_back(later.value());
            later.clear();
        }
        if (PositionSearchKey(k.key, DrivingField, matchTypeOf(k.control), k.control, f->field)) {
            order_ = Order::Key;
            fields_->follow(); // when it cannot, the first read ends the scan
            return;
        }
        for (std::size_t i = 0; i < kept.size(); ++i)
            k.blankFirst[i].assign(kept[i]);
    }
    DrivingField = 0;
    if (task == SearchUnselect && def_->tagTable != 0) {
        order_ = Order::Tags;
        // Counted before the walk starts: the count reads the tag file's own order too.
        toRead_ = CNTTAG_(def_->tagTable);
        NextTagPointer = FirstTaggedPointer(def_->tagTable);
        walking_ = NextTagPointer != 0;
        return;
    }
    order_ = Order::File;
    def_->file->setOrder();
    fields_->follow();
}

// The fields of the active list and, for Select, those of the tag value: every field when
// the member does not say which those are.
void SearchScan::readOnly(SearchTaskAnswer task, const std::function<int(int)>& matchTypeOf)
{
    std::vector<rt::FieldRef> fields;
    std::vector<rt::MemoRef> memos;
    for (const SearchField& f : def_->fields) {
        if (f.kind == NoSearchField || matchTypeOf(f.control) == MatchIgnore)
            continue;
        if (f.kind == TextField)
            memos.push_back(f.memo);
        else
            fields.push_back(f.field);
    }
    if (task == SearchSelect && def_->tagValue) {
        if (def_->tagValueFields.empty())
            for (int i = 0; i < int(def_->file->decl().fields.size()); ++i)
                fields.push_back(def_->file->field(i));
        fields.insert(fields.end(), def_->tagValueFields.begin(), def_->tagValueFields.end());
    }
    fields_ = std::make_unique<rt::FieldScan>(*def_->file, std::move(fields), std::move(memos));
}

bool SearchScan::readNext()
{
    if (!fields_)
        return false;
    if (order_ != Order::Tags) {
        if (!fields_->next())
            return false;
        ++read_;
        return true;
    }
    while (NextTagPointer != 0) {
        const RecordPointer pointer = NextTagPointer;
        NextTagPointer = NextTaggedPointer(def_->tagTable);
        if (NextTagPointer == 0)
            walking_ = false; // the walk has ended and let the tag file go
        ++read_;
        if (fields_->get(rt::RecordNumber(pointer)))
            return true;
    }
    return false;
}

RecordPointer SearchScan::recordNumber() const
{
    return fields_ ? RecordPointer(fields_->recordNumber()) : 0;
}

bool SearchScan::readWhole()
{
    const RecordPointer pointer = recordNumber();
    return pointer != 0 && def_->file->get(rt::RecordNumber(pointer));
}

void SearchScan::endWalk()
{
    if (!walking_)
        return;
    walking_ = false;
    NextTagPointer = 0;
    tagfile::releaseWalk();
}

} // namespace shared
