#pragma once
// The upper-limit dialog of query by example: asks where a range that starts at a search
// field's value ends.

#include "runtime/values/Value.h"

#include <QString>

namespace shared {

// Shows the lower value (the field's own) and the upper limit through the field's entry
// picture. An upper limit below the lower value is first raised to it. Answers 1 and
// stores the typed limit when confirmed, 0 when cancelled (the limit keeps any raise).
int GETUPPERLIMIT_(const rt::Value& lowerValue, rt::Value& upperLimit, const QString& picture);

} // namespace shared
