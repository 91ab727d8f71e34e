// The record form frame, driven by the scripted user through a small auto-numbered form over
// the check file: numbering with its placeholder, saving, the close questions, deleting and
// injected failures.
#include "shared/records/RecordForm.h"

#include "shared/TempDataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/WindowImpl.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/RequestCodes.h"

#include <map>
#include <sqlite3.h>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;
using shared::RecordForm;

// Scripts find the form's window by this name, so it has to stay the one that checkForm gives the
// window.
const QString kFormWindow = QStringLiteral("TESTCHECK$WINDOW");
// Faults are filed under a disk name. This must be the name CHECKS goes by in storage, or an
// injected fault would wait for a file that is never touched.
const QString kChecksDisk = QStringLiteral("CHECKS.TPS");

// The values are the positions of the controls in checkForm, counted from 1 in the order of the
// w.add calls. The ninth call adds the Pay To entry, so PayToEntry is 9. A control put in between
// needs its enumerator at the same place here, or scripts and the OK and Cancel settings point at
// the wrong control.
enum Control : int {
    IdPrompt = 1,
    IdEntry,
    NamePrompt,
    NameEntry,
    ModeLine,
    OkButton,
    CancelButton,
    PayToPrompt,
    PayToEntry,
};

// What the file holds: each check's first name by its id.
using Checks = std::map<int, QString>;

// Each test seeds the file, runs the form with a script and compares what stored() reads back. The
// members below the methods steer the form before a run and keep what it answered for the checks
// after it.
class SharedRecordForm : public testing_shared::TempDataFolder {
protected:
    // Leaves the file closed, so that the form run opens it by itself. An empty map still creates
    // the file. The buffer is cleared before each add, so no field is carried over from the check
    // before.
    void seed(const Checks& checks)
    {
        ASSERT_TRUE(data::CHECKS.create());
        ASSERT_TRUE(data::CHECKS.open());
        for (const auto& [id, name] : checks) {
            data::CHECKS.clear();
            data::CHE_CHECKID.set(id);
            data::CHE_FIRSTNAME.set(name);
            ASSERT_TRUE(data::CHECKS.add());
        }
        ASSERT_TRUE(data::CHECKS.close());
    }

    // Reads the whole file into a map, which sorts by id, so the order of reading does not matter.
    // A placeholder left behind shows up as an extra entry under its reserved number, and that is
    // how the tests notice it.
    Checks stored()
    {
        Checks checks;
        data::CHECKS.create();
        EXPECT_TRUE(data::CHECKS.open());
        data::CHECKS.setOrder();
        while (data::CHECKS.next())
            checks[int(data::CHE_CHECKID.integer())] = data::CHE_FIRSTNAME.text().trimmed();
        data::CHECKS.close();
        return checks;
    }

    // Calls the form the way a list does: the file held, the record to work on current in the
    // buffer (the check with id `current`, or a cleared buffer for an insert).
    void runForm(std::int32_t request, int current, const ScriptedUser::Script& script)
    {
        // The first function is the program under test and the second is the user at the screen.
        // The script's window and message calls meet the form while checkForm is still running.
        ScriptedUser::run(
            [&] {
                shared::HeldFiles held;
                held.acquire(data::CHECKS);
                data::CHECKS.clear();
                // With 0 the buffer stays cleared, as an insert expects it.
                if (current) {
                    data::CHE_CHECKID.set(current);
                    // The watch has to come before the read: it is the watched read that lets a
                    // later save notice that another station changed the record.
                    data::CHECKS.watch();
                    ASSERT_TRUE(data::CHECKS.get(data::CHE_KEYCHECKID));
                }
                // The form takes its request from the globals and leaves its response there, so
                // the request is set just before the call and the response is picked up right
                // after it.
                data::globals().SharedRequest = request;
                checkForm();
                response = data::globals().SharedResponse;
                // Taken from the record buffer while the file is still held, for the tests that
                // check what the form set by itself.
                signAfter = data::CHE_CKSIGN.text().trimmed();
                held.releaseAll();
            },
            script);
    }

    // Builds the form and its window anew for each call. The definition is filled completely
    // before RecordForm is constructed from it, and the form comes before the window because the
    // mode line binds to the form's own text.
    void checkForm()
    {
        using rt::ControlDef;
        shared::RecordFormDef def;
        def.file = &data::CHECKS;
        // The payee file is named here because the Pay To lookup in the event handler reads it.
        def.otherFiles = { &data::PAYEE };
        def.addText = QStringLiteral("Record will be Added");
        def.changeText = QStringLiteral("Record will be Changed");
        def.okButton = OkButton;
        def.cancelButton = CancelButton;
        // With numbering the form reserves a record when it opens and OK saves over it. Without it
        // nothing is added until OK. The last two strings are names for messages; the key's name
        // appears in the duplicate key error.
        if (numbered)
            def.numbering = shared::NumberedKey { data::CHE_KEYCHECKID, data::CHE_CHECKID,
                QStringLiteral("CHE:KeyCheckID"), QStringLiteral("Checks") };
        // Stands for the fields a form sets by itself, without a control. The numbering test looks
        // for this C in signAfter.
        def.setEveryCall = [] { data::CHE_CKSIGN.set(u"C"); };
        RecordForm form(def);

        rt::WindowDef w;
        w.name = kFormWindow;
        w.title = QStringLiteral("Test Check");
        w.add(ControlDef::prompt(QStringLiteral("&Check ID:")));
        w.add(ControlDef::entry(shared::bindField(data::CHE_CHECKID, QStringLiteral("@n7"))));
        w.add(ControlDef::prompt(QStringLiteral("&First Name:")));
        w.add(ControlDef::entry(shared::bindField(data::CHE_FIRSTNAME, QStringLiteral("@s15"))));
        // Bound to a member of form, so form has to outlive the window.
        w.add(ControlDef::string(rt::bindText(form.FormModeText, QStringLiteral("FormModeText"), 40)));
        w.add(ControlDef::button(QStringLiteral("OK")));
        w.add(ControlDef::button(QStringLiteral("Cancel")));
        w.add(ControlDef::prompt(QStringLiteral("&Pay To:")));
        w.add(ControlDef::entry(shared::bindField(data::CHE_PAYTO, QStringLiteral("@s30"))));
        form.run(w, [&](RecordForm& f, const rt::Event& e) {
            // The list function runs only when the lookup finds no payee for the field's text; a
            // known payee passes without it.
            if (e.is(rt::EventKind::Selected, PayToEntry))
                f.lookUp(data::CHE_PAYTO, data::PAY_KEYPAYTO, data::PAY_PAYTO, [&] { payeeList(); });
            // Something in the form reads another check, as a lookup or a called procedure can.
            if (e.kind == rt::EventKind::OpenWindow && readOtherCheckOnOpen) {
                // Replaces the form's record in the shared buffer with another check while the
                // form is opening. A form that trusted the buffer to tell it which record is its
                // own would from then on work on the wrong one.
                data::CHE_CHECKID.set(readOtherCheckOnOpen);
                data::CHECKS.get(data::CHE_KEYCHECKID);
            }
        });
    }

    // A stand-in for the payee list: in select mode it offers listChoice, chosen or not.
    void payeeList()
    {
        // Notes the request it was called with before resetting it. The choice goes into the payee
        // buffer even when the answer is Cancelled, so a form that copied it without looking at
        // the response would be caught.
        listRequests.push_back(data::globals().SharedRequest);
        data::globals().SharedRequest = shared::NoRequest;
        data::PAY_PAYTO.set(listChoice);
        data::globals().SharedResponse = listAnswer;
    }

    // Presses the button, answers the message box that comes up and returns its caption.
    static QString answer(ScriptedUser& user, int button)
    {
        // Returns "caption: text". Tests that care about the caption alone cut this at the first
        // colon with section(u':', 0, 0).
        auto box = user.message();
        const QString caption = box.caption() + QStringLiteral(": ") + box.text();
        box.answer(button);
        return caption;
    }

    // Overwritten once checkForm has returned, so -1 after a run means that the form did not get
    // that far.
    std::int32_t response = -1;
    QString signAfter;
    // The id of the check to read when the window opens; 0 reads none.
    int readOtherCheckOnOpen = 0;
    bool numbered = true; // false: the plain variant of the same form
    // Gets one entry for each call of the list, so it shows both how often it was opened and with
    // which request.
    std::vector<std::int32_t> listRequests;
    QString listChoice = QStringLiteral("Chosen Payee");
    std::int32_t listAnswer = shared::Completed;
};

const QString kSaveQuestion
    = QStringLiteral("Update Cancelled: Do you want to save the changes to this record?");

// The checks in the file before the insert, and the number the form is expected to reserve for it.
struct NumberingCase {
    const char* name;
    Checks before;
    int reserved;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const NumberingCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedRecordFormNumbering : public SharedRecordForm,
                                  public ::testing::WithParamInterface<NumberingCase> { };

// The number must be on the screen before anything is typed, because the placeholder is added
// while the form opens. After OK the file may differ from the start by exactly one check, under
// that same number.
TEST_P(SharedRecordFormNumbering, AnInsertReservesTheNextNumberAndSavesOverItsPlaceholder)
{
    const NumberingCase c = GetParam();
    seed(c.before);
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        EXPECT_EQ(w.contents(IdEntry).trimmed(), QString::number(c.reserved));
        EXPECT_EQ(w.contents(ModeLine).trimmed(), QStringLiteral("Record will be Added"));
        w.type(NameEntry, QStringLiteral("New"));
        w.press("OK");
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(signAfter, QStringLiteral("C"));
    Checks expected = c.before;
    // The whole map is compared, so a leftover placeholder or a change to an older check fails the
    // test as well.
    expected[c.reserved] = QStringLiteral("New");
    EXPECT_EQ(stored(), expected);
}

// Gaps are not filled: with 3, 17 and 41 in the file the next number is 41 + 1 = 42, not 4. An
// empty file starts at 1. The names become parts of test names, where GoogleTest takes letters,
// digits and underscores and wants each one unique.
INSTANTIATE_TEST_SUITE_P(Files, SharedRecordFormNumbering,
    ::testing::Values(NumberingCase { "EmptyFileGivesOne", {}, 1 },
        NumberingCase { "HighestPlusOneOverGaps", { { 3, "A" }, { 17, "B" }, { 41, "C" } }, 42 }),
    [](const auto& info) { return std::string(info.param.name); });

// Esc on an insert, with or without an edit, and each answer to the save question.
struct EscapeCase {
    // The response is the one after the form has finally closed, and saved tells whether the
    // reserved check 4 is then in the file with the edited name.
    const char* name;
    bool edit;
    int answer; // 0: no question expected
    std::int32_t response;
    bool saved;
};

void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedRecordFormEscape : public SharedRecordForm, public ::testing::WithParamInterface<EscapeCase> { };

// The file holds check 3, so the insert reserves 4 at once. Every way of leaving the form must
// then either fill that placeholder or take it away again.
TEST_P(SharedRecordFormEscape, OnAnInsert)
{
    const EscapeCase c = GetParam();
    const Checks before { { 3, "A" } };
    seed(before);
    QStringList asked;
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        if (c.edit)
            w.type(NameEntry, QStringLiteral("Edited"));
        w.escape();
        if (c.answer)
            asked << answer(user, c.answer);
        // Cancel answers the question, not the form, so the script needs a second way out. It
        // presses the Cancel button this time, which shows that the button asks the same question
        // as Esc.
        if (c.answer == rt::ButtonCancel) {
            // The form stays with the edit; closing again asks again.
            ASSERT_TRUE(user.isOpen(kFormWindow));
            EXPECT_EQ(w.contents(NameEntry).trimmed(), QStringLiteral("Edited"));
            w.press("Cancel");
            asked << answer(user, rt::ButtonNo);
        }
        EXPECT_FALSE(user.isOpen(kFormWindow));
    });
    // The guard is needed because front() on an empty list is undefined, and the unedited case
    // asks nothing.
    if (c.answer) {
        EXPECT_EQ(asked.front(), kSaveQuestion);
    }
    // No question for an unedited insert, two when the first is answered with Cancel, and one for
    // Yes or No.
    EXPECT_EQ(asked.size(), c.answer == 0 ? 0 : c.answer == rt::ButtonCancel ? 2 : 1);
    EXPECT_EQ(response, c.response);
    Checks expected = before;
    // The reserved number is 3 + 1 = 4.
    if (c.saved)
        expected[4] = QStringLiteral("Edited");
    EXPECT_EQ(stored(), expected) << "a cancelled insert leaves no placeholder";
}

// Yes ends with Completed like a press of OK, while No gives Cancelled. The Cancel case also ends
// with Cancelled and nothing saved, since its second question is answered No.
INSTANTIATE_TEST_SUITE_P(Answers, SharedRecordFormEscape,
    ::testing::Values(EscapeCase { "UnchangedAsksNothing", false, 0, shared::Cancelled, false },
        EscapeCase { "NoDropsTheRecord", true, rt::ButtonNo, shared::Cancelled, false },
        EscapeCase { "YesSavesThroughOk", true, rt::ButtonYes, shared::Completed, true },
        EscapeCase { "CancelStaysWithTheEdits", true, rt::ButtonCancel, shared::Cancelled, false }),
    [](const auto& info) { return std::string(info.param.name); });

// The placeholder is 18, but the buffer holds check 3 when Esc comes. Deleting whatever is current
// would remove check 3 and leave 18 behind, so comparing with the seeded map catches both
// mistakes.
TEST_F(SharedRecordForm, ACancelledInsertDeletesItsOwnPlaceholderNotTheCurrentRecord)
{
    const Checks before { { 3, "A" }, { 17, "B" } };
    seed(before);
    readOtherCheckOnOpen = 3;
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        user.window(kFormWindow).escape();
        // The question comes although the user typed nothing, because the check read on opening
        // changed the fields.
        EXPECT_EQ(answer(user, rt::ButtonNo), kSaveQuestion);
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(stored(), before);
}

// Something in the form read another check into the buffer: the save still goes over the
// placeholder, not over the check that was read.
TEST_F(SharedRecordForm, AnInsertIsSavedOverItsPlaceholderAfterAnotherCheckWasRead)
{
    seed({ { 3, "A" }, { 17, "B" } });
    readOtherCheckOnOpen = 3;
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        // The read on opening put 3 into the number field, so the script types the reserved
        // number, 17 + 1 = 18, back in before saving.
        w.type(IdEntry, QStringLiteral("18"));
        w.type(NameEntry, QStringLiteral("New"));
        w.press("OK");
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(stored(), (Checks { { 3, "A" }, { 17, "B" }, { 18, "New" } }));
}

// Check 5 makes the form reserve 6. Typing 5 collides with the existing check, and the form has to
// survive the refusal so that 7 can be typed instead. Because OK saves over the placeholder, the
// record moves from 6 to 7 and no check 6 may remain.
TEST_F(SharedRecordForm, ADuplicateNumberIsRefusedAndTheFormStays)
{
    seed({ { 5, "A" } });
    QString refused;
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        EXPECT_EQ(w.contents(IdEntry).trimmed(), QStringLiteral("6"));
        w.type(IdEntry, QStringLiteral("5"));
        w.press("OK");
        refused = answer(user, rt::ButtonOk);
        ASSERT_TRUE(user.isOpen(kFormWindow));
        w.type(IdEntry, QStringLiteral("7"));
        w.type(NameEntry, QStringLiteral("Seven"));
        w.press("OK");
    });
    // The message runs the key's name straight on after the colon, with no space. The name is the
    // one handed to NumberedKey in checkForm.
    EXPECT_EQ(refused,
        QStringLiteral(
            "Duplicate Key Error: Adding this record creates a duplicate entry for the key:CHE:KeyCheckID"));
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(stored(), (Checks { { 5, "A" }, { 7, "Seven" } }));
}

// Without numbering there is no placeholder, so a failed add leaves nothing in the file and the
// form must keep the typed values for another try.
TEST_F(SharedRecordForm, APlainInsertAddsOnOkAndStaysAfterAFailedAdd)
{
    numbered = false;
    seed({ { 3, "A" } });
    QString reported;
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        EXPECT_EQ(w.contents(IdEntry).trimmed(), QStringLiteral("0")) << "a plain form numbers nothing";
        w.type(IdEntry, QStringLiteral("9"));
        w.type(NameEntry, QStringLiteral("Nine"));
        // The fault is used up by the first OK. The second OK therefore adds the same values
        // without anything being typed again.
        rt::injectFault(kChecksDisk, rt::FaultPoint::Write, rt::AccessDenied);
        w.press("OK");
        reported = answer(user, rt::ButtonOk).section(u':', 0, 0);
        ASSERT_TRUE(user.isOpen(kFormWindow));
        EXPECT_EQ(w.contents(NameEntry).trimmed(), QStringLiteral("Nine"));
        w.press("OK");
    });
    EXPECT_EQ(reported, QStringLiteral("Record Insert Error"));
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(stored(), (Checks { { 3, "A" }, { 9, "Nine" } }));
}

// A change request closed with OK and no edit still counts as Completed, so the caller can't tell
// it from a save by the response alone.
TEST_F(SharedRecordForm, OkOnAnUnchangedRecordAnswersCompletedAndWritesNothing)
{
    seed({ { 3, "A" } });
    runForm(shared::ChangeRecord, 3, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        EXPECT_EQ(w.contents(ModeLine).trimmed(), QStringLiteral("Record will be Changed"));
        // Any write or transaction would fail and say so.
        rt::injectFault(kChecksDisk, rt::FaultPoint::Write, rt::AccessDenied);
        rt::injectFault(kChecksDisk, rt::FaultPoint::Lock, rt::AccessDenied);
        w.press("OK");
        EXPECT_FALSE(user.isOpen(kFormWindow));
    });
    EXPECT_EQ(response, shared::Completed);
    // A fault that fires is used up. Getting it back here shows that no write reached the file.
    EXPECT_EQ(rt::takeFault(kChecksDisk, rt::FaultPoint::Write), rt::AccessDenied) << "nothing was written";
}

// Another station rewrites the check while the form is open: the form shows that version and
// a further OK writes it.
TEST_F(SharedRecordForm, AChangeCollisionShowsTheOtherVersionAndStays)
{
    seed({ { 3, "A" } });
    QString reported;
    runForm(shared::ChangeRecord, 3, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        w.type(NameEntry, QStringLiteral("Mine"));
        // A direct SQLite connection plays the other station, outside the record buffers that the
        // form is using.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(data::CHECKS.path().toUtf8().constData(), &db), SQLITE_OK);
        // SQLite knows a custom collation only on the connection it was registered on, and a
        // statement that touches an index sorted with it fails otherwise.
        rt::registerKeyCollation(db);
        // Raising version along with the name is what lets the form's save see that the row is no
        // longer the one it read.
        EXPECT_EQ(
            sqlite3_exec(db, "UPDATE CHECKS SET FIRSTNAME = 'Other', version = version + 1 WHERE CHECKID = 3",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        w.press("OK");
        reported = answer(user, rt::ButtonOk);
        ASSERT_TRUE(user.isOpen(kFormWindow));
        // The reload replaces the user's own edit: "Mine" is gone and has to be typed again. The
        // next OK is then measured against the reloaded version, so it goes through.
        EXPECT_EQ(w.contents(NameEntry).trimmed(), QStringLiteral("Other"));
        w.type(NameEntry, QStringLiteral("Mine again"));
        w.press("OK");
    });
    EXPECT_EQ(
        reported, QStringLiteral("Update Operation Error: This record was changed by another station."));
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(stored(), (Checks { { 3, "Mine again" } }));
}

// The second check is there to show that the save touches the chosen record and leaves its
// neighbour alone.
TEST_F(SharedRecordForm, AChangeIsSavedOnOk)
{
    seed({ { 3, "A" }, { 4, "B" } });
    runForm(shared::ChangeRecord, 3, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        w.type(NameEntry, QStringLiteral("Changed"));
        w.press("OK");
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(stored(), (Checks { { 3, "Changed" }, { 4, "B" } }));
}

// A failed change answered "close without saving" closes at once: no save question after it.
TEST_F(SharedRecordForm, AFailedChangeAnsweredNoClosesWithoutAskingAgain)
{
    seed({ { 3, "A" } });
    QStringList captions;
    runForm(shared::ChangeRecord, 3, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        w.type(NameEntry, QStringLiteral("Changed"));
        rt::injectFault(kChecksDisk, rt::FaultPoint::Write, rt::AccessDenied);
        w.press("OK");
        captions << answer(user, rt::ButtonOk).section(u':', 0, 0); // the write error itself
        // After the error comes a second box that asks whether to try again. No gives up the
        // change and closes the form.
        captions << answer(user, rt::ButtonNo).section(u':', 0, 0);
        EXPECT_FALSE(user.isOpen(kFormWindow));
    });
    // Exactly these two captions in this order; the save question of a normal cancel must not be
    // among them.
    EXPECT_EQ(captions, QStringList({ "Update Operation Error", "Record Update Error" }));
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(stored(), (Checks { { 3, "A" } }));
}

// Yes to the second box repeats the write by itself, without another press of OK. The single fault
// is used up by then, so the retry succeeds and the form closes.
TEST_F(SharedRecordForm, AFailedChangeRetriedIsSaved)
{
    seed({ { 3, "A" } });
    runForm(shared::ChangeRecord, 3, [&](ScriptedUser& user) {
        auto w = user.window(kFormWindow);
        w.type(NameEntry, QStringLiteral("Changed"));
        rt::injectFault(kChecksDisk, rt::FaultPoint::Write, rt::AccessDenied);
        w.press("OK");
        answer(user, rt::ButtonOk);
        answer(user, rt::ButtonYes);
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(stored(), (Checks { { 3, "Changed" } }));
}

// A Pay To that names no payee opens the payee list; its answer decides only the copy.
struct LookupCase {
    const char* name;
    const char* payTo;
    std::int32_t listAnswer;
    bool listCalled;
    const char* shownAfter;
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedRecordFormLookup : public SharedRecordForm, public ::testing::WithParamInterface<LookupCase> { };

TEST_P(SharedRecordFormLookup, PayToNamesAPayee)
{
    const LookupCase c = GetParam();
    // Has to be set before the form runs, since payeeList reads it when the lookup calls it.
    listAnswer = c.listAnswer;
    ASSERT_TRUE(data::PAYEE.create());
    ASSERT_TRUE(data::PAYEE.open());
    // The file gets a single payee and is closed again, so "Known Payee" is the one text the
    // lookup can find.
    data::PAYEE.clear();
    data::PAY_PAYTO.set(u"Known Payee");
    ASSERT_TRUE(data::PAYEE.add());
    ASSERT_TRUE(data::PAYEE.close());
    seed({ { 3, "A" } });
    // This test can't use runForm, because the Pay To text must go into the buffer between reading
    // the check and calling the form.
    ScriptedUser::run(
        [&] {
            shared::HeldFiles held;
            held.acquire(data::CHECKS);
            data::CHE_CHECKID.set(3);
            ASSERT_TRUE(data::CHECKS.get(data::CHE_KEYCHECKID));
            // Set after the read, which would otherwise overwrite it. The form thus starts with
            // this text, and it does not count as an edit by the user.
            data::CHE_PAYTO.set(QString::fromLatin1(c.payTo));
            data::globals().SharedRequest = shared::ChangeRecord;
            checkForm();
            response = data::globals().SharedResponse;
        },
        [&](ScriptedUser& user) {
            auto w = user.window(kFormWindow);
            // Posts the selection straight to the window rather than moving there with keys. It is
            // handled later by the event loop, so settle() has to run before the field is read.
            w.window().impl().post(rt::Event { rt::EventKind::Selected, PayToEntry });
            user.settle();
            EXPECT_EQ(w.contents(PayToEntry).trimmed(), QString::fromLatin1(c.shownAfter));
            w.press("Cancel");
            // A copied choice is a change, so Cancel brings up the save question. With the field
            // unchanged the form is already closed at this point.
            if (user.isOpen(kFormWindow))
                answer(user, rt::ButtonNo);
        });
    // One call in select mode, or none at all.
    EXPECT_EQ(listRequests,
        c.listCalled ? std::vector<std::int32_t> { shared::SelectRecord } : std::vector<std::int32_t> {});
    EXPECT_EQ(response, shared::Cancelled);
}

INSTANTIATE_TEST_SUITE_P(Values, SharedRecordFormLookup,
    ::testing::Values(
        LookupCase { "KnownOpensNoList", "Known Payee", shared::Completed, false, "Known Payee" },
        LookupCase { "UnknownTakesTheChoice", "Nobody", shared::Completed, true, "Chosen Payee" },
        LookupCase { "BlankTakesTheChoice", "", shared::Completed, true, "Chosen Payee" },
        LookupCase { "ClosedListLeavesTheField", "Nobody", shared::Cancelled, true, "Nobody" }),
    [](const auto& info) { return std::string(info.param.name); });

// The answer field is for the confirmation box and the after field is what the file should hold at
// the end.
struct DeleteCase {
    const char* name;
    int failures; // injected failed deletes
    int retry; // the answer to "Record Update Error" after each
    int answer;
    std::int32_t response;
    Checks after;
};

void PrintTo(const DeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedRecordFormDelete : public SharedRecordForm, public ::testing::WithParamInterface<DeleteCase> { };

TEST_P(SharedRecordFormDelete, ShowsOnlyTheConfirmation)
{
    const DeleteCase c = GetParam();
    seed({ { 3, "A" }, { 4, "B" } });
    QString asked;
    // Injected after seeding, because the adds in seed are writes too and would use up the faults.
    rt::injectFault(kChecksDisk, rt::FaultPoint::Write, rt::AccessDenied, c.failures);
    runForm(shared::DeleteRecord, 3, [&](ScriptedUser& user) {
        auto box = user.message();
        asked = box.caption();
        // The form's window must not come up for a delete, neither while the confirmation is shown
        // nor after it.
        EXPECT_FALSE(user.openWindowNames().contains(kFormWindow));
        box.answer(c.answer);
        // Each failed delete shows two boxes: the error itself, closed with OK, and then the
        // question whether to try again, answered with retry.
        for (int i = 0; i < c.failures; ++i) {
            EXPECT_EQ(
                answer(user, rt::ButtonOk).section(u':', 0, 0), QStringLiteral("Delete Operation Error"));
            EXPECT_EQ(answer(user, c.retry).section(u':', 0, 0), QStringLiteral("Record Update Error"));
        }
        EXPECT_FALSE(user.openWindowNames().contains(kFormWindow));
    });
    EXPECT_EQ(asked, QStringLiteral("Confirm Delete"));
    EXPECT_EQ(response, c.response);
    EXPECT_EQ(stored(), c.after);
}

// With one failure, Yes leads to a second delete that finds no fault left and removes check 3,
// while No keeps both checks and answers Cancelled.
INSTANTIATE_TEST_SUITE_P(Answers, SharedRecordFormDelete,
    ::testing::Values(DeleteCase { "OkDeletes", 0, 0, rt::ButtonOk, shared::Completed, { { 4, "B" } } },
        DeleteCase { "CancelKeeps", 0, 0, rt::ButtonCancel, shared::Cancelled, { { 3, "A" }, { 4, "B" } } },
        DeleteCase {
            "AFailureRetriedDeletes", 1, rt::ButtonYes, rt::ButtonOk, shared::Completed, { { 4, "B" } } },
        DeleteCase { "AFailureGivenUpKeeps", 1, rt::ButtonNo, rt::ButtonOk, shared::Cancelled,
            { { 3, "A" }, { 4, "B" } } }),
    [](const auto& info) { return std::string(info.param.name); });

// Placeholder adds that fail: up to two in a row are retried silently, the third asks.
struct ReservationCase {
    // Says how many adds fail in a row, how the question is answered if it comes, and whether the
    // form gets to open.
    const char* name;
    int failures;
    int answer; // to "Auto Increment Error"; 0 when it must not come
    bool formOpens;
};

void PrintTo(const ReservationCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedRecordFormReservation : public SharedRecordForm,
                                    public ::testing::WithParamInterface<ReservationCase> { };

TEST_P(SharedRecordFormReservation, FailedPlaceholderAdds)
{
    const ReservationCase c = GetParam();
    seed({});
    // The fault makes the add fail as if another station had just taken the same number, which is
    // the case the retries are for.
    rt::injectFault(kChecksDisk, rt::FaultPoint::Write, rt::CreatesDuplicateKey, c.failures);
    QString asked;
    runForm(shared::InsertRecord, 0, [&](ScriptedUser& user) {
        // The question comes before the form's window exists, since the number is reserved first.
        // The script has to answer it before it looks for the window.
        if (c.answer)
            asked = answer(user, c.answer).section(u':', 0, 0);
        if (!c.formOpens) {
            EXPECT_FALSE(user.isOpen(kFormWindow));
            return;
        }
        auto w = user.window(kFormWindow);
        // Failed adds leave nothing in the file, so the number is still 1 after two or three of
        // them.
        EXPECT_EQ(w.contents(IdEntry).trimmed(), QStringLiteral("1"));
        w.press("Cancel");
    });
    EXPECT_EQ(asked, c.answer ? QStringLiteral("Auto Increment Error") : QString());
    EXPECT_EQ(response, shared::Cancelled);
    // Both ways out leave the file empty: Cancel in the untouched form removes the placeholder
    // without asking, and Cancel in the error box means that none was added.
    EXPECT_EQ(stored(), Checks {});
}

// With two failures the third add succeeds and no box is shown. With three the box comes after the
// third, and Retry leads to a fourth add, which succeeds.
INSTANTIATE_TEST_SUITE_P(Failures, SharedRecordFormReservation,
    ::testing::Values(ReservationCase { "TwoAreRetriedSilently", 2, 0, true },
        ReservationCase { "ThreeAskAndRetryGoesOn", 3, rt::ButtonRetry, true },
        ReservationCase { "ThreeAskAndCancelEndsTheForm", 3, rt::ButtonCancel, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
