#include "runtime/expr/Parser.h"

#include <utility>

namespace rt::expr {

namespace {

struct OperatorOf {
    TokenKind token;
    BinaryOp op;
};

constexpr OperatorOf orOps[] = { { TokenKind::Or, BinaryOp::Or } };
constexpr OperatorOf andOps[] = { { TokenKind::And, BinaryOp::And } };
constexpr OperatorOf compareOps[] = {
    { TokenKind::Equal, BinaryOp::Equal },
    { TokenKind::NotEqual, BinaryOp::NotEqual },
    { TokenKind::Less, BinaryOp::Less },
    { TokenKind::Greater, BinaryOp::Greater },
    { TokenKind::LessEqual, BinaryOp::LessEqual },
    { TokenKind::GreaterEqual, BinaryOp::GreaterEqual },
};
constexpr OperatorOf joinOps[] = { { TokenKind::Join, BinaryOp::Join } };
constexpr OperatorOf addOps[]
    = { { TokenKind::Plus, BinaryOp::Add }, { TokenKind::Minus, BinaryOp::Subtract } };
constexpr OperatorOf mulOps[]
    = { { TokenKind::Times, BinaryOp::Multiply }, { TokenKind::Divide, BinaryOp::Divide } };

class Parser {
public:
    Parser(const std::vector<Token>& tokens, const Bindings& names, int maxDepth, QString* error)
        : tokens_(tokens)
        , names_(names)
        , maxDepth_(maxDepth)
        , error_(error)
    {
    }

    std::optional<Node> run()
    {
        std::optional<Node> n = orLevel();
        if (n && peek().kind != TokenKind::End)
            return fail(QStringLiteral("Unexpected %1").arg(describe(peek())));
        return n;
    }

private:
    // Counts one level of nesting for as long as it lives.
    struct Nest {
        explicit Nest(int& depth)
            : depth_(depth)
        {
            ++depth_;
        }
        ~Nest() { --depth_; }
        int& depth_;
    };

    const Token& peek() const { return tokens_[at_]; }
    const Token& take() { return tokens_[at_++]; }

    std::nullopt_t fail(const QString& message)
    {
        if (error_ && !failed_)
            *error_ = QStringLiteral("%1 at position %2").arg(message).arg(peek().position);
        failed_ = true;
        return std::nullopt;
    }

    static QString describe(const Token& t)
    {
        switch (t.kind) {
        case TokenKind::End:
            return QStringLiteral("end of expression");
        case TokenKind::Name:
            return QStringLiteral("name '%1'").arg(t.text);
        case TokenKind::Number:
            return QStringLiteral("number");
        case TokenKind::Text:
            return QStringLiteral("text");
        default:
            return QStringLiteral("operator");
        }
    }

    template <std::size_t N> std::optional<BinaryOp> matchOp(const OperatorOf (&ops)[N]) const
    {
        for (const OperatorOf& o : ops)
            if (peek().kind == o.token)
                return o.op;
        return std::nullopt;
    }

    // One precedence level: operand (op operand)*, kept flat as one Chain node.
    template <std::size_t N, class Next> std::optional<Node> chain(const OperatorOf (&ops)[N], Next next)
    {
        std::optional<Node> first = (this->*next)();
        if (!first)
            return std::nullopt;
        std::optional<BinaryOp> op = matchOp(ops);
        if (!op)
            return first;
        Node c;
        c.kind = Node::Kind::Chain;
        c.operands.push_back(std::move(*first));
        while (op) {
            take();
            c.ops.push_back(*op);
            std::optional<Node> rhs = (this->*next)();
            if (!rhs)
                return std::nullopt;
            c.operands.push_back(std::move(*rhs));
            op = matchOp(ops);
        }
        return c;
    }

    std::optional<Node> orLevel() { return chain(orOps, &Parser::andLevel); }
    std::optional<Node> andLevel() { return chain(andOps, &Parser::notLevel); }

    std::optional<Node> notLevel()
    {
        if (peek().kind != TokenKind::Not)
            return compareLevel();
        take();
        return prefixed(Node::Kind::Not, &Parser::notLevel);
    }

    std::optional<Node> compareLevel() { return chain(compareOps, &Parser::joinLevel); }
    std::optional<Node> joinLevel() { return chain(joinOps, &Parser::addLevel); }
    std::optional<Node> addLevel() { return chain(addOps, &Parser::mulLevel); }
    std::optional<Node> mulLevel() { return chain(mulOps, &Parser::unaryLevel); }

    std::optional<Node> unaryLevel()
    {
        if (peek().kind == TokenKind::Minus) {
            take();
            return prefixed(Node::Kind::Negate, &Parser::unaryLevel);
        }
        if (peek().kind == TokenKind::Plus) {
            take();
            Nest nest(depth_);
            if (depth_ > maxDepth_)
                return tooDeep();
            return unaryLevel();
        }
        return primary();
    }

    std::optional<Node> prefixed(Node::Kind kind, std::optional<Node> (Parser::*next)())
    {
        Nest nest(depth_);
        if (depth_ > maxDepth_)
            return tooDeep();
        std::optional<Node> operand = (this->*next)();
        if (!operand)
            return std::nullopt;
        Node n;
        n.kind = kind;
        n.operands.push_back(std::move(*operand));
        return n;
    }

    std::nullopt_t tooDeep()
    {
        return fail(QStringLiteral("Expression nested more than %1 levels deep").arg(maxDepth_));
    }

    std::optional<Node> primary()
    {
        const Token& t = peek();
        switch (t.kind) {
        case TokenKind::Number: {
            take();
            Node n;
            n.literal = Value(Decimal::fromText(t.text));
            return n;
        }
        case TokenKind::Text: {
            take();
            Node n;
            n.literal = Value(t.text);
            return n;
        }
        case TokenKind::Name:
            if (tokens_[at_ + 1].kind == TokenKind::LeftParen)
                return call();
            return name();
        case TokenKind::LeftParen: {
            Nest nest(depth_);
            if (depth_ > maxDepth_)
                return tooDeep();
            take();
            std::optional<Node> inner = orLevel();
            if (!inner)
                return std::nullopt;
            if (peek().kind != TokenKind::RightParen)
                return fail(QStringLiteral("Expected ')' instead of %1").arg(describe(peek())));
            take();
            return inner;
        }
        default:
            break;
        }
        return fail(QStringLiteral("Expected a value instead of %1").arg(describe(t)));
    }

    std::optional<Node> name()
    {
        std::shared_ptr<const Bindings::Slot> slot = names_.find(peek().text);
        if (!slot)
            return fail(QStringLiteral("Unknown name '%1'").arg(peek().text));
        take();
        Node n;
        n.kind = Node::Kind::Name;
        n.slot = std::move(slot);
        return n;
    }

    std::optional<Node> call()
    {
        const Function* f = findFunction(peek().text);
        if (!f)
            return fail(QStringLiteral("Unknown function '%1'").arg(peek().text));
        Nest nest(depth_);
        if (depth_ > maxDepth_)
            return tooDeep();
        take(); // the name
        take(); // "("
        Node n;
        n.kind = Node::Kind::Call;
        n.function = f;
        if (peek().kind != TokenKind::RightParen) {
            while (true) {
                std::optional<Node> arg = orLevel();
                if (!arg)
                    return std::nullopt;
                n.operands.push_back(std::move(*arg));
                if (peek().kind != TokenKind::Comma)
                    break;
                take();
            }
        }
        if (peek().kind != TokenKind::RightParen)
            return fail(QStringLiteral("Expected ')' instead of %1").arg(describe(peek())));
        const int count = int(n.operands.size());
        if (count < f->minArgs || count > f->maxArgs)
            return fail(QStringLiteral("%1 takes %2 arguments, not %3")
                            .arg(QString::fromUtf16(f->name))
                            .arg(f->minArgs == f->maxArgs
                                    ? QString::number(f->minArgs)
                                    : QStringLiteral("%1 to %2").arg(f->minArgs).arg(f->maxArgs))
                            .arg(count));
        take();
        return n;
    }

    const std::vector<Token>& tokens_;
    const Bindings& names_;
    const int maxDepth_;
    QString* error_;
    std::size_t at_ = 0;
    int depth_ = 0;
    bool failed_ = false;
};

} // namespace

std::optional<Node> parse(
    const std::vector<Token>& tokens, const Bindings& names, int maxDepth, QString* error)
{
    return Parser(tokens, names, maxDepth, error).run();
}

} // namespace rt::expr
