/*
 * Holds the dialog text and symbol code of each match type in one table, and turns a match type
 * into the symbol to draw.
 */
#include "shared/search/MatchType.h"

#include "runtime/ui/FontTable.h"

namespace shared {

const std::array<MatchTypeInfo, matchTypeCount>& matchTypeTable()
{
    // The row number is the match type, so rows must stay in the order of the MatchType values.
    // The table is built on the first call and lives on, which keeps the returned reference valid.
    static const std::array<MatchTypeInfo, matchTypeCount> table { {
        { "&Ignore this field", 0 },
        { "&Equals this", u'=' },
        { "&Does not equal this", 0xB9 },
        { "&More than this", u'>' },
        { "&Less than this", u'<' },
        { "More &than or equal to this", 0xB3 },
        { "Less t&han or equal to this", 0xA3 },
        { "Inside &range starting with this", 0xAB },
        { "&Outside range starting with this", 0xE0 },
        { "&Begins with this", 0xAE },
        { "E&nds with this", 0xAC },
        { "&Contains this", 0xD9 },
        { "Doe&s not contain this", 0xDA },
        { "I&n this month of each year", u'm' },
        { "On this d&ay of each month", u'd' },
        { "In this &year", u'y' },
        { "On thi&s month + day", u'M' },
        { "I&n this year + month", u'Y' },
    } };
    return table;
}

QString MatchTypeSymbol(int matchType)
{
    // Tested before the table is indexed: -1 or 18 would read outside it.
    if (matchType <= MatchIgnore || matchType >= matchTypeCount)
        return {};
    const char16_t code = matchTypeTable()[static_cast<std::size_t>(matchType)].symbolCode;
    // The date-part letters are drawn in the window's own font, not the symbol font.
    if (matchType >= MatchMonthOfYear)
        return QString(QChar(code));
    // Types 1 to 12 arrive here: 5 passes code 0xB3 through the symbol font, while 13 has already
    // returned a plain "m".
    return rt::symbolText(QString(QChar(code)));
}

} // namespace shared
