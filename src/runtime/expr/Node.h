#pragma once
// The compiled form of a filter expression: a tree whose names are already resolved
// to their binding slots. Runs of one precedence level ("a AND b AND c", "a + b - c")
// are one Chain node, so the tree is only as deep as the text is nested.

#include "runtime/expr/Bindings.h"
#include "runtime/expr/Functions.h"
#include "runtime/values/Value.h"

#include <memory>
#include <vector>

namespace rt::expr {

enum class BinaryOp {
    Or,
    And,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Join,
    Add,
    Subtract,
    Multiply,
    Divide
};

struct Node {
    enum class Kind { Literal, Name, Negate, Not, Chain, Call };

    Kind kind = Kind::Literal;
    Value literal; // Literal
    std::shared_ptr<const Bindings::Slot> slot; // Name
    const Function* function = nullptr; // Call
    std::vector<Node> operands; // Negate, Not: one; Chain: two or more; Call: its arguments
    std::vector<BinaryOp> ops; // Chain: ops[i] joins the result so far with operands[i + 1]
};

Value evaluate(const Node& node);

} // namespace rt::expr
