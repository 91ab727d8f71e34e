#include "runtime/expr/Expression.h"

#include "runtime/expr/Lexer.h"
#include "runtime/expr/Node.h"
#include "runtime/expr/Parser.h"
#include "runtime/expr/ValueRules.h"
#include "runtime/values/FixedString.h"

#include <utility>

namespace rt {

Expression::Expression(QString text, std::shared_ptr<const expr::Node> root, std::vector<QString> names)
    : text_(std::move(text))
    , root_(std::move(root))
    , names_(std::move(names))
{
}

std::optional<Expression> Expression::compile(const QString& text, const Bindings& names, QString* error)
{
    auto failWith = [error](const QString& message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (text.size() > maxLength)
        return failWith(QStringLiteral("Expression longer than %1 characters").arg(maxLength));
    if (isBlank(text))
        return failWith(QStringLiteral("Empty expression"));
    std::optional<std::vector<expr::Token>> tokens = expr::tokenize(text, error);
    if (!tokens)
        return std::nullopt;
    std::optional<expr::Node> root = expr::parse(*tokens, names, maxDepth, error);
    if (!root)
        return std::nullopt;
    std::vector<QString> used;
    for (const expr::Token& t : *tokens)
        if (t.kind == expr::TokenKind::Name)
            used.push_back(t.text);
    return Expression(text, std::make_shared<const expr::Node>(std::move(*root)), std::move(used));
}

namespace {

bool allBound(const expr::Node& node)
{
    if (node.kind == expr::Node::Kind::Name && !(node.slot && node.slot->getter))
        return false;
    for (const expr::Node& operand : node.operands)
        if (!allBound(operand))
            return false;
    return true;
}

} // namespace

bool Expression::namesStillBound() const
{
    return allBound(*root_);
}

Value Expression::evaluate() const
{
    return expr::evaluate(*root_);
}

bool Expression::test() const
{
    return expr::isTrue(evaluate());
}

} // namespace rt
