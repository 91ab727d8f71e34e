// The program on a real desktop, driven as a user drives it: an X server (Xvfb) with a window
// manager (openbox), the mouse and keys from xdotool, the window manager's view read with
// xprop. The main menu opens the zip list; a click into "&City:" and "spr" typed, Tab finds
// the SPR row; a click on the main menu leaves the list on top, as a dialog of the menu;
// Esc closes the list and Tab reaches EXIT, whose Space ends the program.
//
// Skipped where Xvfb, openbox, xdotool or xprop is not installed (scripts/packages.txt
// installs them).

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "frame/HotButton.h"
#include "frame/HotButtonGlobals.h"
#include "frame/MainMenu.h"
#include "frame/ProgramPictures.h"
#include "runtime/devices/testing/ProgramLog.h"
#include "runtime/devices/testing/SoundLog.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/ui/ListControl.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/ProgramFonts.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/WindowImpl.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kZipWindow = QStringLiteral("ZIPCODE$QUICKWINDOW");
enum { ZipList = 1, CityLocator = 4 };
constexpr int kZipCodesButton = 20; // on the main menu's toolbar

// The X server, its window manager and the program's application object, for one test.
class DesktopSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : { "Xvfb", "openbox", "xdotool", "xprop" })
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/packages.txt lists it)";
        ASSERT_TRUE(startServer());
        ASSERT_TRUE(startWindowManager());
        qputenv("DISPLAY", display_.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "directsales";
        static char* argv[] = { name, nullptr };
        app_ = std::make_unique<QApplication>(argc, argv);
        app_->setQuitOnLastWindowClosed(false);
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(folder_.isValid());
        rt::setDataFolder(folder_.path());
        // As start-up prepares the program (app/main.cpp), with sounds and program starts recorded.
        rt::registerProgramFonts();
        frame::installProgramPictures();
        rt::installMessageBoxes();
        data::initGlobals();
        frame::hotButtonParameters().clear();
        // A station set up before: the first start's modem configuration does not come up.
        ASSERT_TRUE(data::CONFIG.create() && data::CONFIG.open());
        data::CONFIG.clear();
        data::CON_COMMPORT.set(u"COM1");
        ASSERT_TRUE(data::CONFIG.add());
        ASSERT_TRUE(data::CONFIG.close());
        sounds_ = std::make_unique<rt::testing::SoundLog>();
        programs_ = std::make_unique<rt::testing::ProgramLog>();
    }

    void TearDown() override
    {
        if (app_) {
            rt::Scheduler& s = rt::Scheduler::instance();
            s.shutdown();
            if (std::exception_ptr failure = s.takeFailure()) {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "the program failed: " << e.what();
                }
            }
            sounds_.reset();
            programs_.reset();
            // The connection closes before the server goes, or Qt takes the server's end for a fault.
            app_.reset();
        }
        rt::setDataFolder(QString());
        for (QProcess* p : { &windowManager_, &server_ }) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(2000);
        }
    }

    bool startServer()
    {
        // The server picks a free display and writes its number to the descriptor given.
        server_.start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp") });
        if (!server_.waitForStarted(10000))
            return false;
        QByteArray number;
        QDeadlineTimer deadline(15000);
        while (!number.contains('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
            server_.waitForReadyRead(200);
            number += server_.readAllStandardOutput();
        }
        if (!number.contains('\n'))
            return false;
        display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        return true;
    }

    bool startWindowManager()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        windowManager_.setProcessEnvironment(env);
        windowManager_.start(QStringLiteral("openbox"), {});
        if (!windowManager_.waitForStarted(10000))
            return false;
        // Running once it has announced itself on the root window.
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            if (tool(QStringLiteral("xprop"),
                    { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") })
                    .contains(QLatin1String("window id")))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    // Runs an X tool on the session's display to its end, the program's windows going on
    // meanwhile; returns what it printed.
    QString tool(const QString& program, const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForStarted(5000))
            return {};
        QDeadlineTimer deadline(20000);
        while (p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            if (app_)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            p.waitForFinished(10);
        }
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    void xdotool(const QStringList& args) { tool(QStringLiteral("xdotool"), args); }

    void clickAt(QPoint global)
    {
        xdotool({ QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
            QStringLiteral("click"), QStringLiteral("1") });
    }

    void clickOn(QWidget* w, QPoint at) { clickAt(w->mapToGlobal(at)); }

    // Lets the program run until the condition holds; false when it did not within the time.
    bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000)
    {
        QDeadlineTimer deadline(milliseconds);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // The newest open window of that name whose frame the server shows.
    static rt::Window* shown(const QString& name)
    {
        const std::vector<rt::Window*> open = rt::openWindows();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if ((*it)->name() == name) {
                QWidget* f = (*it)->widget();
                return f && f->isVisible() && f->windowHandle() && f->windowHandle()->isExposed() ? *it
                                                                                                  : nullptr;
            }
        return nullptr;
    }

    // The client windows from the bottom of the stack to its top, as the window manager has them.
    QList<WId> stacking()
    {
        const QString out = tool(QStringLiteral("xprop"),
            { QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING") });
        QList<WId> ids;
        for (const QString& part : out.section(QLatin1Char('#'), 1).split(QLatin1Char(',')))
            ids << part.trimmed().toULongLong(nullptr, 16);
        return ids;
    }

    WId transientFor(WId window)
    {
        const QString out = tool(QStringLiteral("xprop"),
            { QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_TRANSIENT_FOR") });
        if (!out.contains(QLatin1Char('#')))
            return 0;
        return out.section(QLatin1Char('#'), 1).trimmed().toULongLong(nullptr, 16);
    }

    QProcess server_;
    QProcess windowManager_;
    QString display_;
    std::unique_ptr<QApplication> app_;
    QTemporaryDir folder_;
    std::unique_ptr<rt::testing::SoundLog> sounds_;
    std::unique_ptr<rt::testing::ProgramLog> programs_;
};

TEST_F(DesktopSession, TypeIntoTheZipListKeepItAboveTheMenuAndLeaveByTheKeyboard)
{
    bool ended = false;
    rt::startMainLine(frame::MAINMENU, [&] { ended = true; });

    ASSERT_TRUE(waitFor([] { return shown(QLatin1String(frame::kMainMenuWindow)) != nullptr; }))
        << "the main menu did not show";
    rt::Window* menu = shown(QLatin1String(frame::kMainMenuWindow));
    QWidget* zipButton = menu->widget(kZipCodesButton);
    clickOn(zipButton, zipButton->rect().center());
    ASSERT_TRUE(waitFor([] {
        return shown(kZipWindow) && QApplication::activeWindow() == shown(kZipWindow)->widget();
    })) << "the zip list did not open and take the focus";
    rt::Window* zip = shown(kZipWindow);

    // A click into "&City:" puts the caret there; the letters typed stay.
    auto* city = qobject_cast<QLineEdit*>(zip->widget(CityLocator));
    ASSERT_TRUE(city);
    clickOn(city, QPoint(city->width() / 3, city->height() / 2));
    ASSERT_TRUE(waitFor([&] { return city->hasFocus(); })) << "the click did not reach the entry";
    xdotool(
        { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("spr") });
    ASSERT_TRUE(waitFor([&] { return city->text() == QLatin1String("spr"); }))
        << "typed: " << city->text().toStdString();
    xdotool({ QStringLiteral("key"), QStringLiteral("Tab") });
    auto highlightedCity = [&] { return zip->row(ZipList, zip->choice(ZipList)).value(0); };
    ASSERT_TRUE(waitFor([&] {
        return highlightedCity().startsWith(QLatin1String("Spr"), Qt::CaseInsensitive);
    })) << "highlighted: "
        << highlightedCity().toStdString();
    EXPECT_EQ(city->text(), QStringLiteral("spr")) << "the locator shows what was typed";

    // A click on the menu behind: the window manager keeps the list above it, a dialog of it,
    // and the list keeps the focus.
    const WId menuId = menu->widget()->winId();
    const WId zipId = zip->widget()->winId();
    EXPECT_EQ(transientFor(zipId), menuId) << "WM_TRANSIENT_FOR of the zip list";
    QWidget* picture = menu->widget(frame::MainMenuPicture);
    clickOn(picture, QPoint(20, 20));
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == zip->widget(); }, 5000))
        << "the list did not come forward";
    const QList<WId> stack = stacking();
    EXPECT_TRUE(stack.contains(menuId) && stack.contains(zipId));
    EXPECT_GT(stack.indexOf(zipId), stack.indexOf(menuId)) << "the menu went over the list";
    EXPECT_TRUE(shown(kZipWindow)) << "the list is still there";

    // Esc closes the list; Tab then reaches EXIT, and Space on it ends the program.
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    ASSERT_TRUE(waitFor([&] { return !shown(kZipWindow) && QApplication::activeWindow() == menu->widget(); }))
        << "the list did not close";
    frame::HotButton* exit = nullptr;
    for (frame::HotButton* b : menu->widget()->findChildren<frame::HotButton*>())
        if (b->accessibleName() == QLatin1String("EXIT"))
            exit = b;
    ASSERT_TRUE(exit);
    for (int i = 0; i < 40 && QApplication::focusWidget() != exit; ++i) {
        QWidget* before = QApplication::focusWidget();
        xdotool({ QStringLiteral("key"), QStringLiteral("Tab") });
        waitFor([&] { return QApplication::focusWidget() != before; }, 2000);
    }
    ASSERT_EQ(QApplication::focusWidget(), exit) << "Tab never reached EXIT";
    xdotool({ QStringLiteral("key"), QStringLiteral("space") });
    EXPECT_TRUE(waitFor([&] { return ended; })) << "Space on EXIT did not end the program";
}

} // namespace
