/*
 * Turns a match type into a start in the key's order and a rule for stopping. The typed value must
 * already be in the record buffer, and drivingField is written only on success.
 */
#include "shared/search/PositionSearchKey.h"

#include "runtime/storage/DataFile.h"
#include "runtime/values/Dates.h"
#include "shared/search/MatchType.h"

namespace shared {

namespace {

// Positions at the first entry not below the first day of the value's year (or month),
// then puts the typed date back into the field.
bool fromStartOfPeriod(rt::KeyRef key, rt::FieldRef field, bool wholeYear)
{
    // Kept because the field is overwritten to position the key: 17 May 2024 becomes 1 January for
    // a year, 1 May for a month. It goes back even when positioning fails.
    const rt::Value typed = field.value();
    const rt::Ymd d = rt::ymdFromDate(static_cast<rt::DayNumber>(field.integer()));
    if (d.year != 0)
        field.set(std::int64_t { rt::dateFromYmd(d.year, wholeYear ? 1 : d.month, 1) });
    const bool ok = key.file->setOrderFrom(key);
    field.assign(typed);
    return ok;
}

} // namespace

int PositionSearchKey(rt::KeyRef key, int& drivingField, int matchType, int control, rt::FieldRef field)
{
    rt::DataFile& file = *key.file;
    bool positioned = false;
    int driving = control;
    switch (matchType) {
    case MatchEquals:
    case MatchInsideRange:
    case MatchBeginsWith:
        positioned = file.setOrderFrom(key);
        break;
    case MatchMoreThan:
    case MatchMoreOrEqual:
        positioned = file.setOrderFrom(key);
        // Entries equal to the typed value come first and fail under more-than, so a failure must
        // not end the scan.
        driving = 0;
        break;
    case MatchLessThan:
    case MatchLessOrEqual:
        positioned = file.setOrder(key);
        break;
    case MatchYear:
    case MatchYearAndMonth:
        positioned = fromStartOfPeriod(key, field, matchType == MatchYear);
        break;
    default:
        return 0;
    }
    if (!positioned)
        return 0;
    drivingField = driving;
    return 1;
}

} // namespace shared
