#pragma once
// The definitions of the genealogy's look-only lists for the list frame, as their procedures
// run them; the benchmarks build the same lists from them.

#include "shared/lists/ListDef.h"

namespace genealogy {

shared::ListDef uplineListDefinition();
shared::ListDef sponsorListDefinition();
shared::ListDef levelListDefinition();

} // namespace genealogy
