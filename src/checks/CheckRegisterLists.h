#pragma once
// The check register's and the monthly drafts' definitions for the list frame, as
// PRINTEDCHECKS and MONTHLYDRAFTS run them; the benchmarks build the same lists from them.

#include "runtime/values/Value.h"
#include "shared/lists/ListDef.h"

namespace checks {

shared::ListDef printedChecksDefinition();
// The drafts list, its window showing `total`, which the list keeps up to date.
shared::ListDef monthlyDraftsDefinition(rt::Value& total);

} // namespace checks
