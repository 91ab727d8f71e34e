// The contact, follow-up and appointment search forms through the scripted user: their windows,
// searches that tag, untag and step through contacts, and the hand-over to the record form.
#include "ContactSearchFixture.h"

#include "contacts/ContactTagTables.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/WindowImpl.h"
#include "shared/search/MatchType.h"

namespace {

using namespace testing_contacts;

// runSearch opens a form with a request and hands its window to a callback; afterwards the tests
// look at response and at the tagged contacts. With SearchRecords the form shows its search
// window, and a select or unselect answers with minus the number of matches, so -2 means two. Any
// of the insert, change and delete requests goes straight to the record form installed through
// contacts::set...RecordForm. Tags are read by number: 1 for the mail search, FollowUpTags for the
// contact search, 3 for appointments.
const QString kMailSearch = QStringLiteral("UPDATEMAILSEARCH$FORMWINDOW");
const QString kContactSearch = QStringLiteral("SEARCHCONTACTS$FORMWINDOW");
const QString kAppointmentSearch = QStringLiteral("SEARCHAPPOINTMENTS$FORMWINDOW");

// The controls of the definition that do not show: a prompt or button by its text, a data
// control by the name of what it shows.
QStringList hiddenControls(const WindowDriver& w)
{
    QStringList hidden;
    // Control numbers start at 1 and controlCount() covers the definition only. The match symbols
    // are numbered after it and so never enter this list.
    for (int n = 1; n <= w.window().controlCount(); ++n) {
        if (w.isShown(n))
            continue;
        const rt::ControlDef& def = w.window().impl().controls.at(n).def;
        hidden << (def.binding() ? def.binding()->name() : w.window().text(n));
    }
    return hidden;
}

// The first control of that kind.
int firstOfKind(const WindowDriver& w, rt::ControlKind kind)
{
    // Returns 0 when there is none, which is no control's number.
    for (int n = 1; n <= w.window().controlCount(); ++n)
        if (w.window().kind(n) == kind)
            return n;
    return 0;
}

// One search form and what its window must look like. The field controls serves twice: as the
// expected count and as the distance from a field's number to that of its match symbol.
struct WindowCase {
    const char* name;
    std::function<void()> form;
    const char* window;
    int controls;
    QStringList hidden;
    const char* labelledField; // a field found by its prompt, for its match symbol
};

// Lets gtest name the form in a failure message, as it cannot print the function object.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContactsSearchWindows : public ContactSearchFixture,
                              public ::testing::WithParamInterface<WindowCase> { };

TEST_P(ContactsSearchWindows, HaveTheirControlsHiddenControlsAndMatchSymbols)
{
    const WindowCase& c = GetParam();
    // The window alone is under test, so the form runs without any contacts.
    addContacts({});
    runSearch(c.form, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(QString::fromUtf8(c.window));
        EXPECT_EQ(w.title(), QStringLiteral("Enter Search Criteria"));
        EXPECT_EQ(w.window().controlCount(), c.controls);
        EXPECT_EQ(hiddenControls(w), c.hidden);
        const int field = w.control(QString::fromUtf8(c.labelledField));
        // With 37 controls, a field numbered 5 would have its symbol at 42.
        const int symbol = field + c.controls;
        ASSERT_TRUE(w.window().exists(symbol));
        const rt::DluRect at = w.window().position(field);
        // The symbol is 10 wide and starts 11 left of its field, which leaves a gap of one unit.
        // Its height is taken from the symbol itself and is therefore not tested.
        EXPECT_EQ(w.window().position(symbol),
            (rt::DluRect { at.x - 11, at.y, 10, w.window().position(symbol).height }));
        // No symbol shows until the field has something to match.
        EXPECT_TRUE(w.contents(symbol).isEmpty());
        w.press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(response, shared::Cancelled);
}

// The hidden lists must be in control order, as hiddenControls gathers them; a prompt or button
// appears with its ampersand, a data control by its binding's name.
INSTANTIATE_TEST_SUITE_P(Members, ContactsSearchWindows,
    ::testing::Values(WindowCase { "UPDATEMAILSEARCH", contacts::UPDATEMAILSEARCH,
                          "UPDATEMAILSEARCH$FORMWINDOW", 37, { "OK" }, "&Company Name:" },
        WindowCase { "SEARCHCONTACTS", contacts::SEARCHCONTACTS, "SEARCHCONTACTS$FORMWINDOW", 25,
            { "&Last Name:", "Contact Results", "OK" }, "Cont Day:" },
        WindowCase { "SEARCHAPPOINTMENTS", contacts::SEARCHAPPOINTMENTS, "SEARCHAPPOINTMENTS$FORMWINDOW", 25,
            { "&Last Name:", "&Company Name:", "OK" }, "Appointment Date:" }),
    [](const auto& info) { return std::string(info.param.name); });

// Each list starts with its own slot's kind and goes round the seven kinds.
TEST_F(ContactSearchFixture, MailSearchPhoneKindListsBeginWithTheirOwnKind)
{
    addContacts({});
    std::vector<QStringList> lists;
    QStringList tips;
    runSearch(contacts::UPDATEMAILSEARCH, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kMailSearch);
        for (int n = 1; n <= w.window().controlCount(); ++n)
            if (w.window().kind(n) == rt::ControlKind::DropList) {
                // Choices and tips are collected in control order, which is the order of the four
                // phone slots, and before Cancel closes the window.
                lists.push_back(w.window().impl().controls.at(n).def.choices());
                tips << w.window().tip(n);
            }
        w.press(QStringLiteral("Cancel"));
    });
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0],
        QStringList({ "Home Phone", "Work Phone", "Fax", "Cell Phone", "Beeper", "Data", "Voice Mail" }));
    // The fourth list is the first one turned by three places: it begins at Cell Phone, runs on to
    // Voice Mail and comes round to Home Phone. For the two lists between, only the first entry is
    // checked.
    EXPECT_EQ(lists[3],
        QStringList({ "Cell Phone", "Beeper", "Data", "Voice Mail", "Home Phone", "Work Phone", "Fax" }));
    EXPECT_EQ(lists[1].front(), QStringLiteral("Work Phone"));
    EXPECT_EQ(lists[2].front(), QStringLiteral("Fax"));
    EXPECT_EQ(tips, QStringList(4, QStringLiteral("Enter Phone Type For This Number")));
}

// --- UPDATEMAILSEARCH --------------------------------------------------------------------

class ContactsMailSearch : public ContactSearchFixture {
protected:
    void SetUp() override
    {
        ContactSearchFixture::SetUp();
        // For the criterion "sm" there are two matches that differ in case, a near miss in Sam,
        // and Tom, who shares nothing with it.
        addContacts({ { "Sam" }, { "Smitty" }, { "smart" }, { "Tom" } });
    }
};

TEST_F(ContactsMailSearch, TypedFirstNameSelectsWhatBeginsWithIt)
{
    runSearch(contacts::UPDATEMAILSEARCH, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kMailSearch);
        const int firstName = w.control(QStringLiteral("&First Name:"));
        w.type(firstName, QStringLiteral("sm"));
        // No match type was chosen, so this shows that typing alone sets "begins with". The 37 is
        // the control count of this window.
        EXPECT_EQ(w.contents(firstName + 37), shared::MatchTypeSymbol(shared::MatchBeginsWith));
        beginSearch(w, user, QStringLiteral("&Select"));
    });
    EXPECT_EQ(response, -2);
    EXPECT_EQ(tagged(1), QStringList({ "Smitty=Smitty", "smart=smart" }));
}

TEST_F(ContactsMailSearch, UnselectCountsEveryMatchAndLeavesOtherTags)
{
    // Of the two matches only Smitty is tagged, and Tom is tagged without matching, so the test
    // can tell counting matches from removing tags.
    tag(1, QStringLiteral("Smitty"));
    tag(1, QStringLiteral("Tom"));
    runSearch(contacts::UPDATEMAILSEARCH, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kMailSearch);
        w.type(QStringLiteral("&First Name:"), QStringLiteral("SM"));
        beginSearch(w, user, QStringLiteral("&Unselect"));
    });
    EXPECT_EQ(response, -2) << "smart matched although it was not tagged";
    EXPECT_EQ(tagged(1), QStringList({ "Tom=Tom" }));
}

TEST_F(ContactsMailSearch, EditStepsThroughTheMatchesAndEditThisHandsTheFoundContactOver)
{
    std::vector<std::pair<std::int32_t, QString>> handedOver;
    // Plays the record form: it notes the request and the contact current at the time of the call,
    // then answers as a form does, by clearing SharedRequest and setting SharedResponse.
    contacts::setMailRecordForm([&] {
        handedOver.emplace_back(data::globals().SharedRequest, data::MAI_FIRSTNAME.text().trimmed());
        data::globals().SharedRequest = 0;
        data::globals().SharedResponse = shared::Completed;
    });
    QStringList shown;
    QString afterwards;
    runSearch(contacts::UPDATEMAILSEARCH, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kMailSearch);
        const int firstName = w.control(QStringLiteral("&First Name:"));
        w.type(firstName, QStringLiteral("sm"));
        // Edit turns the search window into a view of the first match, so the first-name field now
        // holds a contact's name and no longer the criterion.
        beginSearch(w, user, QStringLiteral("&Edit"));
        shown << w.contents(firstName).trimmed();
        w.press(QStringLiteral("&Find Next"));
        shown << w.contents(firstName).trimmed();
        // Hands over the contact being shown, which after one Find Next is Smitty.
        w.press(QStringLiteral("&Edit This"));
        afterwards = w.contents(firstName).trimmed();
        // A second Edit starts again at the first match. One Find Next reaches Smitty, and the
        // next one runs out of matches and brings the message.
        beginSearch(w, user, QStringLiteral("&Edit"));
        w.press(QStringLiteral("&Find Next"));
        w.press(QStringLiteral("&Find Next"));
        auto box = user.message();
        EXPECT_EQ(box.text(), QStringLiteral("There are no more matching records!"));
        box.answer(rt::ButtonOk);
        w.press(QStringLiteral("Cancel"));
    });
    // With case ignored, smart comes before Smitty because a comes before i. The tag lists in the
    // tests above have the two the other way round.
    EXPECT_EQ(shown, QStringList({ "smart", "Smitty" })) << "in first-name order";
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0], std::make_pair(std::int32_t(shared::ChangeRecord), QStringLiteral("Smitty")));
    EXPECT_EQ(afterwards, QStringLiteral("SM")) << "the criteria come back, in upper case";
    EXPECT_EQ(response, shared::Cancelled);
    // Stepping through matches and editing one must not tag anything.
    EXPECT_TRUE(tagged(1).isEmpty());
}

// --- the hand-over of every other request ------------------------------------------------

struct HandOverCase {
    // A search form together with the function that installs its record form, so that one test
    // body can serve all three.
    const char* name;
    std::function<void()> form;
    std::function<void(std::function<void()>)> install;
};

void PrintTo(const HandOverCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContactsSearchHandOver : public ContactSearchFixture,
                               public ::testing::WithParamInterface<HandOverCase> { };

TEST_P(ContactsSearchHandOver, OtherRequestsReachTheRecordFormAndItsAnswerComesBack)
{
    const HandOverCase& c = GetParam();
    for (std::int32_t request : { shared::InsertRecord, shared::ChangeRecord, shared::DeleteRecord }) {
        std::int32_t seen = -1;
        // Installed anew for each request, because it refers to the seen of this round of the
        // loop. The start value -1 shows up in the check if the form is never called.
        c.install([&] {
            seen = data::globals().SharedRequest;
            data::globals().SharedRequest = 0;
            data::globals().SharedResponse = shared::Completed;
        });
        // The search window must not appear for these requests; the callback finds no open window
        // at all.
        runSearch(c.form, request, [](ScriptedUser& user) { EXPECT_TRUE(user.openWindowNames().isEmpty()); });
        EXPECT_EQ(seen, request);
        EXPECT_EQ(response, shared::Completed);
    }
    // An empty function takes the record form away. The request must then come back as cancelled,
    // with SharedRequest cleared by the search form itself, as nobody else is there to do it.
    c.install({});
    runSearch(c.form, shared::ChangeRecord, [](ScriptedUser&) {});
    EXPECT_EQ(response, shared::Cancelled) << "without a record form";
    EXPECT_EQ(data::globals().SharedRequest, 0);
}

INSTANTIATE_TEST_SUITE_P(Members, ContactsSearchHandOver,
    ::testing::Values(
        HandOverCase { "UPDATEMAILSEARCH", contacts::UPDATEMAILSEARCH, contacts::setMailRecordForm },
        HandOverCase { "SEARCHCONTACTS", contacts::SEARCHCONTACTS, contacts::setContactsRecordForm },
        HandOverCase {
            "SEARCHAPPOINTMENTS", contacts::SEARCHAPPOINTMENTS, contacts::setAppointmentsRecordForm }),
    [](const auto& info) { return std::string(info.param.name); });

// --- SEARCHCONTACTS and SEARCHAPPOINTMENTS -----------------------------------------------

class ContactsFollowUpSearch : public ContactSearchFixture {
protected:
    void SetUp() override
    {
        ContactSearchFixture::SetUp();
        // The values are first name, an empty one, contact month and contact result. Each test
        // below has a contact that fails on a single criterion: Bsmith by month, Jones by name,
        // Smithy by result.
        addContacts({ { "Asmith", "", "Mar", "Call Back" }, { "Smithy", "", "Mar", "Finished" },
            { "Bsmith", "", "Apr", "Call Back" }, { "Jones", "", "Mar", "Call Back" } });
    }
};

// The contact-month key drives the scan; the first name typed for another match type must
// not shift where the scan starts.
TEST_F(ContactsFollowUpSearch, AContactMonthScanStartsAtTheMonthsFirstEntry)
{
    runSearch(contacts::SEARCHCONTACTS, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kContactSearch);
        const int firstName = w.control(QStringLiteral("&First Name:"));
        w.type(firstName, QStringLiteral("smith"));
        // Replaces the match type that typing gave the field; with "begins with", Asmith would not
        // be found.
        chooseMatchType(w, user, firstName, QStringLiteral("&Contains this"));
        w.choose(w.control(QStringLiteral("Cont Date")), QStringLiteral("Mar"));
        beginSearch(w, user, QStringLiteral("&Select"));
    });
    EXPECT_EQ(response, -2);
    // Asmith is the telling one: the name sorts before "smith", so a scan that started at March
    // and the typed name would pass it over.
    EXPECT_EQ(tagged(contacts::FollowUpTags), QStringList({ "Asmith=Asmith", "Smithy=Smithy" }));
}

TEST_F(ContactsFollowUpSearch, AFollowUpRadioSearchesTheWholeGroup)
{
    runSearch(contacts::SEARCHCONTACTS, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kContactSearch);
        // The number of the option group stands for all its radio buttons: the choice is made on
        // it, and its symbol is at that number plus the 25 controls of this window.
        const int group = firstOfKind(w, rt::ControlKind::Option);
        w.choose(group, QStringLiteral("Call Back"));
        EXPECT_EQ(w.contents(group + 25), shared::MatchTypeSymbol(shared::MatchEquals))
            << "the radio counts as its group";
        beginSearch(w, user, QStringLiteral("&Select"));
    });
    // Asmith, Bsmith and Jones have Call Back whatever their month; Smithy is Finished.
    EXPECT_EQ(response, -3);
    EXPECT_EQ(tagged(contacts::FollowUpTags), QStringList({ "Asmith=Asmith", "Bsmith=Bsmith", "Jones=Jones" }));
}

class ContactsAppointmentSearch : public ContactSearchFixture { };

TEST_F(ContactsAppointmentSearch, NotesAreSearchedForWhatTheyContain)
{
    // The fifth value is the notes. "Lunch" opens one text and ends another in capitals, so a
    // search from the beginning or by exact case would miss one of them.
    addContacts({ { "Ann", "", "", "", "Lunch at noon" }, { "Bob", "", "", "", "Call about LUNCH" },
        { "Cy", "", "", "", "Dinner" } });
    QStringList tips;
    runSearch(contacts::SEARCHAPPOINTMENTS, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kAppointmentSearch);
        // Controls are looked up by their prompt, so each has to be spelled exactly as on the
        // form, "Appoitment Type:" included.
        for (const char* prompt : { "Appoitment Type:", "Appointment Date:", "Appointment Time:" })
            tips << w.window().tip(w.control(QString::fromUtf8(prompt)));
        // No match type is chosen here: for notes, "contains" has to be what typing sets by
        // itself.
        w.type(QStringLiteral("Appointment Notes:"), QStringLiteral("lunch"));
        beginSearch(w, user, QStringLiteral("&Select"));
    });
    EXPECT_EQ(tips, QStringList({ "Appointment Type", "Appointment Date", "Appointment Time" }));
    EXPECT_EQ(response, -2);
    EXPECT_EQ(tagged(3), QStringList({ "Ann=Ann", "Bob=Bob" }));
}

// The appointment key drives the scan; the AM typed for another match type must not shift
// where the scan starts.
TEST_F(ContactsAppointmentSearch, AnAppointmentDateScanStartsAtTheDatesFirstEntry)
{
    const rt::DayNumber day = rt::dateFromYmd(2024, 3, 4);
    // The last two values are the appointment's day and its AM field. Ann and Bob share the day
    // and differ in AM; Cy is one day later and must stay out.
    addContacts({ { "Ann", "", "", "", "", day, "1" }, { "Bob", "", "", "", "", day, "" },
        { "Cy", "", "", "", "", day + 1, "" } });
    runSearch(contacts::SEARCHAPPOINTMENTS, shared::SearchRecords, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kAppointmentSearch);
        const int date = w.control(QStringLiteral("Appointment Date:"));
        // Limits the search to the single day; the date typed next is month first, so 3/4/2024 is
        // the March 4 made above.
        chooseMatchType(w, user, date, QStringLiteral("&Equals this"));
        w.type(date, QStringLiteral("3/4/2024"));
        const int am = w.control(QStringLiteral("AM"));
        // Neither "1" nor an empty AM equals "z", so both contacts of that day match. Both also
        // sort before "z", so a scan starting at the date and the typed AM would find neither.
        w.type(am, QStringLiteral("z"));
        chooseMatchType(w, user, am, QStringLiteral("&Does not equal this"));
        beginSearch(w, user, QStringLiteral("&Select"));
    });
    EXPECT_EQ(response, -2);
    EXPECT_EQ(tagged(3), QStringList({ "Ann=Ann", "Bob=Bob" }));
}

} // namespace
