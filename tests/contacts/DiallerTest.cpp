// The dialler against a modem on a pseudo-terminal: the bytes the modem receives, the line
// settings, the countdown, cancelling, and ports that cannot be used.
#include "DiallerFixture.h"
#include "support/PseudoModem.h"

#include <QSerialPort>

namespace {

using namespace testing_contacts;
using testing_support::PseudoModem;

// Runs whole dials over a pseudo-terminal and compares the bytes that reach its far end, the
// messages shown and the result of DIAL_. The fixture holds the window's timer, so a dial moves
// only when a test calls tick: the first tick opens the port, the second sends the dial command,
// and later ones count down until the hang-up. The result is 1 when the ring time ran out and 0
// when the dial was cancelled or the port did not open.
const QByteArray kDial("ATDT1-555-1234\r");
const QByteArray kHangUp("ATH\r");

class ContactsDialler : public DiallerFixture {
protected:
    // The base class comes first because it sets up the data folder that the CONFIG record is
    // written to. The ring time of 30 seconds is what the countdown figures below start from.
    void SetUp() override
    {
        DiallerFixture::SetUp();
        storeConfig(QStringLiteral("COM1"), 30);
    }

    const Numbers home { { QStringLiteral("555-1234"), QString(), QString() },
        { QStringLiteral("Home Phone"), QStringLiteral("Work Phone"), QStringLiteral("Cell Phone") },
        QStringLiteral("1-") };
};

TEST_F(ContactsDialler, ADialRingsForTheRingTimeThenHangsUp)
{
    PseudoModem modem;
    QStringList lines;
    dial(home, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDialWindow);
        EXPECT_EQ(w.title(), QStringLiteral("Dialing Phone..."));
        EXPECT_EQ(w.contents(1).trimmed(), QStringLiteral("555-1234  (Home Phone)"));
        EXPECT_EQ(countdown(w), QString());
        tick(user); // opens the port
        EXPECT_EQ(modem.lineSettings(), QStringLiteral("1200,N,8,1"));
        EXPECT_EQ(modem.received(), QByteArray());
        // Taken before the dialling tick, because each clock reading moves the clock on by a
        // hundredth. Setting the clock from this base keeps the figures exact: 10 hundredths
        // later, 30.0 seconds have become 29.9.
        const rt::TimeValue dialledAt = now;
        tick(user); // dials
        EXPECT_EQ(modem.received(kDial.size()), kDial) << "prefix and number in one command";
        for (int tenths : { 1, 2, 3 }) {
            now = dialledAt + 10 * tenths;
            tick(user);
            lines << countdown(w);
        }
        // One hundredth past the 3000 that make up 30 seconds. This tick only ends the countdown:
        // the line keeps its 29.7 and the window stays open until the next tick.
        now = dialledAt + 3001;
        tick(user); // the ring time is over
        lines << countdown(w);
        EXPECT_TRUE(user.isOpen(kDialWindow));
        tick(user);
        EXPECT_FALSE(user.isOpen(kDialWindow));
    });
    EXPECT_EQ(lines,
        QStringList({ "Pick-up phone within 29.9 seconds...", "Pick-up phone within 29.8 seconds...",
            "Pick-up phone within 29.7 seconds...", "Pick-up phone within 29.7 seconds..." }));
    EXPECT_EQ(modem.received(kHangUp.size()), kHangUp);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(ContactsDialler, CancelWhileItRingsHangsUpAndAnswersNotDialled)
{
    PseudoModem modem;
    QString hangingUp;
    dial(home, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDialWindow);
        tick(user);
        tick(user);
        tick(user);
        // The number has already been sent by now, so cancelling must still send the hang-up
        // command, although the result says not dialled.
        w.press("&Cancel");
        answerMessages(user);
    });
    EXPECT_EQ(modem.received(kDial.size() + kHangUp.size()), kDial + kHangUp);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// The port is given up at the end of every dial, so the next one finds it free.
TEST_F(ContactsDialler, EachDialFindsThePortFreeAgain)
{
    PseudoModem modem;
    for (int round = 1; round <= 2; ++round) {
        dial(home, [&](ScriptedUser& user) {
            user.window(kDialWindow);
            tick(user);
            tick(user);
            user.window(kDialWindow).press("&Cancel");
            answerMessages(user);
        });
        // One modem serves both rounds, and the second again expects exactly one dial and one
        // hang-up, with nothing left over from the first.
        EXPECT_EQ(modem.received(kDial.size() + kHangUp.size()), kDial + kHangUp) << "round " << round;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(ContactsDialler, APortHeldByAnotherOpenerIsInUse)
{
    PseudoModem modem;
    // QSerialPort opens a port for exclusive use, and this one stays open until the test ends, so
    // the dialler's own attempt on the first tick is turned away.
    QSerialPort other(modem.path());
    ASSERT_TRUE(other.open(QIODevice::ReadWrite)) << other.errorString().toStdString();
    dial(home, [&](ScriptedUser& user) {
        tick(user);
        EXPECT_FALSE(user.isOpen(kDialWindow)) << "the window closes after the message";
    });
    EXPECT_EQ(messages, QStringList({ "Modem in use by another application!" }));
    EXPECT_EQ(modem.received(), QByteArray());
    EXPECT_EQ(result, 0);
}

// Names that are no serial device on this machine, through the real device table.
TEST_F(ContactsDialler, APortThatWillNotOpenIsReportedWithItsNameAndCode)
{
    struct Case {
        const char* port;
        const char* message;
    };
    const Case cases[] = {
        { "LPT1", "Error OPENING Port LPT1: -1" }, // no serial port name
        { "COM7", "Error OPENING Port COM7: -1" }, // beyond the four serial ports
        { "USB9", "Error OPENING Port USB9: -4" }, // no such adapter plugged in
    };
    for (const Case& c : cases) {
        // Starts each case with an empty message list and a result of 99, so the single message
        // and the 0 checked below can only come from this dial.
        SetUp();
        storeConfig(QLatin1String(c.port), 30);
        dial(home, [&](ScriptedUser& user) { tick(user); });
        EXPECT_EQ(messages, QStringList({ QLatin1String(c.message) })) << c.port;
        EXPECT_EQ(result, 0) << c.port;
        TearDown();
    }
}

} // namespace
