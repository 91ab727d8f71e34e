/*
 * Runs a program's main line next to a script that plays its user, inside one Qt event loop, and
 * returns the exit code or rethrows a failure. The script asks for windows, message boxes and save
 * dialogs. Each wait settles the scheduler, looks for its target, and then either fails or pauses
 * and looks again. Pausing makes sense only while some window's timer runs, since a settled
 * program without one waits for input.
 */
#include "runtime/ui/testing/ScriptedUser.h"

#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/SaveFileDialog.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QEventLoop>
#include <QTimer>
#include <boost/context/fiber.hpp>

namespace rt::testing {

namespace {
bool anyTimerRunning()
{
    for (Window* w : openWindows())
        if (w->timer() > 0)
            return true;
    return false;
}

Window* newestNamed(const QString& name)
{
    // Searched from the back, so of two open windows with the same name the later one in the list
    // wins.
    std::vector<Window*> open = openWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->name() == name)
            return *it;
    return nullptr;
}
} // namespace

int ScriptedUser::run(Procedure mainLine, const Script& script)
{
    ensureApplication();
    Scheduler& s = Scheduler::instance();
    MessageHandler previous = installMessageBoxes();
    ScriptedUser user;
    std::exception_ptr scriptFailure;
    bool scriptDone = false;
    QEventLoop loop;
    // When the program ends the script still finishes its step: a step it has left then
    // fails, since the window it waits for will never open.
    startMainLine(std::move(mainLine), [&] {
        user.programEnded_ = true;
        if (scriptDone)
            loop.quit();
    });
    s.spawn(
        [&] {
            try {
                script(user);
                // The program must come to its end by itself once the user is done.
                while (!user.programEnded_) {
                    user.settle();
                    if (user.programEnded_)
                        break;
                    if (!anyTimerRunning())
                        user.fail("the program is still running after the script's last step");
                    user.pause();
                }
            } catch (const boost::context::detail::forced_unwind&) {
                // Boost.Context unwinds a destroyed fiber's stack with this exception; the
                // catch-all below would swallow it and record a false script failure.
                throw;
            } catch (...) {
                scriptFailure = std::current_exception();
            }
            // Reached after a failure too, so a failed script ends the loop even while the program
            // still runs.
            scriptDone = true;
            loop.quit();
        },
        true);
    loop.exec();
    s.shutdown();
    setMessageHandler(std::move(previous));
    std::exception_ptr programFailure = s.takeFailure();
    // The program's failure goes first, because a script failure may only follow from it, as when
    // a window never opened.
    if (programFailure)
        std::rethrow_exception(programFailure);
    if (scriptFailure)
        std::rethrow_exception(scriptFailure);
    return s.exitCode();
}

void ScriptedUser::settle()
{
    if (!Scheduler::instance().awaitSettled())
        throw ScriptFailure("the scripted user can only act from its script");
}

void ScriptedUser::pause()
{
    Scheduler& s = Scheduler::instance();
    int self = s.currentFiber();
    // Armed before suspending, as this fiber runs nothing more until the wake 10 ms later.
    QTimer::singleShot(10, [self] { Scheduler::instance().wake(self); });
    s.suspend();
}

QStringList ScriptedUser::openWindowNames() const
{
    QStringList names;
    for (Window* w : openWindows())
        names << w->name();
    return names;
}

void ScriptedUser::fail(const QString& what) const
{
    QString open = openWindowNames().join(", ");
    // With no window open, "no save dialog opened" becomes "no save dialog opened (open windows:
    // none)".
    throw ScriptFailure(
        QStringLiteral("%1 (open windows: %2)").arg(what, open.isEmpty() ? "none" : open).toStdString());
}

WindowDriver ScriptedUser::window(const QString& name)
{
    for (;;) {
        settle();
        // Another runtime thread's window can outlive the main line: it is still there to use.
        if (Window* w = newestNamed(name))
            return WindowDriver(*this, *w);
        if (programEnded_)
            fail(QStringLiteral("the program ended before window %1 opened").arg(name));
        if (!anyTimerRunning())
            fail(QStringLiteral("window %1 did not open").arg(name));
        pause();
    }
}

MessageDriver ScriptedUser::message()
{
    WindowDriver d = window(QLatin1String(kMessageBoxName));
    return MessageDriver(*this, d.window());
}

SaveDialogDriver ScriptedUser::saveDialog()
{
    for (;;) {
        settle();
        // Tested before the lookup, unlike in window(): once the main line has ended, no dialog is
        // returned.
        if (programEnded_)
            fail(QStringLiteral("the program ended before a save dialog opened"));
        if (std::vector<QFileDialog*> open = openSaveDialogs(); !open.empty())
            return SaveDialogDriver(*this, *open.back());
        if (!anyTimerRunning())
            fail(QStringLiteral("no save dialog opened"));
        pause();
    }
}

bool ScriptedUser::isOpen(const QString& name)
{
    // Looks once and never pauses, so a window that a timer would open later counts as not open.
    settle();
    return newestNamed(name) != nullptr;
}

} // namespace rt::testing
