#include "runtime/expr/Expression.h"
#include "runtime/expr/Bindings.h"
#include "runtime/threads/RuntimeThread.h"
#include "runtime/values/Decimal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using rt::Bindings;
using rt::Decimal;
using rt::Expression;
using rt::Value;

Value num(const char* text)
{
    return Value(Decimal::fromText(QString::fromUtf8(text)));
}

Value txt(const char* text)
{
    return Value(QString::fromUtf8(text));
}

using Named = std::vector<std::pair<const char*, Value>>;

Bindings bindAll(const Named& values)
{
    Bindings b;
    for (const auto& [name, value] : values) {
        Value v = value;
        b.bind(QString::fromUtf8(name), [v] { return v; });
    }
    return b;
}

struct FilterCase {
    const char* expression;
    Named values;
    bool passes;
};

void PrintTo(const FilterCase& c, std::ostream* os)
{
    *os << c.expression;
}

class FilterTest : public testing::TestWithParam<FilterCase> { };

TEST_P(FilterTest, PassesAsTheComparisonRulesSay)
{
    const FilterCase& c = GetParam();
    const Bindings names = bindAll(c.values);
    QString error;
    const auto e = Expression::compile(QString::fromUtf8(c.expression), names, &error);
    ASSERT_TRUE(e) << error.toStdString();
    EXPECT_EQ(e->test(), c.passes);
}

const char* const printable
    = "UPPER(CHE:FirstName) = UPPER(Report:Save::CHE:FirstName) AND (Che:Done <> 'Y')";

INSTANTIATE_TEST_SUITE_P(Filters, FilterTest,
    testing::Values(
        // Two texts: trailing blanks ignored, case respected, names matched without case.
        FilterCase { "(Che:Done <> 'Y')", { { "CHE:DONE", txt("Y") } }, false },
        FilterCase { "(Che:Done <> 'Y')", { { "CHE:DONE", txt(" ") } }, true },
        FilterCase { "(Che:Done <> 'Y')", { { "CHE:DONE", txt("y") } }, true },
        FilterCase { "(che:Done = 'Y')", { { "CHE:DONE", txt("Y") } }, true },
        FilterCase { "(Ord:Printed = ' ')", { { "ORD:PRINTED", txt("") } }, true },
        FilterCase { "'A  ' = 'A'", {}, true }, FilterCase { "' A' = 'A'", {}, false },
        FilterCase { "'B' > 'AZ'", {}, true },
        // A number on one side: both compare as numbers, a blank text as 0.
        FilterCase { "(MAI:Level <> ' ')", { { "MAI:LEVEL", num("0") } }, false },
        FilterCase { "(MAI:Level <> ' ')", { { "MAI:LEVEL", num("3") } }, true },
        FilterCase { "(Che:x2 > 0)", { { "CHE:X2", txt("          ") } }, false },
        FilterCase { "(Che:x2 > 0)", { { "CHE:X2", txt("  2") } }, true },
        FilterCase { "(Che:x2 > 0)", { { "CHE:X2", txt("-1") } }, false },
        FilterCase { "Che:x2 <> 0", { { "CHE:X2", txt("12A") } }, true },
        FilterCase { "(Mai:DraftDay > 0)", { { "MAI:DRAFTDAY", num("15") } }, true },
        FilterCase { "(Ord:Balance > 0)", { { "ORD:BALANCE", num("0.01") } }, true },
        FilterCase { "'10' > 9", {}, true }, FilterCase { "'10' > '9'", {}, false },
        FilterCase { "'abc' = 0", {}, true }, FilterCase { "0.1 + 0.2 = 0.3", {}, true },
        FilterCase { "1 / 0 = 0", {}, true },
        // Precedence and logic.
        FilterCase { "1 + 2 * 3 = 7", {}, true }, FilterCase { "10 - 4 - 3 = 3", {}, true },
        FilterCase { "-2 < -1", {}, true }, FilterCase { "NOT 1 = 2", {}, true },
        FilterCase { "~(1 = 1)", {}, false }, FilterCase { "1 = 1 OR 1 = 2 AND 0", {}, true },
        FilterCase { "(1 = 1 OR 1 = 2) and 0", {}, false }, FilterCase { "'  '", {}, false },
        FilterCase { "'x'", {}, true },
        // Texts and functions; positions count characters, not UTF-16 units.
        FilterCase { "'it''s' = 'it' & '''' & 's'", {}, true }, FilterCase { "1 & 2 = 12", {}, true },
        FilterCase { "CLIP('ab  ') & 'c' = 'abc'", {}, true }, FilterCase { "LEN('ab  ') = 4", {}, true },
        FilterCase { "SUB('abcdef', 2, 3) = 'bcd'", {}, true },
        FilterCase { "SUB('abcdef', -2, 5) = 'ef'", {}, true },
        FilterCase { "SUB('abc', 5, 2) = ''", {}, true },
        FilterCase { "SUB('Nguyễn', 5, 2) = 'ễn'", {}, true }, FilterCase { "LEN('𝄞a') = 2", {}, true },
        FilterCase { "SUB('𝄞ab', 2, 1) = 'a'", {}, true },
        FilterCase { "INSTRING('DEF', 'ABCDEFGHIJ', 1, 1) = 4", {}, true },
        FilterCase { "INSTRING('DEF', 'ABCDEFGHIJ', 3, 1) = 2", {}, true },
        FilterCase { "INSTRING('X', 'ABC') = 0", {}, true }, FilterCase { "upper('zoë') = 'ZOË'", {}, true },
        FilterCase { "TODAY() > 4", {}, true },
        // The check print filter, with a saved name that holds colons.
        FilterCase { printable,
            { { "CHE:FIRSTNAME", txt("anna ") }, { "Report:Save::CHE:FirstName", txt("ANNA") },
                { "CHE:DONE", txt(" ") } },
            true },
        FilterCase { printable,
            { { "CHE:FIRSTNAME", txt("anna") }, { "Report:Save::CHE:FirstName", txt("ANNA") },
                { "CHE:DONE", txt("Y") } },
            false },
        FilterCase { printable,
            { { "CHE:FIRSTNAME", txt("Anna") }, { "Report:Save::CHE:FirstName", txt("Anne") },
                { "CHE:DONE", txt(" ") } },
            false }));

TEST(ExpressionValue, ArithmeticGivesNumbersAndJoinGivesText)
{
    const Bindings none;
    const auto sum = Expression::compile(QStringLiteral("1.25 + 2 * 3"), none);
    ASSERT_TRUE(sum);
    EXPECT_EQ(std::get<Decimal>(sum->evaluate()), Decimal::fromText(u"7.25"));
    const auto joined = Expression::compile(QStringLiteral("'n' & 1.50"), none);
    ASSERT_TRUE(joined);
    EXPECT_EQ(std::get<QString>(joined->evaluate()), QStringLiteral("n1.5"));
}

struct ErrorCase {
    const char* label;
    QString text;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.label;
}

class CompileErrorTest : public testing::TestWithParam<ErrorCase> { };

TEST_P(CompileErrorTest, FailsWithAMessage)
{
    const Bindings names = bindAll({ { "CHE:DONE", txt("Y") } });
    QString error;
    EXPECT_FALSE(Expression::compile(GetParam().text, names, &error));
    EXPECT_FALSE(error.isEmpty());
}

QString repeated(const char* piece, int times)
{
    return QString::fromUtf8(piece).repeated(times);
}

INSTANTIATE_TEST_SUITE_P(Malformed, CompileErrorTest,
    testing::Values(ErrorCase { "empty", QString() }, ErrorCase { "blank", QStringLiteral("   ") },
        ErrorCase { "unclosed paren", QStringLiteral("(Che:Done <> 'Y'") },
        ErrorCase { "missing operand", QStringLiteral("Che:Done <>") },
        ErrorCase { "unterminated quote", QStringLiteral("Che:Done = 'Y") },
        ErrorCase { "unknown name", QStringLiteral("Che:Gone = 'Y'") },
        ErrorCase { "unknown function", QStringLiteral("LOWER(Che:Done) = 'y'") },
        ErrorCase { "too few arguments", QStringLiteral("UPPER() = 'Y'") },
        ErrorCase { "too many arguments", QStringLiteral("SUB('a', 1, 1, 1) = 'a'") },
        ErrorCase { "two values in a row", QStringLiteral("1 2") },
        ErrorCase { "number run into letters", QStringLiteral("12A = 12") },
        ErrorCase { "stray character", QStringLiteral("Che:Done # 'Y'") },
        ErrorCase { "stray closing paren", QStringLiteral("(1 = 1))") },
        ErrorCase { "keyword as a name", QStringLiteral("AND = 1") },
        ErrorCase { "nested too deeply", repeated("(", 33) + u'1' + repeated(")", 33) },
        ErrorCase { "prefixes too deep", repeated("- ", 40) + u'1' },
        ErrorCase { "hostile nesting", repeated("(", 4000) },
        ErrorCase { "too long", QStringLiteral("1 = 1").leftJustified(Expression::maxLength + 1) }),
    [](const testing::TestParamInfo<ErrorCase>& info) {
        QString name = QString::fromUtf8(info.param.label);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST(ExpressionBounds, NestingUpToTheBoundAndLongChainsEvaluate)
{
    const Bindings none;
    const auto nested = Expression::compile(repeated("(", 31) + u'1' + repeated(")", 31), none);
    ASSERT_TRUE(nested);
    EXPECT_TRUE(nested->test());
    // A chain is flat, so a long one neither nests too deeply nor recurses per term.
    const QString terms = QStringLiteral("1") + repeated("+1", 1999) + QStringLiteral(" = 2000");
    const auto chain = Expression::compile(terms, none);
    ASSERT_TRUE(chain);
    EXPECT_TRUE(chain->test());
}

TEST(ExpressionBindings, NamesAreReadAtEachEvaluationAndFollowRebinding)
{
    Bindings names;
    QString done = QStringLiteral("Y");
    names.bind(QStringLiteral("CHE:DONE"), [&done] { return Value(done); });
    const auto e = Expression::compile(QStringLiteral("Che:Done <> 'Y'"), names);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->test());
    done = QStringLiteral("N");
    EXPECT_TRUE(e->test());

    names.bind(QStringLiteral("che:done"), [] { return Value(QStringLiteral("Y")); });
    EXPECT_FALSE(e->test());

    // Once unbound the name reads blank and a new compile no longer finds it.
    names.unbindPrefix(QStringLiteral("Che:"));
    EXPECT_TRUE(e->test());
    EXPECT_FALSE(names.contains(u"CHE:DONE"));
    EXPECT_FALSE(Expression::compile(QStringLiteral("Che:Done <> 'Y'"), names));
}

TEST(ExpressionBindings, EachRuntimeThreadHasItsOwnTable)
{
    rt::threadBindings().bind(QStringLiteral("MAI:LASTNAME"), [] { return Value(QStringLiteral("Main")); });
    rt::RuntimeThread other(7);
    rt::setCurrentThread(&other);
    EXPECT_FALSE(rt::threadBindings().contains(u"MAI:LASTNAME"));
    rt::setCurrentThread(nullptr);
    EXPECT_TRUE(rt::threadBindings().contains(u"mai:lastname"));
    rt::threadBindings().unbind(QStringLiteral("MAI:LASTNAME"));
}

} // namespace
