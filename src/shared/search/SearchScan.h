#pragma once
// The records a search reads: in the order of the first key whose field's match type can
// use it (positioned where the first match can be), else the tagged records of the member's
// table for Unselect, else the whole file in record order. Of each record only the fields
// the search tests (and, for Select, those its tag value needs) are read into the buffer;
// a match to be shown is read whole.

#include "shared/search/QbeTask.h"
#include "shared/search/SearchFormDef.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class FieldScan;
}

namespace shared {

class SearchScan {
public:
    explicit SearchScan(const SearchFormDef& def);
    ~SearchScan(); // ends a walk of the tags still under way
    SearchScan(const SearchScan&) = delete;
    SearchScan& operator=(const SearchScan&) = delete;

    // ChooseScanKey. `matchTypeOf` answers a search field's match type by control number.
    void choose(SearchTaskAnswer task, const std::function<int(int)>& matchTypeOf);

    // The field tested first, whose failure ends the scan; 0 when none.
    int drivingField() const { return DrivingField; }
    // What the percentage counts against: the tags for a walk of them, else the file's records.
    std::int64_t recordsToRead() const { return toRead_; }

    // Reads the next record's searched fields into the buffer; false at the end of the scan,
    // and after a read error, which ends it as the end does. A tag whose record cannot be
    // read is passed over. The record is not the file's current one.
    bool readNext();
    // Whether the scan walks the tags of the table rather than the file.
    bool walksTags() const { return order_ == Order::Tags; }
    // The record readNext read; 0 when none.
    RecordPointer recordNumber() const;
    // Reads that record whole and makes it the file's current record; false when it has
    // gone meanwhile.
    bool readWhole();
    // Records read so far, passed-over tags included.
    std::int64_t recordsRead() const { return read_; }

    // Ends a walk of the tags still under way, so that it holds the tag file no longer.
    void endWalk();

private:
    enum class Order { Key, File, Tags };

    void readOnly(SearchTaskAnswer task, const std::function<int(int)>& matchTypeOf);

    const SearchFormDef* def_;
    std::unique_ptr<rt::FieldScan> fields_; // reads the searched fields only
    Order order_ = Order::File;
    int DrivingField = 0;
    RecordPointer NextTagPointer = 0;
    bool walking_ = false;
    std::int64_t read_ = 0;
    std::int64_t toRead_ = 0;
};

} // namespace shared
