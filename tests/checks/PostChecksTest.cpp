// The posting list and the draft contact list through the scripted user: which checks and
// contacts they list, the posting total, its tags cleared at each visit, and selecting.
#include "PayeeFixture.h"

#include "runtime/ui/Window.h"
#include "shared/tags/Tagging.h"

namespace {

using namespace testing_checks;

const QString kPostList = QStringLiteral("POSTCHECKS$QUICKWINDOW");
const QString kCheckForm = QStringLiteral("UPDATECHECKS$FORMWINDOW");
const QString kDraftList = QStringLiteral("POSTMONTHLYDRAFTS$QUICKWINDOW");
enum { Rows = 1, Sheet = 2, TotalEntry = 15 };

QStringList column(WindowDriver& w, int c)
{
    QStringList cells;
    for (int r = 1; r <= w.window().rowCount(Rows); ++r)
        cells << w.window().row(Rows, r).value(c).trimmed();
    return cells;
}

class ChecksPostList : public PayeeFixture {
protected:
    void SetUp() override
    {
        PayeeFixture::SetUp();
        ASSERT_TRUE(data::CHECKS.create() && data::CHECKS.open());
        struct Check {
            const char* first;
            const char* city;
            std::int64_t cents;
            const char* done;
        };
        const Check checks[] = { { "Ann", "Austin", 1000, "" }, { "Bob", "Boston", 2000, "Y" },
            { "Cy", "Albany", 550, "" } };
        int id = 0;
        for (const Check& c : checks) {
            data::CHECKS.clear();
            data::CHE_CHECKID.set(++id);
            data::CHE_FIRSTNAME.set(QString::fromLatin1(c.first));
            data::CHE_CITY.set(QString::fromLatin1(c.city));
            data::CHE_AMOUNT.set(rt::Decimal::fromScaled(c.cents, 2));
            data::CHE_DONE.set(QString::fromLatin1(c.done));
            ASSERT_TRUE(data::CHECKS.add());
        }
        ASSERT_TRUE(data::CHECKS.close());
        shared::SetTag_(25, 1, QString()); // left from an earlier visit
    }

    void runList(const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [] {
                data::globals().SharedRequest = shared::NoRequest;
                checks::POSTCHECKS();
            },
            script);
    }
};

TEST_F(ChecksPostList, ListsAndTotalsOnlyTheChecksNotPrintedAndStartsUntagged)
{
    runList([](ScriptedUser& user) {
            auto w = user.window(kPostList);
            EXPECT_EQ(w.title(), QStringLiteral("Post Checks To Print"));
            EXPECT_EQ(column(w, 1), (QStringList { "Ann", "Cy" }));
            EXPECT_EQ(column(w, 0), (QStringList { "", "" })); // the old tag is gone
            EXPECT_EQ(w.contents(TotalEntry).trimmed(), QStringLiteral("$15.50"));
            EXPECT_FALSE(w.isEnabled(w.control("Print Taged Checks")));
            w.choose(Sheet, QStringLiteral("ID #"));
            EXPECT_EQ(column(w, 1), (QStringList { "Cy", "Ann" })); // by city, whatever its name
            w.press("Close");
    });
    EXPECT_EQ(shared::IsTagged(25, 1), 0);
}

// Every unprinted check counts on every tab, also where an optional key leaves a check out;
// a sum too wide for the picture is never shown as a smaller figure.
TEST_F(ChecksPostList, TheTotalIsTheSameOnEveryTabAndNeverCut)
{
    ASSERT_TRUE(data::CHECKS.open());
    data::CHECKS.clear();
    data::CHE_CHECKID.set(4);
    data::CHE_FIRSTNAME.set(u"Dee"); // no city, no state, no zip, no number
    data::CHE_AMOUNT.set(rt::Decimal::fromScaled(450, 2));
    ASSERT_TRUE(data::CHECKS.add());
    ASSERT_TRUE(data::CHECKS.close());
    runList([](ScriptedUser& user) {
        auto w = user.window(kPostList);
        for (const char* tab : { "First Name", "Last Name", "Company Name", "ID #", "State", "Zip Code", "Check Number" }) {
            w.choose(Sheet, QString::fromLatin1(tab));
            EXPECT_EQ(w.contents(TotalEntry).trimmed(), QStringLiteral("$20.00")) << tab;
        }
        w.press("Close");
    });
    ASSERT_TRUE(data::CHECKS.open());
    for (int id : { 5, 6 }) {
        data::CHECKS.clear();
        data::CHE_CHECKID.set(id);
        data::CHE_FIRSTNAME.set(u"Big");
        data::CHE_AMOUNT.set(rt::Decimal::fromInt(id == 5 ? 60000 : 50000));
        ASSERT_TRUE(data::CHECKS.add());
    }
    ASSERT_TRUE(data::CHECKS.close());
    runList([](ScriptedUser& user) {
        auto w = user.window(kPostList);
        EXPECT_FALSE(w.contents(TotalEntry).contains(QStringLiteral("$10,020.00")));
        EXPECT_TRUE(w.contents(TotalEntry).contains(u'#')) << w.contents(TotalEntry).toStdString();
        w.press("Close");
    });
}

TEST_F(ChecksPostList, AFormCallRecomputesTheTotal)
{
    runList([](ScriptedUser& user) {
            auto w = user.window(kPostList);
            w.press("&Add");
            auto form = user.window(kCheckForm);
            form.type("&First Name:", QStringLiteral("Dee"));
            form.type("Pay Exactly", QStringLiteral("7.25"));
            form.press("OK");
            EXPECT_EQ(column(w, 1), (QStringList { "Ann", "Cy", "Dee" }));
            EXPECT_EQ(w.contents(TotalEntry).trimmed(), QStringLiteral("$22.75"));
            w.press("Close");
    });
}

class ChecksDraftContacts : public PayeeFixture {
protected:
    void SetUp() override
    {
        PayeeFixture::SetUp();
        ASSERT_TRUE(data::MAIL.create() && data::MAIL.open());
        struct Contact {
            const char* first;
            const char* city;
            int draftDay;
        };
        for (const Contact& c : { Contact { "Ann", "Zion", 15 }, Contact { "Bob", "Austin", 0 },
                 Contact { "Cy", "Yuma", 3 }, Contact { "Dee", "Waco", 28 } }) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(QString::fromLatin1(c.first));
            data::MAI_CITY.set(QString::fromLatin1(c.city));
            data::MAI_DRAFTDAY.set(c.draftDay);
            ASSERT_TRUE(data::MAIL.add());
        }
        ASSERT_TRUE(data::MAIL.close());
    }

    void runList(std::int32_t request, const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                data::MAIL.clear();
                data::globals().SharedRequest = request;
                checks::POSTMONTHLYDRAFTS();
                response = data::globals().SharedResponse;
                first = data::MAI_FIRSTNAME.clippedText();
            },
            script);
    }

    std::int32_t response = -1;
    QString first;
};

TEST_F(ChecksDraftContacts, ListsOnlyContactsWithADraftDayAndSelectsOne)
{
    runList(shared::SelectRecord, [](ScriptedUser& user) {
        auto w = user.window(kDraftList);
        EXPECT_EQ(column(w, 2), (QStringList { "Cy", "Ann", "Dee" })); // by draft day
        EXPECT_FALSE(w.isShown(w.control("&Insert")));
        w.choose(Sheet, QStringLiteral("City Name"));
        w.type("&Enter City Name:", QStringLiteral("y"));
        EXPECT_EQ(w.window().row(Rows, w.window().choice(Rows)).value(2).trimmed(), QStringLiteral("Cy"));
        w.press("&Select");
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(first, QStringLiteral("Cy"));
}

TEST_F(ChecksDraftContacts, WithoutTheSelectRequestItOnlyLooks)
{
    runList(shared::NoRequest, [](ScriptedUser& user) {
        auto w = user.window(kDraftList);
        EXPECT_FALSE(w.isEnabled(w.control("&Select")));
        w.openRow(Rows, 2); // a double click does nothing here
        EXPECT_TRUE(user.isOpen(kDraftList));
        w.press("Close");
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(first, QStringLiteral("Ann")); // the highlighted contact is left in the buffer
}

} // namespace
