// The check forms through the scripted user: a new check numbered and filled from a contact,
// the pay-to lookup, the monthly amount, and what the blank-stock form leaves out.
#include "PayeeFixture.h"

#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/Window.h"
#include "runtime/values/Dates.h"

#include <QTest>

namespace {

using namespace testing_checks;

// Runs two check entry forms with a scripted user and compares what the check files hold
// afterwards. The fixture seeds one payee and one contact and leaves both check files without
// records, so a test can predict the number a new check gets. Each test passes a form, its file
// and a script to runForm, which drives the form to its end, then reads the file back through
// stored. The record buffers and the request and response fields are globals shared with the
// forms, so they have to be filled before the form is called.
const QString kCheckForm = QStringLiteral("UPDATECHECKS$FORMWINDOW");
const QString kBlankForm = QStringLiteral("UPDATECHECKS1$FORMWINDOW");
const QString kClientList = QStringLiteral("SELECTCLIENT$QUICKWINDOW");

// What a check holds, as far as these tests look.
struct StoredCheck {
    // stored() fills this by position, so the members must stay in the order of its initializer.
    // Neighbouring texts share a type, and swapping two would still compile.
    std::int64_t id;
    // The draft day and drafts left come from CHE_X1 and CHE_X2; signs is the text of CHE_CKSIGN
    // followed by that of CHE_ANSIGN.
    QString first, checkName, phone, draftDay, draftsLeft, payTo, funds, signs;
    std::int64_t date;
    // The decimal's own text, without trailing zeros: a stored 40.00 reads "40".
    QString amount;
};

class ChecksCheckForm : public PayeeFixture {
protected:
    void SetUp() override
    {
        PayeeFixture::SetUp();
        addPayees({ { "Acme Supply", "1 Road" } });
        ASSERT_TRUE(data::MAIL.create() && data::MAIL.open());
        // Empties the record buffer, so that the added contact holds just the values set below.
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(u"Dora");
        data::MAI_LASTNAME.set(u"Jones");
        data::MAI_CKECKNAME.set(u"Dora M. Jones");
        data::MAI_HOMEPHONE.set(rt::Decimal::fromInt(5125551234));
        data::MAI_DRAFTDAY.set(rt::Decimal::fromInt(15));
        // This text ends up as the check's drafts left.
        data::MAI_TAB5.set(u"12");
        data::MAI_BANKNAME.set(u"First Bank");
        data::MAI_TRANSIT.set(u"111000025");
        // 4000 with two decimals is 40.00.
        data::MAI_AMOUNT.set(rt::Decimal::fromScaled(4000, 2));
        ASSERT_TRUE(data::MAIL.add());
        ASSERT_TRUE(data::MAIL.close());
        ASSERT_TRUE(data::CHECKS.create());
        ASSERT_TRUE(data::BLANK.create());
    }

    // Calls the form inside the scripted run and returns the response it left in the globals. The
    // file must be the one that form edits, since its buffer is what gets cleared.
    std::int32_t runForm(void (*form)(), rt::DataFile& file, std::int32_t request, const ScriptedUser::Script& script)
    {
        // Stays -1 if the form never returns to the lambda, so a run that broke off is not taken
        // for an answer.
        std::int32_t answer = -1;
        ScriptedUser::run(
            [&] {
                // Without this, values left in the buffer by an earlier check or by stored() could
                // show up in the new one.
                file.clear();
                data::globals().SharedRequest = request;
                form();
                answer = data::globals().SharedResponse;
            },
            script);
        return answer;
    }

    // Opens and closes the file itself, so call it after the form has ended.
    static std::vector<StoredCheck> stored(rt::DataFile& file)
    {
        // The CHE_ fields name CHECKS; keeping their index but swapping the file lets the same
        // list read BLANK, which relies on both files having their fields in the same order.
        auto f = [&file](rt::FieldRef cheField) { return rt::FieldRef { &file, cheField.index }; };
        std::vector<StoredCheck> checks;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(file.open());
        // Ordered by check number, so element 0 is the lowest number and element 1 the next.
        file.setOrder(rt::KeyRef { &file, data::CHE_KEYCHECKID.index });
        while (file.next())
            checks.push_back({ f(data::CHE_CHECKID).integer(), f(data::CHE_FIRSTNAME).clippedText(),
                f(data::CHE_CHECKNAME).clippedText(), f(data::CHE_PHONE).clippedText(),
                f(data::CHE_X1).clippedText(), f(data::CHE_X2).clippedText(), f(data::CHE_PAYTO).clippedText(),
                f(data::CHE_FUNDS).clippedText(), f(data::CHE_CKSIGN).text() + f(data::CHE_ANSIGN).text(),
                f(data::CHE_CHECKDATE).integer(), f(data::CHE_AMOUNT).decimal().toText() });
        file.close();
        return checks;
    }
};

TEST_F(ChecksCheckForm, ANewCheckIsNumberedAndFilledFromTheClientLeftInTheList)
{
    const std::int32_t answer = runForm(checks::UPDATECHECKS, data::CHECKS, shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kCheckForm);
        EXPECT_EQ(form.title(), QStringLiteral("Enter Check Information"));
        form.press("Select Client");
        user.window(kClientList).press("Close"); // closing the list takes nothing over
        EXPECT_EQ(form.contents("&First Name:").trimmed(), QString());
        form.press("Select Client");
        user.window(kClientList).press("&Select");
        EXPECT_EQ(form.contents("&First Name:").trimmed(), QStringLiteral("Dora"));
        EXPECT_EQ(form.contents("Phone:"), QStringLiteral("512-555-1234"));
        form.press("OK");
    });
    EXPECT_EQ(answer, shared::Completed);
    const std::vector<StoredCheck> checks = stored(data::CHECKS);
    ASSERT_EQ(checks.size(), 1u);
    const StoredCheck& c = checks[0];
    EXPECT_EQ(c.id, 1);
    EXPECT_EQ(c.first, QStringLiteral("Dora"));
    EXPECT_EQ(c.checkName, QStringLiteral("Dora M. Jones"));
    // The digits arrive as such and are kept as the phone entry shows them.
    EXPECT_EQ(c.phone, QStringLiteral("512-555-1234"));
    EXPECT_EQ(c.draftDay, QStringLiteral("15"));
    EXPECT_EQ(c.draftsLeft, QStringLiteral("12"));
    EXPECT_EQ(c.funds, QStringLiteral("Payable In U.S. Funds"));
    EXPECT_EQ(c.signs, QStringLiteral("CA"));
    EXPECT_EQ(c.date, rt::today());
    EXPECT_EQ(c.amount, QStringLiteral("40"));

    // The next check takes the highest number plus one.
    runForm(checks::UPDATECHECKS, data::CHECKS, shared::InsertRecord, [](ScriptedUser& user) {
        // Nothing is typed: a check with no name or amount is still saved and numbered.
        user.window(kCheckForm).press("OK");
    });
    ASSERT_EQ(stored(data::CHECKS).size(), 2u);
    EXPECT_EQ(stored(data::CHECKS)[1].id, 2);
}

TEST_F(ChecksCheckForm, TheMonthlyAmountTypedOverwritesTheAmount)
{
    runForm(checks::UPDATECHECKS, data::CHECKS, shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kCheckForm);
        form.type("Pay Exactly", QStringLiteral("10.00"));
        form.type("Amount", QStringLiteral("25.00"));
        // The picture fills the unused places with asterisks; the 10.00 typed first is gone.
        EXPECT_EQ(form.contents("Pay Exactly").trimmed(), QStringLiteral("$****25.00"));
        form.press("OK");
    });
    ASSERT_EQ(stored(data::CHECKS).size(), 1u);
    EXPECT_EQ(stored(data::CHECKS)[0].amount, QStringLiteral("25"));
}

TEST_F(ChecksCheckForm, EnteringThePayToLooksThePayeeUpAndOnlyAnUnknownOneOpensTheList)
{
    runForm(checks::UPDATECHECKS, data::CHECKS, shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kCheckForm);
        const int payTo = form.control("Pay To The Order Of");
        const int amount = form.control("Pay Exactly");
        // The lookup runs when the entry is entered, so the focus has to go elsewhere first.
        // Settling after each move lets the form handle it before the next.
        auto enterPayTo = [&] {
            form.window().select(amount);
            user.settle();
            form.window().select(payTo);
            user.settle();
        };
        enterPayTo(); // blank: no payee of that name
        user.window(kPayeeList).press("&Select");
        EXPECT_EQ(form.contents(payTo).trimmed(), QStringLiteral("Acme Supply"));
        form.type(payTo, QStringLiteral("acme supply"));
        enterPayTo();
        EXPECT_FALSE(user.isOpen(kPayeeList)); // found whatever its case
        form.type(payTo, QStringLiteral("Nobody"));
        enterPayTo();
        // Closing the list keeps the unknown name as typed, and OK then saves it.
        user.window(kPayeeList).press("Close");
        EXPECT_EQ(form.contents(payTo).trimmed(), QStringLiteral("Nobody"));
        form.press("OK");
    });
    ASSERT_EQ(stored(data::CHECKS).size(), 1u);
    EXPECT_EQ(stored(data::CHECKS)[0].payTo, QStringLiteral("Nobody"));
}

// What the MICR line prints: typed or brought in with a contact, anything else is refused and
// named, and the check is not saved until it is put right.
TEST_F(ChecksCheckForm, MicrFieldsAndTheDraftCountRefuseWhatTheyCannotHold)
{
    // Adds a second contact beside Dora, whose transit has a letter among its digits.
    ASSERT_TRUE(data::MAIL.open());
    data::MAIL.clear();
    data::MAI_FIRSTNAME.set(u"Old");
    data::MAI_TRANSIT.set(u"1234S6789"); // kept from an older contact
    ASSERT_TRUE(data::MAIL.add());
    ASSERT_TRUE(data::MAIL.close());
    // Gathers the refusals in order; comparing the whole list at the end also shows that no
    // accepted value took the place of an expected message.
    QStringList said;
    runForm(checks::UPDATECHECKS, data::CHECKS, shared::InsertRecord, [&](ScriptedUser& user) {
        auto form = user.window(kCheckForm);
        const int account = form.control("&Account Number:");
        form.window().select(account);
        QTest::keyClicks(form.window().widget(account), QStringLiteral("12B45"));
        // Leaving the account entry is what brings up the refusal.
        form.window().select(form.control("Memo"));
        user.settle();
        said << user.message().text();
        user.message().answer(rt::ButtonOk);
        // Spaces and the dash are accepted, so the next message read is the one about the drafts.
        form.type(account, QStringLiteral("12 345-6"));
        form.type("Drafts Left:", QStringLiteral("-1"));
        said << user.message().text();
        user.message().answer(rt::ButtonOk);
        form.type("Drafts Left:", QStringLiteral("999"));
        form.press("Select Client");
        auto list = user.window(kClientList);
        list.pickRow(1, 2); // Old, first names in order: Dora, Old
        list.press("&Select");
        // The transit came with the contact and was never typed, so it is refused only here, on
        // saving.
        form.press("OK");
        said << user.message().text();
        user.message().answer(rt::ButtonOk);
        EXPECT_TRUE(user.isOpen(kCheckForm)) << "not saved with the wrong transit";
        // The entry is the control numbered one after the one found by this text.
        form.type(form.control("&Transit:") + 1, QStringLiteral("123456789"));
        form.press("OK");
    });
    EXPECT_EQ(said, (QStringList {
        "Account Number may hold only digits, spaces and the dash: it is printed in the check's MICR line.",
        "Drafts Left must be blank or a whole number of 0 or more (999 for every month).",
        "Transit may hold only digits: it is printed in the check's MICR line." }));
    // One check, not two: the refused OK stored nothing.
    ASSERT_EQ(stored(data::CHECKS).size(), 1u);
    EXPECT_EQ(stored(data::CHECKS)[0].first, QStringLiteral("Old"));
}

TEST_F(ChecksCheckForm, BlankStockGetsNoDateOnInsertAndNoDraftFromTheClient)
{
    runForm(checks::UPDATECHECKS1, data::BLANK, shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kBlankForm);
        form.press("Select Client");
        user.window(kClientList).press("&Select");
        form.press("OK");
    });
    const std::vector<StoredCheck> checks = stored(data::BLANK);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].first, QStringLiteral("Dora"));
    // Dora has draft day 15 and 12 drafts, yet neither is carried over. A null QString equals an
    // empty one, so this holds for a blank field.
    EXPECT_EQ(checks[0].draftDay, QString());
    EXPECT_EQ(checks[0].draftsLeft, QString());
    EXPECT_EQ(checks[0].date, rt::today()); // the client copy dates it
    EXPECT_EQ(checks[0].funds, QStringLiteral("Payable In U.S. Funds"));
}

TEST_F(ChecksCheckForm, AnInsertedBlankCheckWithoutAClientHasNoDate)
{
    runForm(checks::UPDATECHECKS1, data::BLANK, shared::InsertRecord, [](ScriptedUser& user) {
        auto form = user.window(kBlankForm);
        form.type("&First Name:", QStringLiteral("Ed"));
        form.press("OK");
    });
    const std::vector<StoredCheck> checks = stored(data::BLANK);
    ASSERT_EQ(checks.size(), 1u);
    // Zero is the empty date; with no contact selected, nothing sets it.
    EXPECT_EQ(checks[0].date, 0);
}

} // namespace
