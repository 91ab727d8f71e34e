#pragma once
// The invoice list's definition for the list frame, as INVOICEBROWSE runs it; the benchmarks
// build the same list from it.

#include "shared/lists/ListDef.h"

namespace orders {

shared::ListDef invoiceListDefinition();

} // namespace orders
