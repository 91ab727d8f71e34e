#include "runtime/expr/Node.h"
#include "runtime/expr/ValueRules.h"

#include <array>

namespace rt::expr {

namespace {

Value apply(BinaryOp op, const Value& a, const Value& b)
{
    switch (op) {
    case BinaryOp::Equal:
        return truth(compareValues(a, b) == 0);
    case BinaryOp::NotEqual:
        return truth(compareValues(a, b) != 0);
    case BinaryOp::Less:
        return truth(compareValues(a, b) < 0);
    case BinaryOp::Greater:
        return truth(compareValues(a, b) > 0);
    case BinaryOp::LessEqual:
        return truth(compareValues(a, b) <= 0);
    case BinaryOp::GreaterEqual:
        return truth(compareValues(a, b) >= 0);
    case BinaryOp::Join:
        return Value(toText(a) + toText(b));
    case BinaryOp::Add:
        return Value(toNumber(a) + toNumber(b));
    case BinaryOp::Subtract:
        return Value(toNumber(a) - toNumber(b));
    case BinaryOp::Multiply:
        return Value(toNumber(a) * toNumber(b));
    case BinaryOp::Divide:
        return Value(toNumber(a) / toNumber(b));
    case BinaryOp::Or:
    case BinaryOp::And:
        break; // short-circuited by the chain
    }
    return truth(false);
}

Value chain(const Node& n)
{
    Value result = evaluate(n.operands[0]);
    for (std::size_t i = 0; i < n.ops.size(); ++i) {
        const BinaryOp op = n.ops[i];
        if (op == BinaryOp::Or || op == BinaryOp::And) {
            const bool sure = isTrue(result);
            if (sure == (op == BinaryOp::Or))
                return truth(sure);
            result = truth(isTrue(evaluate(n.operands[i + 1])));
            continue;
        }
        result = apply(op, result, evaluate(n.operands[i + 1]));
    }
    return result;
}

Value call(const Node& n)
{
    std::array<Value, maxFunctionArgs> args;
    for (std::size_t i = 0; i < n.operands.size(); ++i)
        args[i] = evaluate(n.operands[i]);
    return n.function->call(std::span<const Value>(args.data(), n.operands.size()));
}

} // namespace

Value evaluate(const Node& n)
{
    switch (n.kind) {
    case Node::Kind::Literal:
        return n.literal;
    case Node::Kind::Name:
        // An unbound name reads blank until it is bound again.
        return n.slot->getter ? n.slot->getter() : Value(QString());
    case Node::Kind::Negate:
        return Value(-toNumber(evaluate(n.operands[0])));
    case Node::Kind::Not:
        return truth(!isTrue(evaluate(n.operands[0])));
    case Node::Kind::Chain:
        return chain(n);
    case Node::Kind::Call:
        return call(n);
    }
    return Value(QString());
}

} // namespace rt::expr
