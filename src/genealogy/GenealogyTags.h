#pragma once
// The genealogy's tag table: written by its search, shown by its list, printed by its report.

#include "shared/tags/Tagging.h"

namespace genealogy {

constexpr shared::TagTableNumber GenealogyTags = 4;

} // namespace genealogy
