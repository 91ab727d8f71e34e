// Windows above their callers: a window a procedure opens is a dialog of its caller's window
// (on the same runtime thread, else of the program's first window), so that the window
// manager keeps it above; the windows behind it on its thread take no input, by real mouse
// and keys, and a click on them brings it forward; the windows of other threads go on.

#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>

using namespace rt;
using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

namespace {

using Log = std::vector<std::string>;

using Actions = std::map<QString, std::function<void()>>;

// A window of buttons: "OK" and "Close" end it, the others run their action.
void runButtons(const QString& name, const QStringList& buttons, Log& log, const Actions& actions = {})
{
    WindowDef def;
    def.name = name;
    def.title = name;
    for (const QString& b : buttons)
        def.add(ControlDef::button(b));
    Window w(def);
    w.open();
    while (Event ev = w.nextEvent()) {
        if (ev.kind != EventKind::Accepted)
            continue;
        const QString pressed = buttons.at(ev.control - 1);
        log.push_back((name + ' ' + pressed).toStdString());
        if (pressed == "OK" || pressed == "Close")
            return;
        if (auto a = actions.find(pressed); a != actions.end())
            a->second();
    }
}

QWindow* handleOf(WindowDriver& w)
{
    return w.window().widget()->windowHandle();
}

// A real click at the centre of a button.
void click(ScriptedUser& user, WindowDriver& w, int control)
{
    QTest::mouseClick(w.window().widget(control), Qt::LeftButton);
    user.settle();
}

TEST(UiWindowStacking, ACalleeIsTransientForItsCallerAndItsCallerTakesNoInput)
{
    Log log;
    ScriptedUser::run(
        [&] {
            const Actions listActions { { "Call", [&] { runButtons("FORM$WINDOW", { "OK" }, log); } } };
            runButtons("MENU$WINDOW", { "Call", "Close" }, log,
                { { "Call", [&] {
                       runButtons("LIST$WINDOW", { "Call", "Close" }, log, listActions);
                   } } });
        },
        [&](ScriptedUser& user) {
            auto menu = user.window("MENU$WINDOW");
            EXPECT_EQ(menu.window().widget()->windowType(), Qt::Window);
            EXPECT_EQ(handleOf(menu)->transientParent(), nullptr);
            click(user, menu, 1);
            auto list = user.window("LIST$WINDOW");
            EXPECT_EQ(list.window().widget()->windowType(), Qt::Dialog);
            EXPECT_EQ(handleOf(list)->transientParent(), handleOf(menu));
            EXPECT_EQ(list.window().widget()->windowModality(), Qt::NonModal);

            // The menu waits behind the list: its button ignores the real click, and the
            // list comes forward instead of the menu looking live.
            menu.activate();
            click(user, menu, 1);
            QTest::keyClick(menu.window().widget(1), Qt::Key_Space);
            menu.window().widget()->close(); // its close box waits too
            user.settle();
            EXPECT_EQ(log, (Log { "MENU$WINDOW Call" }));
            EXPECT_EQ(QApplication::activeWindow(), list.window().widget());

            click(user, list, 1);
            auto form = user.window("FORM$WINDOW");
            EXPECT_EQ(handleOf(form)->transientParent(), handleOf(list));
            click(user, list, 2);
            EXPECT_TRUE(user.isOpen("LIST$WINDOW")) << "the list waits behind its form";
            click(user, form, 1);
            click(user, list, 2);
            EXPECT_TRUE(user.isOpen("MENU$WINDOW")) << "the menu closed by the click made while it waited";
            click(user, menu, 2);
        });
    EXPECT_EQ(log,
        (Log { "MENU$WINDOW Call", "LIST$WINDOW Call", "FORM$WINDOW OK", "LIST$WINDOW Close",
            "MENU$WINDOW Close" }));
}

TEST(UiWindowStacking, AnotherThreadsWindowIsTransientForTheFirstWindowAndStaysUsable)
{
    Log log;
    ScriptedUser::run(
        [&] {
            runButtons("MENU$WINDOW", { "Call", "Start", "Close" }, log,
                { { "Call", [&] { runButtons("LIST$WINDOW", { "Close" }, log); } },
                    { "Start", [&] {
                         startThread([&] { runButtons("OTHER$WINDOW", { "Ping", "Close" }, log); });
                     } } });
        },
        [&](ScriptedUser& user) {
            auto menu = user.window("MENU$WINDOW");
            click(user, menu, 2);
            auto other = user.window("OTHER$WINDOW");
            EXPECT_EQ(handleOf(other)->transientParent(), handleOf(menu))
                << "a thread's first window has no caller of its own: it goes with the main menu";
            click(user, menu, 1);
            auto list = user.window("LIST$WINDOW");
            // The list holds the menu's thread; the other thread's window takes real clicks.
            click(user, other, 1);
            EXPECT_EQ(log, (Log { "MENU$WINDOW Start", "MENU$WINDOW Call", "OTHER$WINDOW Ping" }));
            click(user, other, 2);
            click(user, list, 1);
            click(user, menu, 3);
        });
    EXPECT_EQ(log.back(), "MENU$WINDOW Close");
}

} // namespace
