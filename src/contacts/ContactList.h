#pragma once
// The contact list's definition for the list frame, as BROWSEMAIL runs it; the benchmarks
// build the same list from it.

#include "shared/lists/ListDef.h"

namespace contacts {

shared::ListDef contactListDefinition();

} // namespace contacts
