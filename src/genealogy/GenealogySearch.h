#pragma once
// The genealogy search form's definition and window, as SEARCHGENEALOGY runs them; tests run
// the search frame on them to see what a scan read.

#include "runtime/ui/WindowDef.h"
#include "shared/search/SearchFormDef.h"

namespace genealogy {

shared::SearchFormDef genealogySearchDefinition(rt::WindowDef& window);

} // namespace genealogy
