// Cutting records into fields and writing values back: the shapes spreadsheets write, bad
// quoting that must lose nothing, and the header names.
#include "transfer/DelimitedLine.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using transfer::CutField;
using transfer::FieldCutter;
using transfer::FieldShape;

struct CutCase {
    const char* name;
    const char16_t* record;
    QStringList fields; // "q:" quoted, "u:" unquoted, "!" bad quoting
};

QStringList cut(const QString& record)
{
    QStringList out;
    FieldCutter cutter(record);
    for (CutField f = cutter.next(); f.shape != FieldShape::None; f = cutter.next())
        out << (f.shape == FieldShape::Quoted ? QStringLiteral("q:") : QStringLiteral("u:")) + f.text
                + (f.badQuoting ? QStringLiteral("!") : QString());
    return out;
}

class TransferFieldCutter : public ::testing::TestWithParam<CutCase> { };

TEST_P(TransferFieldCutter, CutsTheFieldsOfARecord)
{
    EXPECT_EQ(cut(QString::fromUtf16(GetParam().record)), GetParam().fields);
}

const CutCase cutCases[] = {
    { "QuotedNumberEmptyQuoted", uR"("Smith, Jr.",12.5,,"x")", { "q:Smith, Jr.", "u:12.5", "u:", "q:x" } },
    { "ATrailingCommaEndsTheRecord", u"a,b,", { "u:a", "u:b" } },
    { "BlanksHoldNoField", u"     ", {} },
    { "ADoubledQuoteIsOneQuote", uR"("O""Neil",1)", { "q:O\"Neil", "u:1" } },
    { "TextAfterTheClosingQuoteStaysInItsField", uR"("ab"c,d)", { "q:abc!", "u:d" } },
    { "AQuoteNeverClosedRunsToTheEnd", uR"(1,"open, still open   )", { "u:1", "q:open, still open!" } },
    { "AQuoteInsideUnquotedTextIsText", uR"(5" disk,b)", { "u:5\" disk", "u:b" } },
    { "LineEndsInsideQuotesStay", u"\"two\r\nlines\",x", { "q:two\r\nlines", "u:x" } },
    { "AnEmptyQuotedField", uR"("",z)", { "q:", "u:z" } },
    { "LeadingBlanksOfAFieldStay", u"a, b", { "u:a", "u: b" } },
};
INSTANTIATE_TEST_SUITE_P(Records, TransferFieldCutter, ::testing::ValuesIn(cutCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransferFieldCutterLimits, AFieldIsCutTo4000Characters)
{
    const QString record = QString(5000, u'x') + QStringLiteral(",y");
    const QStringList fields = cut(record);
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].size(), 2 + transfer::MaxFieldCharacters);
    EXPECT_EQ(fields[1], QStringLiteral("u:y"));
}

TEST(TransferQuoteOpen, TellsWhetherARecordGoesOnPastItsLineEnd)
{
    EXPECT_TRUE(transfer::quoteOpenAtEnd(u"a,\"two"));
    EXPECT_FALSE(transfer::quoteOpenAtEnd(u"a,\"two\""));
    EXPECT_TRUE(transfer::quoteOpenAtEnd(u"\"a \"\" b"));
    EXPECT_FALSE(transfer::quoteOpenAtEnd(u"5\" disk,b"));
}

TEST(TransferWriting, QuotesAreDoubledAndSubscriptsBecomeUnderscores)
{
    EXPECT_EQ(transfer::quoted(u"O\"Neil, Jr."), QStringLiteral("\"O\"\"Neil, Jr.\""));
    EXPECT_EQ(transfer::headerName(u"X[1,2]"), QStringLiteral("X_1_2 "));
    EXPECT_EQ(transfer::headerName(u"MAI:FirstName"), QStringLiteral("MAI:FirstName"));
    // Written and cut again, a value comes back as it was.
    const QString value = QStringLiteral("say \"hi\",\nthen \"\"go\"\"");
    EXPECT_EQ(cut(transfer::quoted(value)), QStringList { QStringLiteral("q:") + value });
}

} // namespace
