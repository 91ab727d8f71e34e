#pragma once
// A filter expression over bound names, compiled once and evaluated per record.
//
// Comparisons: with a number on either side both sides compare as numbers (a text
// read as a number, a blank text is 0); two texts compare ignoring trailing blanks
// and respecting case. Operators, loosest first: OR; AND; NOT (also ~); = <> < > <= >=;
// & (joins texts); + -; * /; unary - +. Literals: numbers and quoted texts ('' inside
// the quotes is one quote). Functions: UPPER, CLIP, SUB, LEN, INSTRING, TODAY. A
// logical result is the number 1 or 0.

#include "runtime/expr/Bindings.h"
#include "runtime/values/Value.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

namespace expr {
struct Node;
}

class Expression {
public:
    // Parses text and resolves its names in names. A malformed text, an unknown name
    // or function, or a text beyond the length or nesting bounds gives nullopt with
    // a message in error. A blank text is an error too: a caller without a filter
    // should not compile one.
    static std::optional<Expression> compile(
        const QString& text, const Bindings& names, QString* error = nullptr);

    // The value of the expression over the names' current values.
    Value evaluate() const;
    // True when the value is a nonzero number or a text that is not blank.
    bool test() const;

    const QString& text() const { return text_; }
    // Every name the text uses, as written (the functions' among them): a reader that
    // decodes only some fields of a record learns from it which ones a test reads.
    const std::vector<QString>& names() const { return names_; }
    // Whether every name it resolved is still bound: it is then what compiling its text again
    // against the same table would give (a name once bound keeps its place in the table).
    bool namesStillBound() const;

    // Bounds on what compile accepts.
    static constexpr int maxLength = 4096;
    static constexpr int maxDepth = 32; // nesting of parentheses, calls and prefixes

private:
    Expression(QString text, std::shared_ptr<const expr::Node> root, std::vector<QString> names);
    QString text_;
    std::shared_ptr<const expr::Node> root_;
    std::vector<QString> names_;
};

} // namespace rt
