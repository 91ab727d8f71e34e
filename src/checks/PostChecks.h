#pragma once
// The posting list's definition for the list frame, as POSTCHECKS runs it; the benchmarks
// build the same list from it.

#include "runtime/values/Value.h"
#include "shared/lists/ListDef.h"

namespace checks {

// The list, its window showing `total`, which the list keeps up to date.
shared::ListDef postChecksDefinition(rt::Value& total);

} // namespace checks
