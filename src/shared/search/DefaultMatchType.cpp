/*
 * Looks up a field kind's starting match type in a fixed table with one column per set of
 * defaults.
 */
#include "shared/search/DefaultMatchType.h"

#include <array>

namespace shared {

namespace {

struct KindDefaults {
    int kind;
    int standard;
    int drafts;
};

constexpr std::array<KindDefaults, 7> defaultsTable { {
    { StringField, MatchBeginsWith, MatchEquals },
    { TextField, MatchContains, MatchIgnore },
    { NumberField, MatchEquals, MatchIgnore },
    { PictureField, MatchEquals, MatchIgnore },
    { CheckField, MatchEquals, MatchIgnore },
    { OptionField, MatchEquals, MatchIgnore },
    { DateField, MatchIgnore, MatchInsideRange },
} };

} // namespace

int defaultMatchType(DefaultMatchTypes table, int fieldKind)
{
    for (const KindDefaults& d : defaultsTable)
        if (d.kind == fieldKind)
            return table == DefaultMatchTypes::Drafts ? d.drafts : d.standard;
    // Reached for NoSearchField and unknown codes, since the table has a row for each kind from 1
    // to 7.
    return MatchIgnore;
}

} // namespace shared
