// The user's companies through their windows: the list in stored order, the sales-tax entry
// and deleting among blank names.
#include "OrdersFixture.h"

#include "orders/SalesTaxRate.h"
#include "runtime/ui/MessageBox.h"

namespace {

using namespace testing_orders;

// Rows is the list inside the company list window and RateEntry the rate field of the company
// form, so each number is good for its own window only.
enum : int { Rows = 1, RateEntry = 11 };

// Holds the values as text, so equality is exact on the text: a rate of "0.0650" would not equal
// "0.065".
struct Company {
    QString name, phone, rate;
    friend bool operator==(const Company&, const Company&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Company's namespace;
// without it a failed comparison would print raw bytes.
void PrintTo(const Company& c, std::ostream* os)
{
    *os << '{' << c.name.toStdString() << ", " << c.phone.toStdString() << ", " << c.rate.toStdString()
        << '}';
}

class OrdersCompanies : public OrdersFixture {
protected:
    // The ASSERT macros need a void function and leave only this helper: when one fails, the
    // calling test still goes on.
    void addCompanies(const std::vector<QString>& names)
    {
        ASSERT_TRUE(data::COMPANY.open());
        for (const QString& n : names) {
            // Empties the buffer for each record, so nothing of the previous company carries into
            // the next one.
            data::COMPANY.clear();
            data::COM_COMPANYNAME.set(n);
            ASSERT_TRUE(data::COMPANY.add());
        }
        ASSERT_TRUE(data::COMPANY.close());
    }
    // Returns a value, so the open is checked with EXPECT_TRUE; ASSERT_TRUE does not compile in a
    // function that returns one.
    static std::vector<Company> stored()
    {
        std::vector<Company> companies;
        EXPECT_TRUE(data::COMPANY.open());
        // With no key named, the walk follows stored order, so back() is the company added last.
        data::COMPANY.setOrder();
        while (data::COMPANY.next())
            companies.push_back({ data::COM_COMPANYNAME.clippedText(), data::COM_PHONE.decimal().toText(),
                data::COM_SALESTAX.decimal().toText() });
        data::COMPANY.close();
        return companies;
    }
};

TEST_F(OrdersCompanies, ANewCompanyTypedIntoTheFormComesLastInTheList)
{
    addCompanies({ "Zeta Sales", "Alpha Sales" });
    std::vector<QString> rows;
    run(orders::COMPANYNAME, shared::NoRequest, [&](ScriptedUser& user) {
        auto list = user.window(kCompanyList);
        EXPECT_EQ(list.title(), QStringLiteral("Add Your Company Name"));
        click(user, list, QStringLiteral("Add"));
        auto form = user.window(kCompanyForm);
        EXPECT_EQ(form.contents(RateEntry), QStringLiteral(".00000"));
        typeKeys(user, form, form.control("COMPANY NAME:"), QStringLiteral("Mid Sales"));
        typeKeys(user, form, form.control("PHONE:"), QStringLiteral("5125551234"));
        typeKeys(user, form, RateEntry, QStringLiteral("08255"));
        click(user, form, QStringLiteral("OK"));
        // Rows count from 1. The control's contents are those of the picked row, hence the pick
        // before each read.
        for (int row = 1; row <= list.window().rowCount(Rows); ++row) {
            list.pickRow(Rows, row);
            rows.push_back(list.contents(Rows).trimmed());
        }
        list.press("Close");
    });
    EXPECT_EQ(rows, (std::vector<QString> { "Zeta Sales", "Alpha Sales", "Mid Sales" }));
    // The typed 08255 means 0.08255, which four decimal places round up to 0.0826.
    EXPECT_EQ(stored().back(), (Company { "Mid Sales", "5125551234", "0.0826" }));
}

TEST_F(OrdersCompanies, ARateThatRoundsToOneIsRefusedAndTheFieldKeepsItsRate)
{
    QString told;
    run(
        orders::UPDATECOMPANY, shared::InsertRecord,
        [&](ScriptedUser& user) {
            auto form = user.window(kCompanyForm);
            // Gives the field an accepted rate first, so there is something to fall back to when
            // the next one is refused.
            form.type(RateEntry, QStringLiteral("06500"));
            // Rounds to 1.0000 at four places. readRate itself yields 1 for such digits, so the
            // refusal seen here is the form's.
            form.type(RateEntry, QStringLiteral(".99999"));
            auto box = user.message();
            told = box.text();
            box.answer(rt::ButtonOk);
            EXPECT_EQ(form.contents(RateEntry), QStringLiteral(".06500"));
            form.press("OK");
        },
        [] { data::COMPANY.clear(); });
    EXPECT_FALSE(told.isEmpty());
    // Name and phone were never typed and are stored as blank and zero; the rate is the one
    // accepted before the refusal.
    EXPECT_EQ(stored(), (std::vector<Company> { { "", "0", "0.065" } }));
}

TEST_F(OrdersCompanies, DeletingACompanyWithABlankNameDeletesThatCompanyOnly)
{
    // Two companies share the blank name, so a delete that went by name could take the first
    // instead of the third.
    addCompanies({ "", "Named", "" });
    run(orders::COMPANYNAME, shared::NoRequest, [](ScriptedUser& user) {
        auto list = user.window(kCompanyList);
        list.pickRow(Rows, 3);
        list.press("&Delete");
        user.message().answer(rt::ButtonOk);
        EXPECT_EQ(list.window().rowCount(Rows), 2);
        list.press("Close");
    });
    // Stops the test on a wrong count, because the next lines index into the result.
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored()[0].name, QString());
    EXPECT_EQ(stored()[1].name, QStringLiteral("Named"));
}

TEST(OrdersSalesTaxRate, TypedDigitsAreHundredThousandthsRoundedToFourPlaces)
{
    struct Case {
        const char* typed;
        const char* stored; // "" when refused
    };
    // Digits count from the decimal point, with or without it typed: "065" is 0.065, not 0.00065.
    // 99994 rounds down to 0.9999 and 99999 up to 1. A minus sign, a digit before the point and a
    // sixth digit are each refused.
    const Case cases[] = { { ".06500", "0.065" }, { "08255", "0.0826" }, { "065", "0.065" },
        { "99994", "0.9999" }, { "99999", "1" }, { "-0650", "" }, { "1.065", "" }, { "123456", "" } };
    for (const Case& c : cases) {
        const auto read = orders::readRate(QString::fromLatin1(c.typed));
        EXPECT_EQ(read ? read->toText() : QString(), QString::fromLatin1(c.stored)) << c.typed;
    }
    // 650 at scale 4 is 0.0650; the text shows five places and no zero before the point.
    EXPECT_EQ(orders::rateText(rt::Decimal::fromScaled(650, 4)), QStringLiteral(".06500"));
}

} // namespace
