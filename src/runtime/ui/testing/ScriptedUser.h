#pragma once
// The scripted user of the tests: the program runs with real windows, and a script, on a
// fiber of its own, does what a user at the screen would do: it waits for a window to
// open, types into it, presses its buttons, answers message boxes. Every step waits until
// the program has settled, so the script reads like the steps a user takes:
//
//     ScriptedUser::run(STARTINGCHECKNUMBER, [](ScriptedUser& user) {
//         auto w = user.window("STARTINGCHECKNUMBER$WINDOW");
//         w.type("Enter Last Check Number Used:", "1000");
//         w.press("OK");
//     });
//
// A window that never opens, a control that is not there, or a program that is still
// running when the script ends fails the run with a ScriptFailure naming what was open.

#include "runtime/ui/Scheduler.h"
#include "runtime/ui/testing/WindowDriver.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace rt::testing {

class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedUser {
public:
    using Script = std::function<void(ScriptedUser&)>;

    // Runs the main line with the real message boxes and this user at the screen; returns
    // the program's exit code when it has ended. Rethrows a failure of the script or of the
    // program.
    static int run(Procedure mainLine, const Script& script);

    // Waits until a window of that definition name is open and returns the newest one.
    WindowDriver window(const QString& name);
    // Waits until a message box is up and returns the newest one.
    MessageDriver message();
    // Waits until a save dialog is up and returns the newest one.
    SaveDialogDriver saveDialog();
    // Whether a window of that name is open now (after the program has settled).
    bool isOpen(const QString& name);
    // Definition names of the open windows, oldest first.
    QStringList openWindowNames() const;

    // Waits until the program has settled: every runtime thread waits for the user.
    void settle();
    [[noreturn]] void fail(const QString& what) const;

private:
    ScriptedUser() = default;
    void pause();
    bool programEnded_ = false;
};

} // namespace rt::testing
