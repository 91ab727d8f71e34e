#pragma once
// Builds the tree of a tokenized filter text, resolving names and functions as it
// goes. Nesting is bounded so that a hostile text cannot exhaust the stack.

#include "runtime/expr/Bindings.h"
#include "runtime/expr/Node.h"
#include "runtime/expr/Token.h"

#include <optional>
#include <vector>

namespace rt::expr {

std::optional<Node> parse(
    const std::vector<Token>& tokens, const Bindings& names, int maxDepth, QString* error);

} // namespace rt::expr
