#include "runtime/expr/Lexer.h"

namespace rt::expr {

namespace {

bool startsName(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool continuesName(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u':';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

TokenKind wordKind(const QString& word)
{
    if (word.compare(u"AND", Qt::CaseInsensitive) == 0)
        return TokenKind::And;
    if (word.compare(u"OR", Qt::CaseInsensitive) == 0)
        return TokenKind::Or;
    if (word.compare(u"NOT", Qt::CaseInsensitive) == 0)
        return TokenKind::Not;
    return TokenKind::Name;
}

class Lexer {
public:
    Lexer(QStringView text, QString* error)
        : text_(text)
        , error_(error)
    {
    }

    std::optional<std::vector<Token>> run()
    {
        std::vector<Token> tokens;
        while (true) {
            skipBlanks();
            Token t;
            t.position = int(at_) + 1;
            if (at_ >= text_.size()) {
                tokens.push_back(t);
                return tokens;
            }
            if (!next(t))
                return std::nullopt;
            tokens.push_back(std::move(t));
        }
    }

private:
    QChar peek(qsizetype ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : QChar();
    }

    void skipBlanks()
    {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }

    bool fail(const QString& message, int position)
    {
        if (error_)
            *error_ = QStringLiteral("%1 at position %2").arg(message).arg(position);
        return false;
    }

    bool next(Token& t)
    {
        const QChar c = peek();
        if (startsName(c))
            return name(t);
        if (isDigit(c) || (c == u'.' && isDigit(peek(1))))
            return number(t);
        if (c == u'\'')
            return quoted(t);
        return symbol(t);
    }

    bool name(Token& t)
    {
        const qsizetype start = at_;
        while (at_ < text_.size() && continuesName(text_[at_]))
            ++at_;
        t.text = text_.mid(start, at_ - start).toString();
        t.kind = wordKind(t.text);
        return true;
    }

    bool number(Token& t)
    {
        const qsizetype start = at_;
        while (isDigit(peek()))
            ++at_;
        if (peek() == u'.') {
            ++at_;
            while (isDigit(peek()))
                ++at_;
        }
        if ((peek() == u'e' || peek() == u'E')
            && (isDigit(peek(1)) || ((peek(1) == u'+' || peek(1) == u'-') && isDigit(peek(2))))) {
            at_ += 2;
            while (isDigit(peek()))
                ++at_;
        }
        if (continuesName(peek()) || peek() == u'.')
            return fail(QStringLiteral("Malformed number"), t.position);
        t.kind = TokenKind::Number;
        t.text = text_.mid(start, at_ - start).toString();
        return true;
    }

    bool quoted(Token& t)
    {
        ++at_;
        QString value;
        while (true) {
            if (at_ >= text_.size())
                return fail(QStringLiteral("Unterminated text"), t.position);
            const QChar c = text_[at_++];
            if (c == u'\'') {
                if (peek() != u'\'')
                    break;
                ++at_; // '' stands for one quote
            }
            value.append(c);
        }
        t.kind = TokenKind::Text;
        t.text = std::move(value);
        return true;
    }

    bool symbol(Token& t)
    {
        const QChar c = peek();
        const QChar d = peek(1);
        auto take = [&](TokenKind kind, int length) {
            t.kind = kind;
            at_ += length;
            return true;
        };
        switch (c.unicode()) {
        case u'(':
            return take(TokenKind::LeftParen, 1);
        case u')':
            return take(TokenKind::RightParen, 1);
        case u',':
            return take(TokenKind::Comma, 1);
        case u'~':
            return take(TokenKind::Not, 1);
        case u'=':
            return take(TokenKind::Equal, 1);
        case u'&':
            return take(TokenKind::Join, 1);
        case u'+':
            return take(TokenKind::Plus, 1);
        case u'-':
            return take(TokenKind::Minus, 1);
        case u'*':
            return take(TokenKind::Times, 1);
        case u'/':
            return take(TokenKind::Divide, 1);
        case u'<':
            if (d == u'>')
                return take(TokenKind::NotEqual, 2);
            if (d == u'=')
                return take(TokenKind::LessEqual, 2);
            return take(TokenKind::Less, 1);
        case u'>':
            if (d == u'=')
                return take(TokenKind::GreaterEqual, 2);
            return take(TokenKind::Greater, 1);
        default:
            break;
        }
        return fail(QStringLiteral("Unexpected character '%1'").arg(c), t.position);
    }

    QStringView text_;
    QString* error_;
    qsizetype at_ = 0;
};

} // namespace

std::optional<std::vector<Token>> tokenize(QStringView text, QString* error)
{
    return Lexer(text, error).run();
}

} // namespace rt::expr
