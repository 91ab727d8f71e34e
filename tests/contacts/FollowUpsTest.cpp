// The follow-up and appointment lists and their forms through the scripted user: what each
// list shows in which order, a new follow-up saved with its defaults, the appointment order
// and its date locator.
#include "contacts/Contacts.h"

#include "ContactFixture.h"
#include "data/Globals.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/RequestCodes.h"

#include <QTest>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

// Drives the follow-up and appointment lists and their forms by window name, control number and
// label, then compares the rows shown or the record stored. Each test class first fills MAIL with
// contacts whose stored order differs from the order expected on screen, so a list that merely
// showed them as stored would fail. The lists reach their record form through a hook, which the
// test that adds a follow-up sets and clears itself. Expectations on stored data are checked after
// the scripted run has ended.
const QString kFollowUpList = QStringLiteral("CHECKCONTACTS$QUICKWINDOW");
const QString kAppointmentList = QStringLiteral("CHECKAPPOINTMENTS$QUICKWINDOW");
const QString kFollowUpForm = QStringLiteral("UPDATECONTACTS$QUICKWINDOW");
const QString kAppointmentForm = QStringLiteral("UPDATEAPPOINTMENTS$QUICKWINDOW");
// Control numbers shared by both list windows: the rows themselves and the sheet whose tabs choose
// the order.
enum { Rows = 1, Sheet = 2 };
enum { kFormSheet = 1, kFollowUpOption = 2 }; // in the follow-up form

// The day number as text, the form in which the appointment contacts below set their date field.
QString digitsOf(int year, int month, int day)
{
    return QString::number(rt::dateFromYmd(year, month, day));
}

class ContactsFollowUps : public testing_contacts::ContactFixture {
protected:
    void SetUp() override
    {
        ContactFixture::SetUp();
        // Stored as Young, Adams, Moss, so last-name order has to come from the list. Only Bob has
        // an action, which shows that contacts without one are listed too.
        addContacts({ { "Ann", "Young" }, { "Bob", "Adams", "Boston", "02108", 0, 0, {}, "Call Back" },
            { "Cy", "Moss" } });
    }

    // Rows count from 1 but columns from 0. In the follow-up list column 0 is the action and
    // column 4 the last name; in the appointment list column 4 holds the first name instead.
    static QStringList column(WindowDriver& w, int c)
    {
        QStringList cells;
        for (int r = 1; r <= w.window().rowCount(Rows); ++r)
            cells << w.window().row(Rows, r).value(c).trimmed();
        return cells;
    }
};

TEST_F(ContactsFollowUps, TheFollowUpListShowsEveryContactByLastNameWithTheActionInFront)
{
    ScriptedUser::run(contacts::CHECKCONTACTS, [](ScriptedUser& user) {
        auto w = user.window(kFollowUpList);
        EXPECT_EQ(w.title(), QStringLiteral("Browse the Contact File"));
        EXPECT_EQ(w.window().statusText(), QStringLiteral("Browsing Records"));
        EXPECT_EQ(column(w, 4), (QStringList { "Adams", "Moss", "Young" }));
        EXPECT_EQ(column(w, 0), (QStringList { "Call Back", "", "" }));
        w.press("Close");
    });
}

TEST_F(ContactsFollowUps, ANewFollowUpIsSavedWithItsActionKindsAndDates)
{
    // The list's Add button opens the form set here, so this has to happen before the list runs.
    contacts::setContactsRecordForm(contacts::UPDATECONTACTS);
    ScriptedUser::run(contacts::CHECKCONTACTS, [](ScriptedUser& user) {
        auto list = user.window(kFollowUpList);
        list.press("&Add");
        auto form = user.window(kFollowUpForm);
        EXPECT_EQ(form.window().statusText(), QStringLiteral("Adding a MAIL Record"));
        EXPECT_EQ(form.window().choice(kFormSheet), 1) << "opens on Contact Information";
        form.choose(kFollowUpOption, QStringLiteral("Make Appointment"));
        form.choose(form.control("Cont Date"), QStringLiteral("Mar"));
        form.choose(kFormSheet, QStringLiteral("&Name & Address File "));
        form.type("&First, Last Name:", QStringLiteral("Dee"));
        // The prompt names two entries; the one for the last name is the control right after the
        // first name's.
        form.type(form.control("&First, Last Name:") + 1, QStringLiteral("Baker"));
        form.type("Monthly Amount:", QStringLiteral("25.00"));
        form.press("OK");
        EXPECT_EQ(column(list, 4), (QStringList { "Adams", "Baker", "Moss", "Young" }));
        list.press("Close");
    });
    // Cleared ahead of the ASSERT lines, since a failing ASSERT leaves the test at once and would
    // otherwise leave the form set for later tests.
    contacts::setContactsRecordForm({});
    ASSERT_TRUE(data::MAIL.open());
    // Wipes what the buffer still holds, so that after the lookup by last name the values checked
    // below come from the stored record and not from the form.
    data::MAIL.clear();
    data::MAI_LASTNAME.set(u"Baker");
    ASSERT_TRUE(data::MAIL.get(data::MAI_KEYLASTNAME));
    EXPECT_EQ(data::MAI_FOLLOWUP.clippedText(), QStringLiteral("Make Appointment"));
    EXPECT_EQ(data::MAI_CONTDATE.clippedText(), QStringLiteral("Mar"));
    EXPECT_EQ(data::MAI_PHONE1.clippedText(), QStringLiteral("Home Phone"));
    EXPECT_EQ(data::MAI_PHONE5.clippedText(), QStringLiteral("Voice Mail"));
    EXPECT_EQ(data::MAI_DATE.integer(), rt::today());
    EXPECT_EQ(data::MAI_ACCESSDATE.integer(), rt::today());
    EXPECT_EQ(data::MAI_AMOUNT.decimal(), rt::Decimal::fromScaled(2500, 2)) << "the monthly amount copied";
    data::MAIL.close();
}

TEST_F(ContactsFollowUps, ANewFormClosedUntouchedAsksToCancelAndTheAppointmentFormOpensOnItsTab)
{
    for (void (*form)() : { contacts::UPDATECONTACTS, contacts::UPDATEAPPOINTMENTS }) {
        QString asked;
        int tab = 0;
        ScriptedUser::run(
            [form] {
                data::MAIL.clear();
                // The form is opened directly here, with no list to tell it what to do, so the
                // test itself empties the record and asks for an insert.
                data::globals().SharedRequest = shared::InsertRecord;
                form();
            },
            [&](ScriptedUser& user) {
                const QString name = form == contacts::UPDATECONTACTS ? kFollowUpForm : kAppointmentForm;
                auto w = user.window(name);
                tab = w.window().choice(kFormSheet);
                w.close();
                auto m = user.message();
                asked = m.text();
                // Yes confirms the cancel, which lets the form return and the scripted run end.
                m.answer(rt::ButtonYes);
            });
        EXPECT_EQ(asked, QStringLiteral("Are you sure you want to cancel?"));
        EXPECT_EQ(tab, 1);
    }
}

class ContactsAppointments : public testing_contacts::ContactFixture {
protected:
    void SetUp() override
    {
        ContactFixture::SetUp();
        struct Appointment {
            const char* first;
            const char* last;
            QString date;
            const char* time;
            const char* am;
            const char* pm;
        };
        // Ann and Bob share a day and are stored in the wrong order: 09:30 must come before 10:00
        // even though Bob has PM ticked and Ann AM, so the time counts before the tick. Eve's
        // 11:00 is the latest time but falls a day earlier, so the date counts before the time. Cy
        // has no date, time or tick, and Dee has only a tick.
        const Appointment all[] = {
            { "Ann", "Late", digitsOf(1998, 3, 5), "10:00", "1", "" },
            { "Bob", "Early", digitsOf(1998, 3, 5), "09:30", "", "1" },
            { "Cy", "None", QString(), "", "", "" },
            { "Dee", "OnlyPm", QString(), "", "", "1" },
            { "Eve", "Before", digitsOf(1998, 3, 4), "11:00", "1", "" },
        };
        ASSERT_TRUE(data::MAIL.create() && data::MAIL.open());
        for (const Appointment& a : all) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(QString::fromLatin1(a.first));
            data::MAI_LASTNAME.set(QString::fromLatin1(a.last));
            data::MAI_APPOINTMENTDATE.set(a.date);
            data::MAI_APPOINTMENTTIME.set(QString::fromLatin1(a.time));
            data::MAI_AM.set(QString::fromLatin1(a.am));
            data::MAI_PM.set(QString::fromLatin1(a.pm));
            ASSERT_TRUE(data::MAIL.add());
        }
        ASSERT_TRUE(data::MAIL.close());
    }

    // The list's choice is the number of its highlighted row, counted from 1, so it can be passed
    // straight on as a row number.
    static QString highlightedFirst(WindowDriver& w)
    {
        return w.window().row(Rows, w.window().choice(Rows)).value(4).trimmed();
    }
};

TEST_F(ContactsAppointments, TheDateTabListsAppointmentsInDateThenClockOrderAndLocatesTheDay)
{
    ScriptedUser::run(contacts::CHECKAPPOINTMENTS, [](ScriptedUser& user) {
        auto w = user.window(kAppointmentList);
        EXPECT_EQ(w.title(), QStringLiteral("Browse the Appointment File"));
        w.choose(Sheet, QStringLiteral("Date"));
        QStringList firsts;
        for (int r = 1; r <= w.window().rowCount(Rows); ++r)
            firsts << w.window().row(Rows, r).value(4).trimmed();
        // Only PM ticked sorts before every date; a contact with nothing is not on this tab.
        EXPECT_EQ(firsts, (QStringList { "Dee", "Eve", "Bob", "Ann" }));
        w.pickRow(Rows, 4); // Ann: her 10:00 and AM are in the buffer now
        // Picking Ann first is what gives this step its meaning. If the locator searched with her
        // 10:00 still in the buffer, it would pass Bob's 09:30 and stop at Ann; landing on Bob
        // shows that only the date was used.
        w.type("Enter Date:", QStringLiteral("03/05/98"));
        EXPECT_EQ(highlightedFirst(w), QStringLiteral("Bob")) << "the first of that day, from its beginning";
        w.choose(Sheet, QStringLiteral("Last Name"));
        // The last-name tab has no such filter, so Cy is back and the count goes from four to
        // five.
        EXPECT_EQ(w.window().rowCount(Rows), 5);
        w.press("Close");
    });
}

} // namespace
