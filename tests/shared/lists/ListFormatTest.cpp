// The list format texts of the contact list and the zip-code and area-code lists, and the
// texts that are no format.
#include "shared/lists/ListFormat.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using rt::Align;
using shared::ListFormatColumn;
using shared::parseListFormat;

struct Expected {
    QString header;
    int width;
    Align align;
    int indent;
    Align headerAlign;
    int headerIndent;
    QString picture;
};

void expectColumns(const std::vector<ListFormatColumn>& got, const std::vector<Expected>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const rt::ListColumn& c = got[i].column;
        EXPECT_EQ(c.header, want[i].header);
        EXPECT_EQ(c.width, want[i].width);
        EXPECT_EQ(c.align, want[i].align);
        EXPECT_EQ(c.indent, want[i].indent);
        EXPECT_EQ(c.headerAlign, want[i].headerAlign);
        EXPECT_EQ(c.headerIndent, want[i].headerIndent);
        EXPECT_EQ(got[i].picture, want[i].picture);
        EXPECT_TRUE(c.rightBorder);
        EXPECT_TRUE(c.resizable);
        EXPECT_FALSE(c.underline);
    }
}

TEST(SharedListFormat, ContactListColumns)
{
    const auto columns = parseListFormat(
        u"10L|M@s10@60L|M~First Name~@s15@60L|M~Last Name~@s15@77L|M~Company Name~@s30@60L|M~City~@s15@"
        u"19L|M~State~@s2@21R(1)|M~Zip~@s12@60R(1)|M~Home Phone~@P(###)-###-####P@"
        u"60R(1)|M~Work Phone~@P(###)-###-####P@");
    const Align L = Align::Left, R = Align::Right, D = Align::Default;
    expectColumns(columns,
        { { "", 10, L, 0, D, 0, "@s10" }, { "First Name", 60, L, 0, D, 0, "@s15" },
            { "Last Name", 60, L, 0, D, 0, "@s15" }, { "Company Name", 77, L, 0, D, 0, "@s30" },
            { "City", 60, L, 0, D, 0, "@s15" }, { "State", 19, L, 0, D, 0, "@s2" },
            { "Zip", 21, R, 1, D, 0, "@s12" }, { "Home Phone", 60, R, 1, D, 0, "@P(###)-###-####P" },
            { "Work Phone", 60, R, 1, D, 0, "@P(###)-###-####P" } });
}

TEST(SharedListFormat, HeadersWithTheirOwnAlignment)
{
    const Align L = Align::Left, R = Align::Right, C = Align::Centre, D = Align::Default;
    expectColumns(parseListFormat(u"80L(2)|M~City~@s20@24L(2)|M~State~@s2@26R(1)|M~Zip~L(2)@s5@"),
        { { "City", 80, L, 2, D, 0, "@s20" }, { "State", 24, L, 2, D, 0, "@s2" },
            { "Zip", 26, R, 1, L, 2, "@s5" } });
    expectColumns(parseListFormat(u"40R(2)|M~Area Code~C(0)@n3@24L(2)|M~State~L(2)@S2@80L(2)|M~City~L(2)@s30@"
                                  u"44L(2)|M~Time Zone~L(2)@s10@"),
        { { "Area Code", 40, R, 2, C, 0, "@n3" }, { "State", 24, L, 2, L, 2, "@S2" },
            { "City", 80, L, 2, L, 2, "@s30" }, { "Time Zone", 44, L, 2, L, 2, "@s10" } });
}

TEST(SharedListFormat, AQuestionMarkBelongsToTheColumnBefore)
{
    const auto columns = parseListFormat(u"35L|M~Appointment Date~@d1@?22L_~Time~@P##:##P@");
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_TRUE(columns[0].query);
    EXPECT_FALSE(columns[1].query);
    EXPECT_TRUE(columns[1].column.underline);
    EXPECT_FALSE(columns[1].column.rightBorder);
    EXPECT_EQ(columns[1].picture, QStringLiteral("@P##:##P"));
}

// A column may leave its picture out (the list shows the field as stored), and "/" ends a row.
TEST(SharedListFormat, AColumnWithoutPictureAndTheRowEnd)
{
    const auto columns = parseListFormat(u"8L|M~State~@s2@24R(1)|M~Zip~60R(1)|M~Home Phone~@P(###)-###-####P@"
                                         u"8L~Level~@n2@/");
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[1].column.header, QStringLiteral("Zip"));
    EXPECT_TRUE(columns[1].picture.isEmpty());
    EXPECT_EQ(columns[2].column.header, QStringLiteral("Home Phone"));
    EXPECT_EQ(columns[3].picture, QStringLiteral("@n2"));
}

TEST(SharedListFormat, TextsThatAreNoFormatAreRefused)
{
    for (const char16_t* bad :
        { u"", u"L@s10@", u"10X@s10@", u"10L~Name@s10@", u"10L~Name~@s10", u"10L(2@s1@" })
        EXPECT_THROW(parseListFormat(bad), std::invalid_argument) << QString::fromUtf16(bad).toStdString();
}

} // namespace
