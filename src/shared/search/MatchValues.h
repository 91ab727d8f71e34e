#pragma once
// The three comparisons of query by example: whether a record's value matches what the
// user typed into a search field under its match type. They work on copies and keep
// nothing between calls.

#include <QString>

namespace shared {

// Text fields (STRING and OPTION). The search value comes upper-cased by the caller; the
// upper limit serves the ranges and is upper-cased here.
bool MatchStringValue(
    int matchType, const QString& recordValue, const QString& searchValue, const QString& upperLimit);

// Numeric fields (NUMBER, PICTURE, DATE as its day number, CHECK). The last argument is the
// upper limit of a range, or the scale of "Begins with this".
bool MatchNumberValue(int matchType, double recordValue, double searchValue, double upperLimitOrScale);

// Memo fields (TEXT). The search memo comes upper-cased by the caller.
bool MatchTextValue(int matchType, const QString& recordMemo, const QString& searchMemo);

// The scale of "Begins with this" on a PICTURE field: the power of ten by which the typed
// number is followed by zeros (555 gives 1, 5550000 gives 10000). A value of 0 has no such
// power, and a value that is not whole has none either: both give 1.
double BeginsWithScale(double value);

} // namespace shared
