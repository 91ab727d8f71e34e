#include "shared/SearchScan.h"

#include "runtime/storage/DataFile.h"
#include "shared/PositionSearchKey.h"
#include "shared/TagFile.h"
#include "shared/Tagging.h"

#include <vector>

namespace shared {

namespace {

const SearchField* fieldOfControl(const SearchFormDef& def, int control)
{
    for (const SearchField& f : def.fields)
        if (f.control == control)
            return &f;
    return nullptr;
}

} // namespace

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
    toRead_ = def_->file->records();
    for (const SearchKey& k : def_->keys) {
        const SearchField* f = fieldOfControl(*def_, k.control);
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
}

bool SearchScan::readNext()
{
    if (order_ != Order::Tags) {
        if (!def_->file->next())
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
        if (def_->file->get(rt::RecordNumber(pointer)))
            return true;
    }
    return false;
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
