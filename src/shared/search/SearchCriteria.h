#pragma once
// What the user asked a search for: a copy of every search field taken when "&Begin Search"
// is pressed (the scan reads records into the same buffer), the fields that have a match
// type, and the test of one field of the record in the buffer against them.

#include "shared/search/SearchFormDef.h"
#include "shared/search/UpperLimitQueue.h"

#include <QString>
#include <vector>

namespace shared {

class SearchCriteria {
public:
    explicit SearchCriteria(const SearchFormDef& def);

    // SaveSearchCriteria: copies the fields (STRING and TEXT upper-cased) and lists, in
    // control order, the places in def.fields of those whose match type is not 0.
    // `matchTypeOf` answers a field's match type by its control number.
    template <class MatchTypes> void save(const MatchTypes& matchTypeOf)
    {
        active_.clear();
        for (std::size_t i = 0; i < def_->fields.size(); ++i) {
            saveField(i);
            if (matchTypeOf(def_->fields[i].control) != MatchIgnore)
                active_.push_back(i);
        }
    }
    // RestoreSearchCriteria: puts the saved values back into the buffer.
    void restore() const;

    // Places in def.fields of the fields with a match type, in control order.
    const std::vector<std::size_t>& active() const { return active_; }

    // TestSearchField: whether the record in the buffer passes field `index` under its
    // match type; `limits` gives the range limits and the scale of "&Begins with this".
    bool test(std::size_t index, int matchType, const UpperLimitQueue& limits) const;

private:
    struct Saved {
        rt::Value value; // as put back: STRING upper-cased, the others as they were
        QString memo; // TEXT, upper-cased
        QString compared; // STRING and OPTION as compared: upper-cased
        double number = 0; // the numeric kinds
    };
    void saveField(std::size_t index);

    const SearchFormDef* def_;
    std::vector<Saved> saved_; // one per def.fields
    std::vector<std::size_t> active_;
};

// A field's value as the numeric comparisons read it: a date its day number, a pictured
// value its number without the picture, a number kept as text converted.
double numericValue(const SearchField& field);

// A limit as the comparisons want it.
double numericLimit(const rt::Value* limit);
QString textLimit(const rt::Value* limit);

} // namespace shared
