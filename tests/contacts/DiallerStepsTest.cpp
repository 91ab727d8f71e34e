// The dialler's calls on the serial port, through a stand-in that records them and fails
// where told: the sequence of one dial, what each failure shows and what follows it, the
// countdown against a set clock, and where the port name comes from.
#include "DiallerFixture.h"

#include "runtime/devices/testing/SerialLog.h"

namespace {

using namespace testing_contacts;

class ContactsDiallerSteps : public DiallerFixture {
protected:
    void SetUp() override
    {
        DiallerFixture::SetUp();
        storeConfig(QStringLiteral("COM1"), 0);
    }

    // One dial of the work number, stepped to its end.
    void dialToTheEnd()
    {
        dial(work, [&](ScriptedUser& user) { tickToTheEnd(user); });
    }

    const Numbers work { { QString(), QStringLiteral("555-1234"), QString() },
        { QStringLiteral("Home Phone"), QStringLiteral("Work Phone"), QStringLiteral("Cell Phone") }, {} };
    rt::testing::SerialLog port;
};

const QStringList kOpen { "OpenComm COM1 1024 128", "GetCommState 0", "BuildCommDCB COM1:1200,N,8,1",
    "SetCommState 0 1200,N,8,1", "FlushComm 0 0" };
const QStringList kDial { "SetCommEventMask 0 1", "WriteComm 0 ATDT555-1234\r", "GetCommError 0" };
const QStringList kHangUp { "SetCommState 0 1200,N,8,1", "WriteComm 0 ATH\r", "GetCommError 0",
    "FlushComm 0 0", "CloseComm 0" };

TEST_F(ContactsDiallerSteps, OneDialOpensSetsUpDialsAndHangsUpInThatOrder)
{
    dialToTheEnd();
    EXPECT_EQ(port.calls(), kOpen + kDial + kHangUp);
    EXPECT_EQ(result, 1) << "a ring time of 0 runs out on the first countdown step";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(ContactsDiallerSteps, EachFailureIsReportedAndTheDialGoesOnAsFarAsItCan)
{
    struct Case {
        const char* call;
        int nth; // 0: every call
        int answer;
        const char* message;
        QStringList calls;
        int result;
    };
    const Case cases[] = {
        { "OpenComm", 0, -2, "Modem in use by another application!", { kOpen[0] }, 0 },
        { "OpenComm", 0, -3, "Error OPENING Port COM1: -3", { kOpen[0] }, 0 },
        { "BuildCommDCB", 0, -1, "Error Building DCB: -1", kOpen + kDial + kHangUp, 1 },
        { "SetCommState", 1, -1, "Error Setting Port: -1", kOpen + kDial + kHangUp, 1 },
        { "FlushComm", 1, -1, "Error Flushing Port: -1", kOpen + kDial + kHangUp, 1 },
        // The dial command did not go out whole: nobody rings, the modem is hung up.
        { "WriteComm", 1, 7, "Error Sending Data to Port: 7", kOpen + kDial.mid(0, 2) + kHangUp, 0 },
        { "WriteComm", 1, -1, "Error Sending Data to Port: -1", kOpen + kDial.mid(0, 2) + kHangUp, 0 },
        { "GetCommError", 1, 2, "GetCommError() returns: 2", kOpen + kDial + kHangUp, 1 },
        { "SetCommState", 2, -1, "Error Setting Port COM1: -1", kOpen + kDial + kHangUp, 1 },
        // A short hang-up command skips the error state, as a short dial command does.
        { "WriteComm", 2, 2, "Error Sending ATH to Port: 2",
            kOpen + kDial + QStringList { kHangUp[0], kHangUp[1], kHangUp[3], kHangUp[4] }, 1 },
        { "GetCommError", 2, 4, "GetCommError() returns: 4", kOpen + kDial + kHangUp, 1 },
        { "FlushComm", 2, -1, "Error Flushing Port: -1", kOpen + kDial + kHangUp, 1 },
        { "CloseComm", 0, 3, "Error Closing Port COM1: 3", kOpen + kDial + kHangUp, 1 },
    };
    for (const Case& c : cases) {
        SetUp();
        const QString name = QStringLiteral("%1 #%2 answering %3").arg(c.call).arg(c.nth).arg(c.answer);
        rt::testing::SerialLog failing;
        failing.answer(QLatin1String(c.call), c.answer, c.nth);
        dialToTheEnd();
        EXPECT_EQ(messages, QStringList({ QLatin1String(c.message) })) << name.toStdString();
        EXPECT_EQ(failing.calls(), c.calls) << name.toStdString();
        EXPECT_EQ(result, c.result) << name.toStdString();
        TearDown();
    }
}

TEST_F(ContactsDiallerSteps, CancelBeforeTheFirstStepLeavesThePortAlone)
{
    dial(work, [&](ScriptedUser& user) { user.window(kDialWindow).press("&Cancel"); });
    EXPECT_TRUE(port.calls().isEmpty()) << port.calls().join(u'|').toStdString();
    EXPECT_EQ(result, 0);
}

// Ticks that come while a message waits for its answer start no second step: the open step
// ends first, and the dial follows on a tick of its own.
TEST_F(ContactsDiallerSteps, AMessageHoldsTheStepsUntilItIsAnswered)
{
    port.answer(QStringLiteral("BuildCommDCB"), -1);
    QStringList whileAsking;
    QStringList afterTheAnswer;
    dial(work, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDialWindow);
        w.window().post(rt::EventKind::Timer);
        rt::testing::MessageDriver box = user.message();
        for (int i = 0; i < 3; ++i) {
            w.window().post(rt::EventKind::Timer);
            user.settle();
        }
        whileAsking = port.callNames();
        box.answer(rt::ButtonOk);
        afterTheAnswer = port.callNames();
        tickToTheEnd(user);
    });
    EXPECT_EQ(whileAsking, QStringList({ "OpenComm", "GetCommState", "BuildCommDCB" }));
    EXPECT_EQ(afterTheAnswer.mid(0, 5),
        QStringList({ "OpenComm", "GetCommState", "BuildCommDCB", "SetCommState", "FlushComm" }));
    EXPECT_EQ(afterTheAnswer.size(), kOpen.size() + kDial.size()) << "the tick queued meanwhile dials, once";
    EXPECT_EQ(port.calls(), kOpen + kDial + kHangUp);
    EXPECT_EQ(result, 1);
}

// The program closing while the modem hangs up (its one-second wait lets other windows
// work) finds the hang-up under way: it runs once.
TEST_F(ContactsDiallerSteps, ASecondCloseDuringTheHangUpRunsNoSecondHangUp)
{
    rt::Window* dialling = nullptr;
    bool closedAgain = false;
    dial(work, [&](ScriptedUser& user) {
        WindowDriver w = user.window(kDialWindow);
        tick(user);
        tick(user);
        dialling = &w.window();
        rt::setClockForTesting([&] {
            if (!closedAgain && port.calls().last().startsWith(QLatin1String("GetCommError"))
                && port.calls().size() > kOpen.size() + kDial.size()) {
                dialling->post(rt::EventKind::CloseDown);
                closedAgain = true;
            }
            return now++;
        });
        w.press("&Cancel");
        answerMessages(user);
    });
    rt::setClockForTesting({});
    EXPECT_TRUE(closedAgain);
    EXPECT_EQ(port.calls(), kOpen + kDial + kHangUp);
    EXPECT_EQ(result, 0);
}

// The countdown shows the remaining ring time to a tenth of a second, read off the clock.
TEST_F(ContactsDiallerSteps, TheCountdownFollowsTheClock)
{
    struct Case {
        int ringTime;
        int after; // hundredths since the dial command
        const char* shown; // "" when the countdown has ended
    };
    const Case cases[] = {
        { 30, 10, "Pick-up phone within 29.9 seconds..." }, { 30, 0, "Pick-up phone within 30.0 seconds..." },
        { 30, 2996, "Pick-up phone within  0.0 seconds..." },
        { 30, 3000, "Pick-up phone within  0.0 seconds..." }, { 30, 3001, "" },
        { 0, 0, "Pick-up phone within  0.0 seconds..." }, { 0, 1, "" },
        { 150, 10, "Pick-up phone within 149.9 seconds..." }, // too long for four places
        { 255, 0, "Pick-up phone within 255.0 seconds..." }, { 30, -1, "" }, // the clock passed midnight
    };
    for (const Case& c : cases) {
        SetUp();
        storeConfig(QStringLiteral("COM1"), c.ringTime);
        QString shown = QStringLiteral("never looked");
        bool over = false;
        dial(work, [&](ScriptedUser& user) {
            WindowDriver w = user.window(kDialWindow);
            tick(user);
            const rt::TimeValue dialledAt = now;
            tick(user);
            now = dialledAt + c.after;
            tick(user);
            shown = countdown(w);
            tick(user);
            over = !user.isOpen(kDialWindow);
            if (!over)
                w.press("&Cancel");
            answerMessages(user);
        });
        const std::string name = QStringLiteral("%1 s after %2").arg(c.ringTime).arg(c.after).toStdString();
        if (*c.shown) {
            EXPECT_EQ(shown, QLatin1String(c.shown)) << name;
            EXPECT_FALSE(over) << name;
            EXPECT_EQ(result, 0) << name;
        } else {
            EXPECT_EQ(shown, QString()) << name << ": the line keeps what it showed";
            EXPECT_TRUE(over) << name;
            EXPECT_EQ(result, 1) << name;
        }
        TearDown();
    }
}

// The dialler reads the port from the CONFIG buffer of the thread that holds the file, and a
// runtime thread that holds it not (a browse of its own) reads the stored record.
TEST_F(ContactsDiallerSteps, ThePortComesFromTheBufferOrElseFromTheFile)
{
    storeConfig(QStringLiteral("COM3"), 0);
    onConfigRead = [] { data::CON_COMMPORT.set(QStringLiteral("COM2")); };
    dial(work, [&](ScriptedUser& user) { tickToTheEnd(user); });
    dial(
        work, [&](ScriptedUser& user) { tickToTheEnd(user); }, false);
    QStringList opened = port.calls().filter(QStringLiteral("OpenComm"));
    EXPECT_EQ(opened, QStringList({ "OpenComm COM2 1024 128", "OpenComm COM3 1024 128" }));
}

} // namespace
