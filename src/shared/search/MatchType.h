#pragma once
// The vocabulary of query by example: the match types a search field can be given, the
// kinds of search field, and per match type its dialog option and its symbol.

#include <QString>
#include <array>

namespace shared {

// A search field's match type, 0 to 17, as kept per control of a search window.
enum MatchType : int {
    MatchIgnore = 0,
    MatchEquals = 1,
    MatchNotEqual = 2,
    MatchMoreThan = 3,
    MatchLessThan = 4,
    MatchMoreOrEqual = 5,
    MatchLessOrEqual = 6,
    MatchInsideRange = 7,
    MatchOutsideRange = 8,
    MatchBeginsWith = 9,
    MatchEndsWith = 10,
    MatchContains = 11,
    MatchNotContains = 12,
    MatchMonthOfYear = 13,
    MatchDayOfMonth = 14,
    MatchYear = 15,
    MatchMonthAndDay = 16,
    MatchYearAndMonth = 17,
};
inline constexpr int matchTypeCount = 18;

// Which match types a field offers and which comparison tests it; 0 is no search field.
enum SearchFieldKind : int {
    NoSearchField = 0,
    StringField = 1,
    NumberField = 2,
    PictureField = 3,
    DateField = 4,
    TextField = 5,
    CheckField = 6,
    OptionField = 7,
};

// One match type: the option of the match-type dialog ("&" marks the hot key) and its
// symbol as a character code of the "Symbol" font (the date-part letters are plain
// letters; 0: no symbol).
struct MatchTypeInfo {
    const char* option;
    char16_t symbolCode;
};

const std::array<MatchTypeInfo, matchTypeCount>& matchTypeTable();

// The one-character symbol shown beside a search field, as the Unicode character it
// draws; empty for 0 and for codes outside 0 to 17.
QString MatchTypeSymbol(int matchType);

} // namespace shared
