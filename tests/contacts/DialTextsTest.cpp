// What the phone-number window gives the dialler: each number laid out as it is dialled, the
// kinds as labels and the long-distance prefix.
#include "contacts/DialTexts.h"

#include "data/Catalogue.h"
#include "shared/TempDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts for the dialler in two ways: a table of numbers goes through contacts::dialText
// one at a time, and a contact filled into the MAIL buffer goes through
// contacts::dialTextsOfContact. The table fixes the padding and grouping that the second part then
// meets in a whole contact. That part reads its input from the buffer, so it clears the buffer
// before setting fields.
struct DialCase {
    const char* name;
    std::int64_t number;
    bool areaCode;
    const char* dialled;
};

void PrintTo(const DialCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContactsDialText : public ::testing::TestWithParam<DialCase> { };

TEST_P(ContactsDialText, IsLaidOutBySize)
{
    const DialCase& c = GetParam();
    EXPECT_EQ(contacts::dialText(c.number, c.areaCode), QString::fromLatin1(c.dialled));
}

// Digits fill the places from the right and blanks pad the rest: 12345678 splits into 1 and
// 2345678 and gives "(  1) 234-5678", while 12345 gives "  1-2345". The lambda turns the case name
// into part of the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Numbers, ContactsDialText,
    ::testing::Values(DialCase { "TenDigitsWithAreaCode", 2125551234, true, "(212) 555-1234" },
        DialCase { "TenDigitsWithoutAreaCodeKeepTheLastSeven", 2125551234, false, "555-1234" },
        DialCase { "SevenDigits", 5551234, true, "555-1234" },
        DialCase { "FiveDigits", 12345, false, "  1-2345" }, DialCase { "Extension", 42, false, "  42" },
        DialCase { "ZeroIsNoNumber", 0, true, "    " },
        DialCase { "EightDigitsHaveAnAreaCode", 12345678, true, "(  1) 234-5678" },
        DialCase { "MoreThanTenDigitsArePlain", 44207946000, false, "44207946000" }),
    [](const auto& info) { return std::string(info.param.name); });

class ContactsDialTexts : public testing_shared::TempDataFolder { };

// The example of the phone window: slots 1, 2 and 4, their kinds, "1-" when long distance.
TEST_F(ContactsDialTexts, TakeSlotsOneTwoAndFourWithTheirKindsAndTheLongDistancePrefix)
{
    data::MAIL.clear();
    data::MAI_PHONE1.set(u"Home Phone");
    data::MAI_PHONE2.set(u"Fax");
    data::MAI_PHONE4.set(u"Cell Phone");
    data::MAI_HOMEPHONE.set(std::int64_t(2125551234));
    data::MAI_FAX.set(std::int64_t(9999999)); // slot 3 is never dialled
    data::MAI_CELLPHONE.set(std::int64_t(3125550000));
    data::MAI_CHECK3.set(u"1");
    const contacts::DialTexts t = contacts::dialTextsOfContact();
    EXPECT_EQ(t.number1, QStringLiteral("555-1234"));
    EXPECT_TRUE(t.number2.trimmed().isEmpty()) << "no number";
    EXPECT_EQ(t.number3, QStringLiteral("555-0000"));
    EXPECT_EQ(t.label1.trimmed(), QStringLiteral("Home Phone"));
    EXPECT_EQ(t.label2.trimmed(), QStringLiteral("Fax"));
    EXPECT_EQ(t.label3.trimmed(), QStringLiteral("Cell Phone"));
    EXPECT_EQ(t.prefix, QStringLiteral("1-"));

    // Kinds and numbers stay in the buffer; only the tick moves from CHECK3 to CHECK4, which
    // brings the area code back and empties the prefix.
    data::MAI_CHECK3.clear();
    data::MAI_CHECK4.set(u"1");
    const contacts::DialTexts local = contacts::dialTextsOfContact();
    EXPECT_EQ(local.number1, QStringLiteral("(212) 555-1234"));
    EXPECT_EQ(local.prefix, QString());
}

} // namespace
