#pragma once
// The search-form frame: the query-by-example window a search-form member opens on request 8,
// and the hand-over to the member's record form for every other request.

#include "runtime/ui/WindowDef.h"
#include "shared/search/SearchFormDef.h"

namespace shared {

// Reads SharedRequest: 8 opens `window` as the search window for `def`; any other request goes
// to def.recordForm() with SharedRequest and SharedResponse untouched.
void runSearchForm(const SearchFormDef& def, const rt::WindowDef& window);

} // namespace shared
