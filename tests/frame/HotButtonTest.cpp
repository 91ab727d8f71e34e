/*
 * Drives a picture button with simulated mouse, keyboard and accessibility input and checks the
 * clicks, sounds, image, bevel, icon shift and label text that result. The fixture's make() builds
 * a button from an options word and a pair of sounds inside a plain window and counts its clicked
 * signal, while the sound log gathers what is played. Tests send events in the button's own
 * coordinates and compare the state it reports. The log and the click count carry over from one
 * button to the next, so tests that loop over cases reset what they compare and delete the old
 * button before building another.
 */
#include "frame/HotButton.h"
#include "frame/ProgramResources.h"
#include "runtime/devices/testing/SoundLog.h"

#include <QAccessible>
#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using frame::Bevel;
using frame::ColorRef;
using frame::HotButton;
using Image = frame::HotButton::Image;

// In the button's coordinates: the panel is (0,0) 60 x 60, the label below it.
const QPoint kInside(30, 30);
// make() puts the panel's corner at (20,20) and the label's top at y 85 in the window, so the
// label begins at y 65 of the button, is 20 high, and has (30,75) at its middle.
const QPoint kOnLabel(30, 75);
// This is (170,170) in the 200 x 200 window: off the button but still over the window.
const QPoint kFarOff(150, 150);

class FrameHotButton : public ::testing::Test {
protected:
    // Builds, wires and shows a button, leaving it in the button member as well as returning it.
    // The counter is connected here, before a test can add its own handler; Qt calls handlers in
    // connection order, so clicks is already raised when the test's handler runs.
    HotButton& make(std::uint16_t options, const char* pressSound = "Click.WAV",
        const char* releaseSound = "Click.WAV", const char* pressedText = "")
    {
        frame::HotButtonParameters p;
        p.clear();
        p.firstControl = 15000;
        p.imageControl = 3;
        p.panelControl = 4;
        p.labelControl = 5;
        p.normalLabelColor = ColorRef::rgb(0, 0, 0);
        p.normalPanelColor = ColorRef::none();
        p.hoverLabelColor = ColorRef::rgb(0, 0, 255);
        p.hoverPanelColor = ColorRef::rgb(255, 255, 224);
        p.backgroundColor = ColorRef::none();
        p.tip = "Names And Information";
        p.pressedText = pressedText;
        p.pressSound = pressSound;
        p.releaseSound = releaseSound;
        p.options = options;
        frame::HotButtonControls controls { frame::programIcon("COMPUER.ICO"), "N", QRect(20, 20, 60, 60),
            QRect(20, 85, 60, 20) };
        button = new HotButton(&window);
        nextControl = button->setup(p, controls);
        QObject::connect(button, &HotButton::clicked, [this] { ++clicks; });
        window.resize(200, 200);
        window.show();
        // In the looping tests the window is already visible on later calls, and Qt keeps a child
        // added to a visible parent hidden until it is shown itself.
        button->show();
        move(kFarOff); // the mouse starts away from the panel
        return *button;
    }

    void press(QPoint at) { QTest::mousePress(button, Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(button, Qt::LeftButton, {}, at); }
    void move(QPoint at) { QTest::mouseMove(button, at); }

    QWidget window;
    rt::testing::SoundLog sounds;
    // The window is its parent and destroys whatever button a test leaves behind. After a test's
    // own delete the pointer dangles until the next make(), so press(), release() and move() must
    // not be called in between.
    HotButton* button = nullptr;
    int nextControl = 0;
    int clicks = 0;
};

// The main menu's four kinds of picture button.
TEST_F(FrameHotButton, ClickInsidePlaysItsSoundsThenReportsOnce)
{
    struct Case {
        const char* what;
        std::uint16_t options;
        const char* pressSound;
        const char* releaseSound;
        QStringList expected;
    };
    // 0x60C3 contains the 0x40 bit and 0x7000 does not, so the last case expects silence although
    // it is given both sound names.
    const Case cases[] = {
        { "names", 0x60C3, "Click.WAV", "Click.WAV", { "Click.WAV", "Click.WAV" } },
        { "checks", 0x60C3, "CASH1.WAV", "CASH1.WAV", { "CASH1.WAV", "CASH1.WAV" } },
        { "exit", 0x60C3, "Click.WAV", "OPEN.WAV", { "Click.WAV", "OPEN.WAV" } },
        { "information, without 0x40", 0x7000, "Click.WAV", "Click.WAV", {} },
    };
    for (const Case& c : cases) {
        sounds.clear();
        clicks = 0;
        HotButton& b = make(c.options, c.pressSound, c.releaseSound);
        // A copy taken inside the click handler fixes the order: the log read after release()
        // would look the same whether the release sound came before or after the signal.
        QStringList soundsAtClick;
        QObject::connect(&b, &HotButton::clicked, [&] { soundsAtClick = sounds.played(); });
        move(kInside);
        press(kInside);
        EXPECT_EQ(clicks, 0) << c.what;
        release(kInside);
        EXPECT_EQ(clicks, 1) << c.what;
        EXPECT_EQ(sounds.played(), c.expected) << c.what;
        EXPECT_EQ(soundsAtClick, c.expected) << c.what << ": the release sound starts before the action";
        EXPECT_EQ(b.shownImage(), Image::Normal) << c.what;
        EXPECT_FALSE(b.isHeld()) << c.what;
        // Deleting the button also drops its connection to the handler above, which refers to this
        // iteration's soundsAtClick.
        delete button;
    }
}

TEST_F(FrameHotButton, SlidingOffAndReleasingRunsNothingAndPlaysOnlyThePressSound)
{
    HotButton& b = make(0x60C3);
    move(kInside);
    press(kInside);
    EXPECT_EQ(b.shownImage(), Image::Pressed);
    // The label belongs to the button's widget but not to its panel, so moving there already
    // counts as sliding off, while the hold lasts until the mouse button is let go.
    move(kOnLabel);
    EXPECT_EQ(b.shownImage(), Image::Normal) << "sliding off releases the look";
    EXPECT_TRUE(b.isHeld());
    move(kInside);
    EXPECT_EQ(b.shownImage(), Image::Pressed) << "sliding back presses it again";
    move(kFarOff);
    release(kFarOff);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sounds.played(), QStringList({ "Click.WAV" }));
    EXPECT_EQ(b.shownImage(), Image::Normal);
    EXPECT_FALSE(b.isHeld());
}

TEST_F(FrameHotButton, ThePanelsEdgesAreInside)
{
    struct Case {
        QPoint release;
        bool clicks;
    };
    // Both edges count, so x and y run from 0 to 60 inclusive. QRect::contains on a 60-wide
    // rectangle at 0 would stop at 59 and turn the (60,60) case into a miss.
    const Case cases[] = {
        { QPoint(0, 0), true },
        { QPoint(60, 60), true }, // left + width, top + height
        { QPoint(61, 30), false },
        { QPoint(30, 61), false },
        { QPoint(-1, 30), false },
    };
    for (const Case& c : cases) {
        clicks = 0;
        make(0x60C3);
        press(kInside);
        release(c.release);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.release.x() << "," << c.release.y();
        delete button;
    }
}

TEST_F(FrameHotButton, LooksFollowTheOptions)
{
    struct Look {
        Image image;
        Bevel bevel;
        bool shifted;
    };
    struct Case {
        const char* what;
        std::uint16_t options;
        Look normal, hover, pressed;
    };
    // 0x60C3 and 0x6043 differ in the 0x80 bit alone, and their expected looks differ only in the
    // pressed icon: it stays put with the bit and shifts without it.
    const Case cases[] = {
        { "information 0x7000: hover bevel and shifting icon", 0x7000, { Image::Normal, Bevel::Flat, false },
            { Image::Hover, Bevel::Raised, false }, { Image::Pressed, Bevel::Lowered, true } },
        { "0x60C3: the panel keeps its bevel, the icon stays", 0x60C3,
            { Image::Normal, Bevel::Raised, false }, { Image::Hover, Bevel::Raised, false },
            { Image::Pressed, Bevel::Raised, false } },
        { "word 0x6043: the icon shifts", 0x6043, { Image::Normal, Bevel::Raised, false },
            { Image::Hover, Bevel::Raised, false }, { Image::Pressed, Bevel::Raised, true } },
        { "no hover options", 0x0040, { Image::Normal, Bevel::Flat, false },
            { Image::Normal, Bevel::Flat, false }, { Image::Pressed, Bevel::Lowered, true } },
    };
    auto expectLook = [](const HotButton& b, const Look& l, const std::string& where) {
        EXPECT_EQ(b.shownImage(), l.image) << where;
        EXPECT_EQ(b.bevel(), l.bevel) << where;
        EXPECT_EQ(b.iconShifted(), l.shifted) << where;
    };
    for (const Case& c : cases) {
        HotButton& b = make(c.options);
        expectLook(b, c.normal, std::string(c.what) + ", normal");
        move(kInside);
        expectLook(b, c.hover, std::string(c.what) + ", hover");
        press(kInside);
        expectLook(b, c.pressed, std::string(c.what) + ", pressed");
        release(kInside);
        // The pointer is still on the panel here, yet the look expected after a release is the
        // normal one, not the hover one.
        expectLook(b, c.normal, std::string(c.what) + ", released");
        // One more move on the panel, a pixel along, comes before the pointer leaves, so the last
        // check follows a move from panel to label rather than the release alone.
        move(kInside + QPoint(1, 0));
        move(kOnLabel);
        expectLook(b, c.normal, std::string(c.what) + ", left");
        delete button;
    }
}

TEST_F(FrameHotButton, PressedTextShowsOnlyWhilePressed)
{
    HotButton& b = make(0x60C3, "Click.WAV", "Click.WAV", "Opening...");
    EXPECT_EQ(b.shownText(), "N");
    press(kInside);
    EXPECT_EQ(b.shownText(), "Opening...");
    release(kInside);
    EXPECT_EQ(b.shownText(), "N");
}

TEST_F(FrameHotButton, OnlyALeftPressOnThePanelHoldsTheButton)
{
    HotButton& b = make(0x60C3);
    // Three inputs that must not start a hold: a release with no press before it, a right click on
    // the panel, and a left press on the label. The empty sound log at the end covers them all.
    release(kInside);
    QTest::mouseClick(button, Qt::RightButton, {}, kInside);
    press(kOnLabel);
    EXPECT_FALSE(b.isHeld());
    release(kOnLabel);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(sounds.played().isEmpty());
}

// With 0x20 the release is judged by where the screen cursor is, not by the event.
TEST_F(FrameHotButton, ScreenCursorOptionJudgesByTheCursor)
{
    // The release event says (30,30), inside, while the cursor sits at (150,150), outside. Without
    // 0x20 the event wins and one click is counted; with it (0x60E3) the cursor wins and none is.
    for (const bool screenCursor : { false, true }) {
        clicks = 0;
        make(screenCursor ? 0x60C3 | 0x20 : 0x60C3);
        press(kInside);
        QCursor::setPos(button->mapToGlobal(kFarOff));
        // The position is read back because a platform may ignore setPos(), and the two sources
        // would then not disagree as the test needs.
        if (QCursor::pos() != button->mapToGlobal(kFarOff))
            GTEST_SKIP() << "this platform cannot move the cursor";
        release(kInside);
        EXPECT_EQ(clicks, screenCursor ? 0 : 1) << "0x20 " << screenCursor;
        delete button;
    }
}

TEST_F(FrameHotButton, SetupNumbersFourControlsFromTheFirst)
{
    const HotButton& b = make(0x60C3);
    // Counting from firstControl 15000, four numbers are taken, 15000 to 15003; the region gets
    // the last and setup() returns the next free one. The panel keeps the 4 it was given in the
    // parameters.
    EXPECT_EQ(nextControl, 15004);
    EXPECT_EQ(b.regionControl(), 15003);
    EXPECT_EQ(b.panelControl(), 4);
}

TEST_F(FrameHotButton, AssistiveTechnologyFindsAndPressesIt)
{
    // Different press and release sounds show that one action plays both, in order. The accessible
    // name expected is the tip, not the label text "N".
    make(0x60C3, "Click.WAV", "OPEN.WAV");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Names And Information");
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds.played(), QStringList({ "Click.WAV", "OPEN.WAV" }));
}

// Each state draws differently: the hover image, then the sunken bevel and shifted icon.
TEST_F(FrameHotButton, EachStateDrawsItsOwnLook)
{
    // Set up without make() because a separate hover icon is needed. With every colour set to
    // none, colours cannot account for the differences between the grabbed images.
    frame::HotButtonParameters p;
    p.firstControl = 15000;
    p.normalLabelColor = p.hoverLabelColor = p.normalPanelColor = p.hoverPanelColor = ColorRef::none();
    p.backgroundColor = ColorRef::none();
    p.hoverIcon = "INFO.ICO";
    p.options = 0x7000;
    button = new HotButton(&window);
    button->setup(p, { frame::programIcon("EXIT.ICO"), "EXIT", QRect(0, 0, 60, 60), QRect(0, 62, 60, 16) });
    window.show();
    move(kFarOff);
    const QImage normal = button->grab().toImage();
    move(kInside);
    const QImage hover = button->grab().toImage();
    press(kInside);
    const QImage pressed = button->grab().toImage();
    EXPECT_NE(normal, hover);
    EXPECT_NE(hover, pressed);
    EXPECT_NE(normal, pressed);
}

// A button whose procedure is not there yet is disabled: greyed, silent, never clicked.
TEST_F(FrameHotButton, DisabledButtonLooksGreyedAndIgnoresTheMouse)
{
    HotButton& b = make(0x60C3);
    // Grabbed before the mouse reaches the panel, so it shows the normal look. The last comparison
    // is then normal against normal, and the difference comes from being disabled.
    const QImage enabled = b.grab().toImage();
    move(kInside);
    press(kInside);
    b.setEnabled(false);
    EXPECT_FALSE(b.isHeld()) << "disabling lets go";
    EXPECT_EQ(b.shownImage(), Image::Normal);
    release(kInside);
    QTest::mouseClick(button, Qt::LeftButton, {}, kInside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(sounds.played(), QStringList({ "Click.WAV" })) << "only the press before disabling";
    EXPECT_NE(b.grab().toImage(), enabled);
}

// The keyboard presses it as the mouse does: Space shows it held and clicks on release, Enter
// clicks at once, each with the button's sounds; a disabled button takes neither.
TEST_F(FrameHotButton, SpaceAndEnterPressItAsAClick)
{
    HotButton& b = make(0x60C3, "Click.WAV", "OPEN.WAV");
    // Masked because a policy such as Qt::StrongFocus carries other bits too. It needs its own
    // check, since QTest hands the key events straight to the button without Tab ever reaching it.
    EXPECT_EQ(b.focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QTest::keyPress(&b, Qt::Key_Space);
    EXPECT_EQ(b.shownImage(), Image::Pressed);
    EXPECT_EQ(clicks, 0);
    QTest::keyRelease(&b, Qt::Key_Space);
    EXPECT_EQ(b.shownImage(), Image::Normal);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(&b, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sounds.played(), QStringList({ "Click.WAV", "OPEN.WAV", "Click.WAV", "OPEN.WAV" }));
    b.setEnabled(false);
    QTest::keyClick(&b, Qt::Key_Space);
    // Qt::Key_Enter is the keypad's key and Qt::Key_Return, used above, the main one. The count
    // staying at 2 shows that neither this nor Space gets through once the button is disabled.
    QTest::keyClick(&b, Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
}

} // namespace
