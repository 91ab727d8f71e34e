#pragma once
// Starts a search scan in a key's order where the first match can be, so that a search on
// a keyed field need not read the whole file.

#include "runtime/storage/FieldRef.h"

namespace shared {

// `key` is a key of the searched file whose first component is `field`, the record-buffer
// field the search window shows (it holds the typed value). Returns 1 with the key
// positioned, setting `drivingField` to `control` when the scan may stop at the first
// record that fails the field's test, or to 0 when it must read to the end. Returns 0
// without touching the file when the match type cannot use the key, and 0 when the file
// refuses the position (the caller then scans the whole file).
int PositionSearchKey(rt::KeyRef key, int& drivingField, int matchType, int control, rt::FieldRef field);

} // namespace shared
