// The main menu through the scripted user: the first start in an empty folder, the picture
// buttons' sounds and clicks, the toolbar and the menu, the keyboard, and the way out.
#include "frame/MainMenu.h"

#include "frame/HotButton.h"
#include "frame/MainMenuButtons.h"
#include "frame/ProgramPictures.h"
#include "frame/ProgramResources.h"
#include "runtime/devices/testing/ProgramLog.h"
#include "runtime/devices/testing/SoundLog.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/TempDataFolder.h"
#include "shared/procedure/FrameToolbar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <sqlite3.h>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

const QString kWindow = QLatin1String(frame::kMainMenuWindow);
const QString kConfigForm = QStringLiteral("UPDATECONFIG$FORMWINDOW");

class FrameMainMenu : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        frame::installProgramPictures();
    }

    // Runs the main menu to its end; `script` acts on it, and must end it. The modem
    // configuration of a first start is confirmed as it comes.
    void runMenu(const std::function<void(ScriptedUser&, WindowDriver&)>& script)
    {
        configFormFirst = false;
        ScriptedUser::run(
            [this] {
                frame::MAINMENU();
                configOpenAfterwards = data::CONFIG.isOpen();
            },
            [&](ScriptedUser& user) {
                if (user.isOpen(kConfigForm)) {
                    configFormFirst = !user.isOpen(kWindow);
                    user.window(kConfigForm).press("&OK");
                }
                WindowDriver menu = user.window(kWindow);
                script(user, menu);
            });
    }

    int configRecords()
    {
        EXPECT_TRUE(data::CONFIG.open());
        const int n = int(data::CONFIG.records());
        data::CONFIG.close();
        return n;
    }

    rt::testing::SoundLog sounds;
    rt::testing::ProgramLog programs;
    bool configOpenAfterwards = true;
    bool configFormFirst = false; // the modem configuration opened before the menu showed
};

frame::HotButton* pictureButton(WindowDriver& menu, const QString& name)
{
    for (frame::HotButton* b : menu.window().widget()->findChildren<frame::HotButton*>())
        if (b->accessibleName() == name)
            return b;
    ADD_FAILURE() << "no picture button " << name.toStdString();
    return nullptr;
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, {});
    QApplication::sendEvent(w, &e);
}

// The panel is the top of the button, its label beneath.
QPoint onPanel(const QWidget* b)
{
    return { b->width() / 2, 8 };
}

QPoint farOff(const QWidget* b)
{
    return { b->width() / 2, b->height() + 60 };
}

void click(ScriptedUser& user, QWidget* b)
{
    sendMouse(b, QEvent::MouseMove, onPanel(b));
    sendMouse(b, QEvent::MouseButtonPress, onPanel(b));
    sendMouse(b, QEvent::MouseButtonRelease, onPanel(b));
    user.settle();
}

TEST_F(FrameMainMenu, FirstStartGivesConfigItsOneRecordAndLaterStartsAddNone)
{
    for (int start = 1; start <= 2; ++start) {
        runMenu([](ScriptedUser&, WindowDriver& menu) {
            EXPECT_EQ(menu.title(), QStringLiteral("Quillfern  5.50"));
            menu.press("E&xit");
        });
        EXPECT_EQ(configFormFirst, start == 1) << "the modem is configured on the first start only";
        EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("CONFIG.TPS"))).isFile());
        EXPECT_EQ(configRecords(), 1) << "start " << start;
        EXPECT_FALSE(configOpenAfterwards) << "start " << start;
        EXPECT_EQ(data::fileUseCounter(data::CONFIG), 0);
    }
}

TEST_F(FrameMainMenu, AFirstConfigRecordThatCannotBeAddedIsSaidAndTheMenuStillOpens)
{
    rt::injectEngineFault(QStringLiteral("CONFIG.TPS"), rt::FaultPoint::Write, SQLITE_FULL);
    ScriptedUser::run([] { frame::MAINMENU(); },
        [](ScriptedUser& user) {
            rt::testing::MessageDriver box = user.message();
            EXPECT_EQ(box.caption(), QStringLiteral("Update Operation Error"));
            EXPECT_EQ(box.text(),
                QStringLiteral("An error (database or disk is full (13)) was experienced when attempting to "
                               "update a record from the file.  Probable Cause: CONFIG."));
            box.answer(rt::ButtonOk);
            user.window(kConfigForm).press("&Cancel"); // the first start goes on to the modem
            user.window(kWindow).press("E&xit");
        });
    EXPECT_EQ(configRecords(), 0);
}

TEST_F(FrameMainMenu, TheModemMenuItemOpensTheConfiguration)
{
    runMenu([](ScriptedUser& user, WindowDriver& menu) {
        menu.press("&Configure Modem");
        WindowDriver form = user.window(kConfigForm);
        form.type("COMMPORT:", QStringLiteral("USB0"));
        form.press("&OK");
        EXPECT_FALSE(user.isOpen(kConfigForm));
        menu.press("E&xit");
    });
    ASSERT_TRUE(data::CONFIG.open());
    data::CONFIG.setOrder();
    ASSERT_TRUE(data::CONFIG.next());
    EXPECT_EQ(data::CON_COMMPORT.clippedText(), QStringLiteral("USB0"));
    data::CONFIG.close();
}

TEST_F(FrameMainMenu, TheExitButtonClicksOpensAndEndsTheProgramAtOnce)
{
    runMenu([this](ScriptedUser& user, WindowDriver& menu) {
        EXPECT_EQ(sounds.played(), QStringList({ "OPEN.WAV" })) << "the menu opens with its sound";
        sounds.clear();
        frame::HotButton* exit = pictureButton(menu, QStringLiteral("EXIT"));
        ASSERT_TRUE(exit && exit->isEnabled());
        click(user, exit);
    });
    EXPECT_EQ(sounds.played(), QStringList({ "Click.WAV", "OPEN.WAV" }));
    EXPECT_FALSE(configOpenAfterwards);
}

TEST_F(FrameMainMenu, PressingSlidingOffAndReleasingRunsNothingAndPlaysOnlyThePressSound)
{
    runMenu([this](ScriptedUser& user, WindowDriver& menu) {
        sounds.clear();
        frame::HotButton* exit = pictureButton(menu, QStringLiteral("EXIT"));
        ASSERT_TRUE(exit);
        sendMouse(exit, QEvent::MouseMove, onPanel(exit));
        sendMouse(exit, QEvent::MouseButtonPress, onPanel(exit));
        sendMouse(exit, QEvent::MouseMove, farOff(exit));
        sendMouse(exit, QEvent::MouseButtonRelease, farOff(exit));
        EXPECT_TRUE(user.isOpen(kWindow));
        EXPECT_EQ(sounds.played(), QStringList({ "Click.WAV" }));
        menu.press("E&xit");
    });
}

// In the order they are set up, each enabled with its tip.
TEST_F(FrameMainMenu, PictureButtonsAreSetUpInTheirTurnWithTheirTips)
{
    struct Expected {
        const char* name;
        const char* tip;
        bool enabled;
    };
    const Expected expected[] = {
        { "Names And Information", "Names And Information", true },
        { "Post And Print Checks", "Post And Print Checks", true },
        { "Check Register Reprint Checks", "Check Register Reprint Checks", true },
        { "Monthly Drafts", "Monthly Drafts", true },
        { "Print Business Cards And Return Address Labels", "Print Business Cards And Return Address Labels",
            true },
        { "Information", "", true },
        { "EXIT", "", true },
        { "Word Processing", "", true },
    };
    runMenu([&](ScriptedUser&, WindowDriver& menu) {
        int region = 15003; // each button numbers four controls, from 15000 on
        for (const Expected& e : expected) {
            frame::HotButton* b = pictureButton(menu, QLatin1String(e.name));
            ASSERT_TRUE(b);
            EXPECT_EQ(b->isEnabled(), e.enabled) << e.name;
            EXPECT_EQ(b->toolTip(), QLatin1String(e.tip)) << e.name;
            EXPECT_EQ(b->regionControl(), region) << e.name << " is not set up in its turn";
            region += 4;
        }
        menu.press("E&xit");
    });
}

TEST_F(FrameMainMenu, TheBusinessCardsButtonOpensThePrintingMenu)
{
    runMenu([](ScriptedUser& user, WindowDriver& menu) {
        click(user, pictureButton(menu, QStringLiteral("Print Business Cards And Return Address Labels")));
        WindowDriver cards = user.window(QStringLiteral("BROWSEPRINTBUSINESSCARDS$QUICKWINDOW"));
        EXPECT_EQ(cards.title(), QStringLiteral("Printing Menu"));
        cards.press("Close");
        EXPECT_TRUE(user.isOpen(kWindow));
        menu.press("E&xit");
    });
}

TEST_F(FrameMainMenu, TheInformationAndWordProcessingPictureButtonsOpenTheirWindows)
{
    runMenu([&](ScriptedUser& user, WindowDriver& menu) {
        click(user, pictureButton(menu, QStringLiteral("Information")));
        user.window(QStringLiteral("INFORMATION$QUICKWINDOW")).press(QStringLiteral("               Close"));
        click(user, pictureButton(menu, QStringLiteral("Word Processing")));
        user.window(QStringLiteral("WORD$FORMWINDOW")).close();
        EXPECT_EQ(user.openWindowNames(), QStringList({ kWindow }));
        menu.press("E&xit");
    });
}

TEST_F(FrameMainMenu, ToolbarButtonsCarryTheirTipsAndOnlyBuiltFunctionsWork)
{
    struct Expected {
        int control;
        const char* tip;
        const char* program; // an outside program, or the window of a procedure; nullptr: disabled
        bool opensWindow = false;
        bool closedByCloseBox = false; // a window without a Close button
    };
    const Expected expected[] = {
        { 6, "Import & Export Files", "IMPORTWINDOW$WINDOW", true },
        { 7, "Print Blank Checks", "PRINTBLANKCKECKBROWSE$QUICKWINDOW", true },
        { 8, "Check Appointments", "CHECKAPPOINTMENTS$QUICKWINDOW", true },
        { 9, "Check Contacts", "CHECKCONTACTS$QUICKWINDOW", true },
        { 10, "Monthly Drafts", "MONTHLYDRAFTS$QUICKWINDOW", true },
        { 11, "Check Register And Reprint Checks", "PRINTEDCHECKS$QUICKWINDOW", true },
        { 12, "Post And Print Checks", "POSTCHECKS$QUICKWINDOW", true },
        { 13, "", "calc.exe " },
        { 14, "Windows File Manager", "winfile.exe " },
        { 15, "Invoice Files", "SELECTCOMPANY$QUICKWINDOW", true },
        { 16, "Paint Brush", "Pbrush.exe " },
        { 17, "Word Processor", "WORD$FORMWINDOW", true, true },
        { 18, "Help - Print Manual", "HELPBROWSE$QUICKWINDOW", true },
        { 19, "Telephone Area Codes", "AREACODES$QUICKWINDOW", true },
        { 20, "Zip Codes", "ZIPCODE$QUICKWINDOW", true },
        { 21, "Names & Information Files", "BROWSEMAIL$QUICKWINDOW", true },
    };
    runMenu([&](ScriptedUser& user, WindowDriver& menu) {
        for (const Expected& e : expected) {
            EXPECT_EQ(menu.window().tip(e.control), QLatin1String(e.tip)) << e.control;
            EXPECT_EQ(menu.isEnabled(e.control), e.program != nullptr) << e.control;
            if (!e.program)
                continue;
            if (e.opensWindow) {
                menu.press(e.control);
                WindowDriver opened = user.window(QString::fromLatin1(e.program));
                if (e.closedByCloseBox)
                    opened.close();
                else
                    opened.press("Close");
                EXPECT_TRUE(menu.window().isOpen());
                continue;
            }
            programs.clear();
            menu.press(e.control);
            EXPECT_EQ(programs.started(), QStringList({ e.program })) << e.control;
            EXPECT_TRUE(menu.window().isOpen());
        }
        EXPECT_TRUE(menu.isEnabled(frame::ConfigureModemItem));
        EXPECT_TRUE(menu.window().exists(frame::Item2Menu));
        menu.press("E&xit");
    });
}

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The program's own icons, named for assistive technology by their tips; the calculator,
// which has no tip, by what it is.
TEST_F(FrameMainMenu, ToolbarButtonsShowTheProgramsIconsAndAreNamedByTheirTips)
{
    runMenu([](ScriptedUser&, WindowDriver& menu) {
        rt::Window& w = menu.window();
        for (int c = frame::FirstToolbarButton; c <= frame::LastToolbarButton; ++c) {
            auto* b = qobject_cast<QAbstractButton*>(w.widget(c));
            ASSERT_TRUE(b) << c;
            EXPECT_FALSE(b->icon().isNull()) << c;
            const QString expected = w.tip(c).isEmpty() ? QStringLiteral("Calculator") : w.tip(c);
            EXPECT_EQ(accessibleName(b), expected) << c;
        }
        const auto help = frame::toolbarButtons()[18 - frame::FirstToolbarButton];
        EXPECT_FALSE(frame::programIcon(QLatin1String(help.icon)).isNull())
            << "the help button's icon is one of the program's own";
        menu.press("E&xit");
    });
}

// Tab goes through every enabled button, the toolbar's and the picture buttons', each with its
// focus mark, and Space or Enter presses the one it is on: EXIT ends the program.
class FrameMainMenuKeyboard : public FrameMainMenu, public ::testing::WithParamInterface<int> { };

TEST_P(FrameMainMenuKeyboard, TabReachesEveryEnabledButtonAndTheKeyPressesIt)
{
    runMenu([this](ScriptedUser& user, WindowDriver& menu) {
        menu.activate();
        rt::Window& w = menu.window();
        std::vector<QWidget*> wanted;
        for (int c = frame::FirstToolbarButton; c <= frame::LastToolbarButton; ++c)
            if (w.widget(c)->isEnabled())
                wanted.push_back(w.widget(c));
        for (frame::HotButton* b : w.widget()->findChildren<frame::HotButton*>())
            if (b->isEnabled())
                wanted.push_back(b);
        // Once round the whole chain, then on to EXIT.
        std::vector<QWidget*> reached;
        QWidget* const exit = pictureButton(menu, "EXIT");
        const QImage unfocused = exit->grab().toImage();
        for (std::size_t i = 0; i < 3 * wanted.size() && (i <= wanted.size() || menu.focusWidget() != exit);
             ++i) {
            menu.pressKey(Qt::Key_Tab);
            QWidget* f = menu.focusWidget();
            ASSERT_TRUE(f && f->isEnabled());
            EXPECT_TRUE(f->hasFocus());
            if (std::find(reached.begin(), reached.end(), f) == reached.end())
                reached.push_back(f);
        }
        for (QWidget* want : wanted)
            EXPECT_NE(std::find(reached.begin(), reached.end(), want), reached.end())
                << accessibleName(want).toStdString() << " is not reached with Tab";
        ASSERT_EQ(menu.focusWidget(), exit);
        EXPECT_NE(exit->grab().toImage(), unfocused) << "the picture button shows no focus mark";
        sounds.clear();
        menu.pressKey(GetParam());
        user.settle();
    });
    EXPECT_EQ(sounds.played(), QStringList({ "Click.WAV", "OPEN.WAV" }));
    EXPECT_FALSE(configOpenAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Keys, FrameMainMenuKeyboard,
    ::testing::Values(int(Qt::Key_Space), int(Qt::Key_Return)), [](const auto& info) {
        return info.param == Qt::Key_Space ? std::string("Space") : std::string("Enter");
    });

// The area-code list carries the frame toolbar: the program's icons with their tips, and the
// whole of it fits the window, so that no overflow menu drops over the tabs.
TEST_F(FrameMainMenu, TheFrameToolbarOfAListShowsTheProgramsIconsAndFitsItsWindow)
{
    runMenu([](ScriptedUser& user, WindowDriver& menu) {
        menu.press(19);
        WindowDriver list = user.window(QStringLiteral("AREACODES$QUICKWINDOW"));
        rt::Window& w = list.window();
        for (int id = shared::ToolInsert; id <= shared::ToolHelp; ++id) {
            if (!w.isShown(id))
                continue;
            auto* b = qobject_cast<QToolButton*>(w.widget(id));
            ASSERT_TRUE(b) << id;
            EXPECT_FALSE(b->icon().isNull()) << id;
            EXPECT_FALSE(w.tip(id).isEmpty()) << id;
            EXPECT_EQ(b->toolTip(), w.tip(id)) << id;
            EXPECT_EQ(accessibleName(b), w.tip(id)) << id;
            EXPECT_TRUE(b->text().isEmpty()) << id << " shows text, not its icon";
        }
        EXPECT_EQ(w.tip(shared::ToolNextPage), QStringLiteral("Go to the Next Page"));
        auto* bar = w.widget()->findChild<QToolBar*>();
        ASSERT_TRUE(bar);
        EXPECT_LE(bar->sizeHint().width(), w.widget()->width());
        for (QToolButton* b : bar->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            EXPECT_FALSE(b->isVisible()) << "the toolbar folds buttons into its overflow";
        list.press("Close");
        menu.press("E&xit");
    });
}

} // namespace
