// The bank-information form over a contact in the MAIL buffer: edits stay in the buffer for
// the caller, Enter moves from field to field, the Pay To lookup and the amount copy, and the
// MICR font of the transit and account numbers.
#include "PayeeFixture.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/ProgramFonts.h"
#include "runtime/ui/Window.h"
#include "shared/procedure/HeldFiles.h"

#include <QApplication>
#include <QWidget>

namespace {

using namespace testing_checks;

// The name under which faults are injected for the contact file.
const QString kMailDisk = QStringLiteral("MAIL.TPS");

// What the form leaves in the buffer, and what is on disk.
struct Contact {
    QString bankName;
    QString transit;
    QString payTo;
    QString amount;
    friend bool operator==(const Contact&, const Contact&) = default;
};

void PrintTo(const Contact& c, std::ostream* os)
{
    *os << '{' << c.bankName.toStdString() << ", " << c.transit.toStdString() << ", " << c.payTo.toStdString()
        << ", " << c.amount.toStdString() << '}';
}

// Reads whatever record the shared MAIL buffer holds at the moment. Text is trimmed, and the
// amount is compared in its decimal text form, where 125.50 reads "125.5".
Contact contactInBuffer()
{
    return { data::MAI_BANKNAME.text().trimmed(), data::MAI_TRANSIT.text().trimmed(),
        data::MAI_PAYTO.text().trimmed(), data::MAI_AMOUNT.decimal().toText() };
}

// Sets up one contact and two payees, runs the form over that contact and keeps its response and
// the buffer it left behind.
class ChecksBankInformation : public PayeeFixture {
protected:
    void SetUp() override
    {
        PayeeFixture::SetUp();
        rt::registerProgramFonts();
        ASSERT_TRUE(data::MAIL.create());
        ASSERT_TRUE(data::MAIL.open());
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(u"Ann");
        data::MAI_BANKNAME.set(u"First Bank");
        data::MAI_TRANSIT.set(u"111000025");
        data::MAI_PAYTO.set(u"Alpha");
        ASSERT_TRUE(data::MAIL.add());
        // Taken while the file is still open after the add; runForm and stored find the contact
        // again by this number.
        contact = data::MAIL.recordNumber();
        ASSERT_TRUE(data::MAIL.close());
        // Alpha is the contact's own payee; Bravo gives the lookup cases another one to pick.
        addPayees({ { "Alpha", "" }, { "Bravo", "" } });
    }

    // Calls the form as the contact form does: the contact current in the held MAIL buffer,
    // no request.
    void runForm(const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                // Holds the file open around the call, so that the form works on the record
                // already in the buffer.
                shared::HeldFiles held;
                held.acquire(data::MAIL);
                ASSERT_TRUE(data::MAIL.get(contact));
                data::globals().SharedRequest = shared::NoRequest;
                checks::BANKINFORMATION();
                response = data::globals().SharedResponse;
                // Copied before the file is released, and before stored() reads the disk record
                // into the same buffer.
                inBuffer = contactInBuffer();
                held.releaseAll();
            },
            script);
    }

    // Overwrites the MAIL buffer with the record on disk, so what the form left there has to be
    // compared through inBuffer.
    Contact stored()
    {
        EXPECT_TRUE(data::MAIL.open());
        EXPECT_TRUE(data::MAIL.get(contact));
        const Contact c = contactInBuffer();
        data::MAIL.close();
        return c;
    }

    rt::RecordNumber contact = 0;
    Contact inBuffer;
    // The contact as SetUp stores it. The amount is never set there and so reads "0".
    const Contact before { "First Bank", "111000025", "Alpha", "0" };
};

// However the form is left, it answers 2 and leaves the edits to the caller.
struct CloseCase {
    const char* name;
    void (*leave)(WindowDriver&);
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChecksBankInformationClose : public ChecksBankInformation,
                                   public ::testing::WithParamInterface<CloseCase> { };

// Edits three fields, leaves the form in the given way and compares buffer and disk: the buffer
// must hold the new values, the disk the old ones.
TEST_P(ChecksBankInformationClose, EditsStayInTheBufferAndNothingIsWritten)
{
    runForm([&](ScriptedUser& user) {
        auto w = user.window(kBankForm);
        w.type("Bank Name:", QStringLiteral("Second Bank"));
        w.type("Transit:", QStringLiteral("222000111"));
        w.type("Monthly Amount:", QStringLiteral("125.50"));
        // Any write by the form would fail and say so.
        rt::injectFault(kMailDisk, rt::FaultPoint::Write, rt::AccessDenied);
        GetParam().leave(w);
        EXPECT_FALSE(user.isOpen(kBankForm)) << "no question is asked";
    });
    // The injected fault is still waiting to be taken, which proves that no write to the file used
    // it up.
    EXPECT_EQ(rt::takeFault(kMailDisk, rt::FaultPoint::Write), rt::AccessDenied) << "nothing was written";
    EXPECT_EQ(response, shared::Cancelled);
    // Pay To was not edited and keeps its value, and the typed "125.50" comes back as "125.5".
    EXPECT_EQ(inBuffer, (Contact { "Second Bank", "222000111", "Alpha", "125.5" }));
    EXPECT_EQ(stored(), before);
}

// All three ways share one expectation, so OK is held to the same result as Escape and the close
// box.
INSTANTIATE_TEST_SUITE_P(Ways, ChecksBankInformationClose,
    ::testing::Values(CloseCase { "Ok", [](WindowDriver& w) { w.press("OK"); } },
        CloseCase { "Escape", [](WindowDriver& w) { w.escape(); } },
        CloseCase { "CloseBox", [](WindowDriver& w) { w.close(); } }),
    [](const auto& info) { return std::string(info.param.name); });

// Follows Enter at two places in the form and then on the button: it moves the focus from a field,
// but closes the form from OK.
TEST_F(ChecksBankInformation, EnterMovesToTheNextFieldAndOnOkCloses)
{
    runForm([&](ScriptedUser& user) {
        auto w = user.window(kBankForm);
        const int checkName = w.control("Check Name:");
        w.key(checkName, Qt::Key_Return);
        EXPECT_EQ(w.window().focus(), w.control("&Address:"));
        const int amount = w.control("Monthly Amount:");
        w.key(amount, Qt::Key_Return);
        EXPECT_EQ(w.window().focus(), w.control("OK"));
        // Makes sure that Enter on the amount only reached the button, so that the next key is
        // what closes the form.
        ASSERT_TRUE(user.isOpen(kBankForm));
        w.key(w.control("OK"), Qt::Key_Return);
        EXPECT_FALSE(user.isOpen(kBankForm));
    });
    EXPECT_EQ(response, shared::Cancelled);
}

// Reaching the Pay To field checks its value against the payee file.
struct LookupCase {
    const char* name;
    const char* payTo;
    bool listOpens;
    const char* leaveList; // the button that ends the list
    const char* after;
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChecksBankInformationLookup : public ChecksBankInformation,
                                    public ::testing::WithParamInterface<LookupCase> { };

// Runs the lookup with a known payee and an unknown one, and checks both what the form shows and
// what it leaves in the buffer.
TEST_P(ChecksBankInformationLookup, PayTo)
{
    const LookupCase c = GetParam();
    ASSERT_TRUE(data::MAIL.open());
    ASSERT_TRUE(data::MAIL.get(contact));
    // The value is written to the file first, because runForm reads the contact from disk before
    // it calls the form.
    data::MAI_PAYTO.set(QString::fromLatin1(c.payTo));
    ASSERT_TRUE(data::MAIL.rewrite());
    ASSERT_TRUE(data::MAIL.close());
    bool listOpened = false;
    runForm([&](ScriptedUser& user) {
        auto w = user.window(kBankForm);
        w.key(w.control("Check Number:"), Qt::Key_Return); // Enter on to Pay To
        listOpened = user.isOpen(kPayeeList);
        if (listOpened) {
            auto list = user.window(kPayeeList);
            // The same row is picked in both cases that open the list, so the button alone decides
            // whether Bravo is taken or the old text stays.
            list.pickRow(1, 2);
            list.press(QString::fromLatin1(c.leaveList));
            EXPECT_FALSE(user.isOpen(kPayeeList)) << "the list is not opened again";
        }
        EXPECT_EQ(w.contents("Pay To:").trimmed(), QString::fromLatin1(c.after));
        w.press("OK");
    });
    // Checked outside the script, so a list that fails to open is noticed as well as one that
    // opens without need.
    EXPECT_EQ(listOpened, c.listOpens);
    EXPECT_EQ(inBuffer.payTo, QString::fromLatin1(c.after));
}

// "bRAVO" matches Bravo without regard to case and keeps its own spelling. "Nobody" opens the list
// and becomes Bravo with "&Select", but stays with "Close".
INSTANTIATE_TEST_SUITE_P(Values, ChecksBankInformationLookup,
    ::testing::Values(LookupCase { "AnotherCaseIsAccepted", "bRAVO", false, "", "bRAVO" },
        LookupCase { "UnknownTakesTheSelection", "Nobody", true, "&Select", "Bravo" },
        LookupCase { "UnknownClosedStaysAsItWas", "Nobody", true, "Close", "Nobody" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChecksBankInformation, TransitAndAccountShowInTheMicrFont)
{
    runForm([&](ScriptedUser& user) {
        auto w = user.window(kBankForm);
        for (const char* prompt : { "Transit:", "Account Number:" }) {
            const QFont f = w.window().widget(w.control(prompt))->font();
            EXPECT_EQ(f.family(), QString::fromLatin1(rt::kMicrFamily)) << prompt;
            EXPECT_GE(f.pointSize(), 14) << prompt;
        }
        // The check number must have another font, which shows that the MICR font is set on the
        // two number fields and not on the whole form.
        EXPECT_NE(w.window().widget(w.control("Check Number:"))->font().family(),
            QString::fromLatin1(rt::kMicrFamily));
        w.press("OK");
    });
}

} // namespace
