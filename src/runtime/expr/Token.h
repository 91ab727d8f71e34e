#pragma once
// The words of a filter text, as the lexer hands them to the parser.

#include <QString>

namespace rt::expr {

enum class TokenKind {
    End,
    Number,
    Text,
    Name,
    LeftParen,
    RightParen,
    Comma,
    Or,
    And,
    Not,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Join,
    Plus,
    Minus,
    Times,
    Divide,
};

struct Token {
    TokenKind kind = TokenKind::End;
    QString text; // a number's digits, a quoted text without its quotes, a name
    int position = 0; // 1-based, for messages
};

} // namespace rt::expr
