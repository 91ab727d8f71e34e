#pragma once
// The match-type dialog of query by example: offers the match types a kind of search field
// allows and answers the one chosen.

namespace shared {

// The chosen match type (0 to 17), or -1 when the user cancels or closes the dialog.
int ASKMATCHTYPE_(int fieldKind, int currentMatchType);

} // namespace shared
