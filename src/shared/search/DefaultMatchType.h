#pragma once
// The match type a search field gets when the user completes an entry in it before choosing
// one, by the member's table of defaults and the field's kind.

#include "shared/search/MatchType.h"
#include "shared/search/SearchFormDef.h"

namespace shared {

// MatchIgnore when the kind has no default (the value typed is then erased).
int defaultMatchType(DefaultMatchTypes table, int fieldKind);

} // namespace shared
