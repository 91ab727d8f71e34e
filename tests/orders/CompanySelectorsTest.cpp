// The company selectors through the scripted user: what a choice hands its follow-up and
// leaves in the globals, what it refuses, what tabbing and closing leave alone, and two
// invoice lists open for two companies at once.
#include "InvoiceListFixture.h"

#include "contacts/Contacts.h"
#include "orders/CompanyChoice.h"
#include "orders/CompanySelectors.h"
#include "runtime/ui/Scheduler.h"
#include "shared/company/ChosenCompany.h"

namespace {

using namespace testing_orders;
using orders::CompanySelectorMember;

const QString kSelectCompany = QStringLiteral("SELECTCOMPANY$QUICKWINDOW");
const QString kShippingSelector = QStringLiteral("COMPANYFORM$QUICKWINDOW");
const QString kEnvelopeSelector = QStringLiteral("SELECTCOMPANYENVELOPE$QUICKWINDOW");
const QString kSelect = QStringLiteral("&Press Here After Selection");
// The company list is control 1 in each of the three selectors.
constexpr int kRows = 1;

// What a follow-up found when it started on its own thread.
struct Start {
    // The company as shared::chosenCompany() gave it to the follow-up. The defaults of the two
    // fields below show only if nothing was filled in.
    shared::ChosenCompany company;
    std::int32_t request = -1;
    bool ownThread = false;
};

// Each test runs a selector, lets the script choose or close, and then looks in two places: in
// starts for what the follow-up was given, and in the globals for what was left behind.
class OrdersCompanySelectors : public InvoiceListFixture {
protected:
    // Runs a member with request 4 and a follow-up that notes what it was handed.
    std::int32_t runSelector(CompanySelectorMember member, const ScriptedUser::Script& script)
    {
        std::int32_t answer = -1;
        ScriptedUser::run(
            [&] {
                // Taken on the selector's own fiber, to be compared with the fiber on which the
                // follow-up finds itself.
                const int selectorFiber = rt::Scheduler::instance().currentFiber();
                data::globals().SharedRequest = shared::SelectRecord;
                // The fiber number is captured by value because the follow-up runs on a fiber of
                // its own and may do so after this block has ended. starts belongs to the fixture
                // and is still there.
                orders::runCompanySelector(member, [this, selectorFiber] {
                    starts.push_back({ shared::chosenCompany(), data::globals().SharedRequest,
                        rt::Scheduler::instance().currentFiber() != selectorFiber });
                });
                // Copied as soon as the selector returns, before other code can set the global
                // again.
                answer = data::globals().SharedResponse;
            },
            script);
        return answer;
    }

    std::vector<Start> starts;
};

TEST_F(OrdersCompanySelectors, AnEmptyFileStillSelectsABlankCompany)
{
    const std::int32_t answer = runSelector(CompanySelectorMember::Envelopes, [](ScriptedUser& user) {
        auto w = user.window(kEnvelopeSelector);
        EXPECT_EQ(w.title(), QStringLiteral("Select Company Name For Return Address"));
        EXPECT_FALSE(w.isEnabled(w.control("&Delete")));
        // A ~ marks an entry that is greyed out. With no row, both entries are, yet the button
        // itself still takes a click and selects the blank company.
        EXPECT_EQ(popup(user, w, kRows), QStringLiteral("~&Delete|-|~") + kSelect);
        QTest::mouseClick(w.window().widget(w.control(kSelect)), Qt::LeftButton);
        user.settle();
    });
    EXPECT_EQ(answer, shared::Completed);
    ASSERT_EQ(starts.size(), 1u);
    const Start& s = starts[0];
    EXPECT_TRUE(s.ownThread);
    // The follow-up does not inherit the request to select that its selector was started with.
    EXPECT_EQ(s.request, shared::NoRequest);
    EXPECT_EQ(s.company.name, QString(30, u' '));
    EXPECT_TRUE(s.company.salesTax.isZero());
    // The phone is text of a fixed 20 characters, so a missing number is "0" and 19 blanks.
    EXPECT_EQ(s.company.phone, QStringLiteral("0") + QString(19, u' '));
    EXPECT_EQ(s.company.fax, s.company.phone);
    EXPECT_EQ(data::globals().SelectedCompanyPhone, s.company.phone);
}

TEST_F(OrdersCompanySelectors, TheChosenCompanyIsReadAgainAndHandedOverWhole)
{
    // Zeta comes first in the file and so in the list, which makes Alpha row 2 here and the second
    // record below.
    addCompanies({ { "Zeta Sales", "0.0650" }, { "Alpha Sales", "0.0825", 5125551234 } });
    const std::int32_t answer = runSelector(CompanySelectorMember::ShippingLabel, [](ScriptedUser& user) {
        auto w = user.window(kShippingSelector);
        EXPECT_EQ(column(w, kRows, 0), (QStringList { "Zeta Sales", "Alpha Sales" })) << "stored order";
        EXPECT_EQ(w.window().row(kRows, 2).value(5).trimmed(), QStringLiteral("0.0825"));
        w.pickRow(kRows, 2);
        // Another station renames the company after the page was filled.
        ASSERT_TRUE(data::COMPANY.open());
        data::COMPANY.setOrder();
        // Two steps in the order of the file reach Alpha Sales, the record behind row 2.
        data::COMPANY.next();
        data::COMPANY.next();
        data::COM_COMPANYNAME.set(u"Alpha Sales Ltd");
        ASSERT_TRUE(data::COMPANY.rewrite());
        data::COMPANY.close();
        // The list still shows the old name. The new one can reach the follow-up only if the
        // choice reads the record again.
        w.openRow(kRows, 2);
    });
    EXPECT_EQ(answer, shared::Completed);
    ASSERT_EQ(starts.size(), 1u);
    const shared::ChosenCompany& c = starts[0].company;
    EXPECT_EQ(c.name, QStringLiteral("Alpha Sales Ltd").leftJustified(30));
    EXPECT_EQ(c.salesTax.toText(), QStringLiteral("0.0825"));
    // Ten digits and ten blanks make up the 20 characters.
    EXPECT_EQ(c.phone, QStringLiteral("5125551234") + QString(10, u' '));
    EXPECT_EQ(data::globals().SelectedCompanyName, c.name);
    EXPECT_EQ(data::globals().SelectedCompanySalesTax.toText(), QStringLiteral("0.0825"));
}

TEST_F(OrdersCompanySelectors, ARateOfOneOrMoreIsRefusedAndNothingStarts)
{
    // Rates are fractions, 0.0825 for 8.25 percent, so 1.5 would be a tax of 150 percent.
    addCompanies({ { "Odd Sales", "1.5" } });
    QString caption;
    const std::int32_t answer = runSelector(CompanySelectorMember::Invoices, [&](ScriptedUser& user) {
        auto w = user.window(kSelectCompany);
        w.press(kSelect);
        auto box = user.message();
        caption = box.caption();
        box.answer(rt::ButtonOk);
        // The refusal leaves the selector open for another choice. The script has to close it, and
        // that is why the answer is Cancelled.
        EXPECT_TRUE(user.isOpen(kSelectCompany));
        w.press("Close");
    });
    EXPECT_EQ(caption, QStringLiteral("Sales Tax"));
    EXPECT_EQ(answer, shared::Cancelled);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(data::globals().SelectedCompanyName, QString(30, u' '));
}

TEST_F(OrdersCompanySelectors, TabbingOntoTheSelectButtonThenClosingChangesNothing)
{
    addCompanies({ { "Alpha Sales", "0.0825" } });
    for (CompanySelectorMember m :
        { CompanySelectorMember::Invoices, CompanySelectorMember::ShippingLabel }) {
        const QString name = m == CompanySelectorMember::Invoices ? kSelectCompany : kShippingSelector;
        const std::int32_t answer = runSelector(m, [&](ScriptedUser& user) {
            auto w = user.window(name);
            const QWidget* select = w.window().widget(w.control(kSelect));
            // Tabs until the button has the focus, and gives up after eight so that a button never
            // reached fails the check below instead of looping for ever.
            for (int i = 0; i < 8 && w.focusWidget() != select; ++i)
                w.pressKey(Qt::Key_Tab);
            EXPECT_EQ(w.focusWidget(), select) << name.toStdString();
            w.press("Close");
        });
        EXPECT_EQ(answer, shared::Cancelled);
    }
    // Reaching the button by Tab must not count as pressing it: no follow-up ran, and the chosen
    // name is still 30 blanks.
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(data::globals().SelectedCompanyName, QString(30, u' '));
}

TEST_F(OrdersCompanySelectors, WithoutASelectRequestTheSelectorOnlyMaintains)
{
    addCompanies({ { "Alpha Sales", "0.0825" } });
    run(orders::SELECTCOMPANYENVELOPE, shared::NoRequest, [](ScriptedUser& user) {
        auto w = user.window(kEnvelopeSelector);
        EXPECT_FALSE(w.isEnabled(w.control(kSelect)));
        EXPECT_EQ(popup(user, w, kRows), QStringLiteral("&Delete|-|~") + kSelect);
        w.openRow(kRows, 1); // does nothing
        EXPECT_TRUE(user.isOpen(kEnvelopeSelector));
        // Add still works without a request to select and opens the company list.
        w.press("Add");
        user.window(kCompanyList).press("Close");
    });
    EXPECT_EQ(data::globals().SelectedCompanyName, QString(30, u' '));
}

// Two invoice lists, for A and then B: each keeps its own company for its orders and invoices.
TEST_F(OrdersCompanySelectors, TwoInvoiceListsKeepTheCompaniesTheyWereOpenedFor)
{
    addCompanies({ { "Alpha Sales", "0.0825" }, { "Beta Sales", "0.0650" } });
    addOrders({ { "Abe" }, { "Bea" } });
    ScriptedUser::run(
        [] {
            // The request is set before each call, because each selector reads it from the global
            // when it starts. The first list stays open on its own thread while the second company
            // is chosen.
            for (int i = 0; i < 2; ++i) {
                data::globals().SharedRequest = shared::SelectRecord;
                orders::SELECTCOMPANY();
            }
            // The program goes on (as the main menu would) while the lists are open.
            orders::COMPANYNAME();
        },
        [&](ScriptedUser& user) {
            user.window(kSelectCompany).pickRow(kRows, 1).press(kSelect);
            auto listA = user.window(kInvoiceList);
            user.window(kSelectCompany).pickRow(kRows, 2).press(kSelect);
            auto listB = user.window(kInvoiceList);
            // The global holds just the latest choice. From here on, list A is right only if it
            // kept Alpha Sales for itself.
            EXPECT_EQ(data::globals().SelectedCompanyName.trimmed(), QStringLiteral("Beta Sales"));

            // A new order in A is in the file at once: B shows it once it is refreshed.
            listA.activate().press("Add");
            auto form = user.window(kOrderForm);
            listB.activate();
            // The two orders added above and the new one that is still being entered in A.
            EXPECT_EQ(listB.window().rowCount(OrderRows), 3);
            form.activate().press("Cancel");
            // The cancelled form may or may not ask about its changes, so the question is answered
            // only if it is there.
            user.settle();
            if (user.isOpen(QLatin1String(rt::kMessageBoxName)))
                user.message().answer(rt::ButtonNo);

            listA.activate().pickRow(OrderRows, 1).press("&Open");
            auto change = user.window(kOrderForm);
            // Typing a payment makes the order a changed one, so that OK stores it with the tax of
            // the list it was opened from.
            typeKeys(user, change, change.control("Paid:"), QStringLiteral("5"));
            change.press("OK");
            // Printed from A although Beta was chosen last, so the page must still carry Alpha's
            // name.
            listA.press("&Tag").press("Print Tagged Invoice");
            printWithoutPreview(user);

            // Row 2 is changed through B, so each of the two orders gets its tax from a different
            // list.
            listB.activate().pickRow(OrderRows, 2).press("&Open");
            change = user.window(kOrderForm);
            typeKeys(user, change, change.control("Paid:"), QStringLiteral("5"));
            change.press("OK");
            listA.activate().press("Close");
            listB.activate().press("Close");
            user.window(kCompanyList).press("Close");
        });
    // The order holds the rate as a percentage: 0.0825 becomes 8.25 and 0.0650 becomes 6.5.
    EXPECT_EQ(storedTax(1), QStringLiteral("8.25"));
    EXPECT_EQ(storedTax(2), QStringLiteral("6.5"));
    EXPECT_EQ(storedTax(3), QStringLiteral("none")) << "the cancelled order's placeholder is gone";
    const auto pages = pageTexts();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Alpha Sales")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Beta Sales")));
}

TEST(OrdersCompanyChoice, PhonesAreTheirPlainDigitsLeftAligned)
{
    struct Case {
        std::int64_t number;
        const char* shown;
    };
    // Every result is 20 characters long: 10 digits and 10 blanks, a single 0 and 19 blanks, 11
    // digits and 9 blanks. No brackets or dashes are put in.
    const Case cases[] = { { 5125551234, "5125551234          " }, { 0, "0                   " },
        { 15125551234, "15125551234         " } };
    for (const Case& c : cases)
        EXPECT_EQ(orders::phoneText(rt::Decimal::fromInt(c.number)), QString::fromLatin1(c.shown))
            << c.number;
}

// The contact list's invoice and envelope buttons open their selectors once installed.
TEST_F(OrdersCompanySelectors, TheContactListsButtonsOpenTheirSelectors)
{
    orders::installCompanySelectors();
    run(contacts::BROWSEMAIL, shared::NoRequest, [](ScriptedUser& user) {
        auto contacts = user.window(QStringLiteral("BROWSEMAIL$QUICKWINDOW"));
        const struct {
            const char* tip;
            const QString& selector;
        } buttons[] = { { "Create An Invoice", kSelectCompany },
            { "Print Envelope - Tagged Records Only", kEnvelopeSelector } };
        for (const auto& b : buttons) {
            int button = 0;
            // The buttons are found by their tips, as their numbers are not known here. The search
            // stops at the first match below 40, and 0 means that none was found.
            for (int c = 1; c < 40 && !button; ++c)
                if (contacts.window().exists(c) && contacts.window().tip(c) == QLatin1String(b.tip))
                    button = c;
            ASSERT_NE(button, 0) << b.tip;
            contacts.press(button);
            auto selector = user.window(b.selector);
            EXPECT_TRUE(selector.isEnabled(selector.control(kSelect))) << "called to select";
            selector.press("Close");
        }
        contacts.press("Close");
    });
    // The installed selectors live outside the fixture and would last beyond this test, so empty
    // ones are put in their place.
    contacts::setCompanySelectors({}, {});
}

} // namespace
