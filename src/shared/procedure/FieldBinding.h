#pragma once
// A control bound to a field of a record buffer, through a picture: what the control shows
// is the field in the buffer of the runtime thread that made the binding (the procedure
// that builds the window), and what an entry takes goes there.

#include "runtime/storage/FieldRef.h"
#include "runtime/ui/Binding.h"

#include <QString>

namespace shared {

rt::BindingPtr bindField(rt::FieldRef field, const QString& picture);
// A text control over a memo of the same thread's buffer: shown without its padding.
rt::BindingPtr bindMemo(rt::MemoRef memo);

} // namespace shared
