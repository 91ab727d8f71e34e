// The choice of the number to dial: which buttons show, their texts and access keys, how the
// window closes up around the numbers given, and which number is rung.
#include "DiallerFixture.h"

#include "runtime/devices/testing/SerialLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace {

using namespace testing_contacts;

// The tests call dial() with a Numbers value and drive the windows from a callback while they are
// open. Afterwards they check result and the serial calls logged in port. Tests that go through
// several cases call SetUp and TearDown themselves around each case, so that every case starts
// with an empty log. The test framework makes its own calls around the body as well, so both
// methods must bear being run twice in a row.
class ContactsNumberChoice : public DiallerFixture {
protected:
    void SetUp() override
    {
        DiallerFixture::SetUp();
        storeConfig(QStringLiteral("COM1"), 0);
        // Drops whatever was logged up to here, so that the checks on port.calls() see only the
        // dial of the current case.
        port.clear();
    }

    // What the dialling window rang, or "" when it never opened.
    QString dialled() const
    {
        // The prefix "WriteComm 0 ATDT" is 16 characters long, so mid(16) starts at the number,
        // and chopped(1) takes off the single character that ends the command. Only the first dial
        // command is read; later ones would go unnoticed.
        const QStringList writes = port.calls().filter(QStringLiteral("WriteComm 0 ATDT"));
        return writes.isEmpty() ? QString() : writes.first().mid(16).chopped(1);
    }

    // Lives for the whole test, across the SetUp calls made inside a loop, which is why SetUp has
    // to clear it.
    rt::testing::SerialLog port;
};

// The position is the slot: label n belongs to number n of Numbers and to button n of the choice
// window.
const std::array<QString, 3> kPhoneLabels { QStringLiteral("Home Phone"), QStringLiteral("Work Phone"),
    QStringLiteral("Cell Phone") };

TEST_F(ContactsNumberChoice, TheButtonsOfTheNumbersGivenCloseUpFromTheTop)
{
    struct Case {
        const char* name;
        Numbers given;
        QStringList buttons; // texts of the shown number buttons, top to bottom
        QList<int> tops; // and their y
        int cancelTop;
        int height;
    };
    // Rows are 14 units apart from y 10. Cancel lies 18 below the last row and the window ends 17
    // below the top of Cancel: three rows give 38 + 18 = 56 and 56 + 17 = 73, two give 42 and 59.
    // An access key is the first character no earlier button has taken. After "&555-1" has the 5,
    // "555-2" must go on to its dash, giving "555&-2".
    const Case cases[] = {
        { "three numbers", { { "555-1", "555-2", "555-3" }, kPhoneLabels, {} },
            { "&Home Phone  555-1", "&Work Phone  555-2", "&Cell Phone  555-3" }, { 10, 24, 38 }, 56, 73 },
        { "numbers 1 and 2", { { "555-1", "555-2", "" }, kPhoneLabels, {} },
            { "&Home Phone  555-1", "&Work Phone  555-2" }, { 10, 24 }, 42, 59 },
        { "numbers 1 and 3", { { "555-1", "", "555-3" }, kPhoneLabels, {} },
            { "&Home Phone  555-1", "&Cell Phone  555-3" }, { 10, 24 }, 42, 59 },
        { "numbers 2 and 3: no button for the blank first", { { "  ", "555-2", "555-3" }, kPhoneLabels, {} },
            { "&Work Phone  555-2", "&Cell Phone  555-3" }, { 10, 24 }, 42, 59 },
        { "two faxes: the second takes the a", { { "555-1", "555-2", "" }, { "Fax", "Fax", "" }, {} },
            { "&Fax  555-1", "F&ax  555-2" }, { 10, 24 }, 42, 59 },
        { "same words: each takes a letter none before took",
            { { "555-1", "555-2", "555-3" }, { "Phone", "Phone", "Phone" }, {} },
            { "&Phone  555-1", "P&hone  555-2", "Ph&one  555-3" }, { 10, 24, 38 }, 56, 73 },
        { "no label: the number itself", { { "555-1", "555-2", "" }, { "", "", "" }, {} },
            { "&555-1", "555&-2" }, { 10, 24 }, 42, 59 },
    };
    // Top of the latest window with three rows. The three-row case has to stay first in the table,
    // because the centre is not compared while this is 0.
    int fullTop = 0;
    for (const Case& c : cases) {
        SetUp();
        QStringList buttons;
        QList<int> tops;
        rt::DluRect cancel;
        rt::DluRect window;
        dial(c.given, [&](ScriptedUser& user) {
            WindowDriver w = user.window(kChoiceWindow);
            EXPECT_EQ(w.title(), QStringLiteral("Select Number to Dial...")) << c.name;
            // Controls 1 to 3 are the number buttons in slot order. Hidden ones are skipped, so
            // the lists hold only what shows and can be compared with the closed-up rows.
            for (int b = 1; b <= 3; ++b) {
                if (!w.isShown(b))
                    continue;
                buttons << w.window().text(b);
                tops << w.window().position(b).y;
            }
            // Positions are read before Cancel is pressed, while the window still exists.
            cancel = w.window().position(w.control("&Cancel"));
            window = w.window().geometry();
            w.press("&Cancel");
        });
        EXPECT_EQ(buttons, c.buttons) << c.name;
        EXPECT_EQ(tops, c.tops) << c.name;
        EXPECT_EQ(cancel, (rt::DluRect { 48, c.cancelTop, 36, 12 })) << c.name;
        EXPECT_EQ(window.width, 132) << c.name;
        EXPECT_EQ(window.height, c.height) << c.name;
        // A window of 59 is 14 lower in height than one of 73, so with a fixed centre its top
        // moves down by half of that, 7. The tolerance of 1 allows for rounding.
        if (c.height == 73)
            fullTop = window.y;
        else if (fullTop != 0) {
            EXPECT_NEAR(window.y - fullTop, 7, 1) << c.name << ": the centre stays where it was";
        }
        EXPECT_EQ(result, 0) << c.name;
        // Cancelling the choice must leave the port wholly untouched, not merely undialled.
        EXPECT_TRUE(port.calls().isEmpty()) << c.name;
        TearDown();
    }
}

TEST_F(ContactsNumberChoice, EachButtonRingsItsNumberWhileTheChoiceWaitsBehind)
{
    // The third member goes in front of what is rung: "555-1" is dialled as "1-555-1", while the
    // window's line shows the number without it.
    const Numbers three { { "555-1", "555-2", "555-3" }, kPhoneLabels, QStringLiteral("1-") };
    for (const char* button : { "&Home Phone  555-1", "&Work Phone  555-2", "&Cell Phone  555-3" }) {
        SetUp();
        bool choiceBehind = false;
        QString line;
        dial(three, [&](ScriptedUser& user) {
            user.window(kChoiceWindow).press(QLatin1String(button));
            WindowDriver w = user.window(kDialWindow);
            // Noted while the dialling window is open; once the dial has run to its end, the
            // choice must be gone too.
            choiceBehind = user.isOpen(kChoiceWindow);
            line = w.contents(1).trimmed();
            tickToTheEnd(user);
            EXPECT_FALSE(user.isOpen(kChoiceWindow)) << button;
        });
        // Takes the expected values from the button text. For "&Home Phone  555-1" the last five
        // characters are the number; without the ampersand, the part before the double space is
        // "Home Phone".
        const QString number = QLatin1String(button).right(5);
        const QString label = QString::fromLatin1(button).mid(1).section(QStringLiteral("  "), 0, 0);
        EXPECT_TRUE(choiceBehind) << button;
        EXPECT_EQ(line, number + QStringLiteral("  (") + label + u')') << button;
        EXPECT_EQ(dialled(), QStringLiteral("1-") + number) << button;
        EXPECT_EQ(result, 1) << button;
        TearDown();
    }
}

// With one number left there is nothing to choose, with none nothing to ring.
TEST_F(ContactsNumberChoice, ASingleNumberIsRungAtOnceAndNoneRingsNothing)
{
    for (int slot = 0; slot < 3; ++slot) {
        SetUp();
        Numbers one { {}, kPhoneLabels, {} };
        one.numbers[std::size_t(slot)] = QStringLiteral("555-%1").arg(slot + 1);
        QStringList opened;
        dial(one, [&](ScriptedUser& user) {
            // Waits for the dialling window before the open windows are listed; the list must then
            // hold that window alone, with no choice behind it.
            user.window(kDialWindow);
            opened = user.openWindowNames();
            tickToTheEnd(user);
        });
        EXPECT_EQ(opened, QStringList({ kDialWindow })) << "slot " << slot;
        EXPECT_EQ(dialled(), QStringLiteral("555-%1").arg(slot + 1)) << "slot " << slot;
        EXPECT_EQ(result, 1) << "slot " << slot;
        TearDown();
    }
    SetUp();
    // A number of blanks counts as not given, so no window opens and the callback has nothing to
    // do.
    dial({ { "", "   ", "" }, kPhoneLabels, {} }, [](ScriptedUser&) {});
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(port.calls().isEmpty());
}

// A person at the keyboard and mouse: Alt and the access key press the work number's button,
// the mouse cancels the dial.
TEST_F(ContactsNumberChoice, TheAccessKeyChoosesAndTheMouseCancels)
{
    const Numbers three { { "555-1", "555-2", "555-3" }, kPhoneLabels, {} };
    bool workPressed = false;
    dial(three, [&](ScriptedUser& user) {
        WindowDriver choice = user.window(kChoiceWindow);
        QWidget* top = choice.window().widget()->window();
        // QApplication::focusWidget() returns null unless a window of the application is active,
        // and the key click needs a widget to go to.
        QApplication::setActiveWindow(top);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        // Has to be read straight after the key, before events are processed and the button comes
        // up again.
        workPressed = qobject_cast<QAbstractButton*>(choice.window().widget(2))->isDown();
        // A button pressed by its access key shows itself pressed a moment before it clicks.
        const QDeadlineTimer deadline(10000);
        while (!user.isOpen(kDialWindow) && !deadline.hasExpired())
            user.settle();
        WindowDriver w = user.window(kDialWindow);
        tick(user);
        tick(user);
        QTest::mouseClick(w.window().widget(w.control("&Cancel")), Qt::LeftButton);
        user.settle();
        answerMessages(user);
    });
    EXPECT_TRUE(workPressed);
    EXPECT_EQ(dialled(), QStringLiteral("555-2"));
    // A dial that is cancelled midway must still close the port, as the last call made on it.
    EXPECT_EQ(port.calls().last(), QStringLiteral("CloseComm 0"));
    EXPECT_EQ(result, 0);
}

} // namespace
