#pragma once
// The functions a filter expression may call, looked up by name at compile time.

#include "runtime/values/Value.h"

#include <QStringView>
#include <span>

namespace rt::expr {

struct Function {
    const char16_t* name;
    int minArgs;
    int maxArgs;
    Value (*call)(std::span<const Value> args);
};

constexpr int maxFunctionArgs = 4;

// The function of that name (case ignored); nullptr when there is none.
const Function* findFunction(QStringView name);

} // namespace rt::expr
