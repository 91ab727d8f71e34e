#pragma once
// Bindings through a picture: a control shows the value as the picture formats it, and an
// entry stores what the picture reads from the typed text, refusing what its entry rules
// refuse.

#include "runtime/ui/Binding.h"
#include "runtime/values/Value.h"

#include <functional>

namespace rt {

// How a binding reaches a variable that lives elsewhere (a record buffer field, a global).
struct ValueAccess {
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

// Throws std::invalid_argument for a text that is no picture: a definition is wrong.
BindingPtr bindPicture(const QString& name, const QString& picture, ValueAccess access);
BindingPtr bindPicture(Value& variable, const QString& name, const QString& picture);

} // namespace rt
