/*
 * Keeps an upper-cased or numeric copy of each search field, because the scan overwrites the
 * buffer the user typed into. saveField fills the copies, test compares the record now in the
 * buffer with them, and restore writes them back, so saving has to come first.
 */
#include "shared/search/SearchCriteria.h"

#include "shared/search/MatchValues.h"

namespace shared {

namespace {

bool comparesAsText(int kind)
{
    return kind == StringField || kind == OptionField;
}

} // namespace

double numericValue(const SearchField& field)
{
    return field.field.decimal().toDouble();
}

double numericLimit(const rt::Value* limit)
{
    if (!limit)
        return 0;
    if (const auto* d = std::get_if<rt::Decimal>(limit))
        return d->toDouble();
    // Anything but a Decimal must be text here, as std::get throws otherwise.
    return rt::Decimal::fromText(std::get<QString>(*limit)).toDouble();
}

QString textLimit(const rt::Value* limit)
{
    if (!limit)
        return {};
    if (const auto* s = std::get_if<QString>(limit))
        return *s;
    return std::get<rt::Decimal>(*limit).toText();
}

SearchCriteria::SearchCriteria(const SearchFormDef& def)
    : def_(&def)
    , saved_(def.fields.size())
{
}

void SearchCriteria::saveField(std::size_t index)
{
    const SearchField& f = def_->fields[index];
    Saved& s = saved_[index];
    switch (f.kind) {
    case StringField:
        s.compared = f.field.text().toUpper();
        s.value = s.compared;
        break;
    case OptionField:
        // The option keeps its own case in value, which restore puts back; only compared is
        // upper-cased.
        s.value = f.field.text();
        s.compared = f.field.text().toUpper();
        break;
    case TextField:
        s.memo = f.memo.text().toUpper();
        break;
    case NoSearchField:
        break;
    // The typed number is converted once here, so test converts only the record's side for each
    // record.
    default:
        s.value = f.field.value();
        s.number = numericValue(f);
        break;
    }
}

void SearchCriteria::restore() const
{
    // saved_ runs parallel to def_->fields, so one index serves both.
    for (std::size_t i = 0; i < def_->fields.size(); ++i) {
        const SearchField& f = def_->fields[i];
        const Saved& s = saved_[i];
        if (f.kind == TextField)
            f.memo.set(s.memo);
        else if (f.kind != NoSearchField)
            f.field.assign(s.value);
    }
}

bool SearchCriteria::test(std::size_t index, int matchType, const UpperLimitQueue& limits) const
{
    // An ignored field passes before its kind is looked at.
    if (matchType == MatchIgnore)
        return true;
    const SearchField& f = def_->fields[index];
    const Saved& s = saved_[index];
    if (comparesAsText(f.kind)) {
        // Every string match ignores trailing spaces, so the value is taken as held rather
        // than as a padded copy made for each record.
        const bool ranged = matchType == MatchInsideRange || matchType == MatchOutsideRange;
        return MatchStringValue(matchType, f.field.clippedText(), s.compared,
            ranged ? textLimit(limits.find(f.control)) : QString());
    }
    if (f.kind == TextField)
        return MatchTextValue(matchType, f.memo.text(), s.memo);
    // Begins with takes its scale from the same queue as the range limits: a typed 5550000 goes
    // with 10000. Other match types, and a null limit, give 0.
    const bool limited
        = matchType == MatchInsideRange || matchType == MatchOutsideRange || matchType == MatchBeginsWith;
    return MatchNumberValue(
        matchType, numericValue(f), s.number, limited ? numericLimit(limits.find(f.control)) : 0.0);
}

} // namespace shared
