#pragma once
// Runtime threads as fibers, all run on the Qt GUI thread. A fiber runs until it waits
// (a window's event loop, a message box) and is resumed only from a clean point of the
// Qt main loop, never from inside a Qt callback. Procedures called normally run on the
// caller's fiber; startThread() gives a procedure a fiber of its own.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QObject;

namespace rt {

class RuntimeThread;

using Procedure = std::function<void()>;

// Thrown by Scheduler::endProgram() to unwind the stack of the procedure that ends the
// program. Only the scheduler catches it on a runtime thread; off every runtime thread it
// reaches the caller.
struct ProgramEnding {
    int exitCode = 0;
};

// Starts the program's main line, to be called from main() before app.exec(); when the
// procedure returns or the program is ended, onEnd runs (by default it quits the
// application with the program's exit code).
void startMainLine(Procedure mainLine, std::function<void()> onEnd = {});

// Runs a main line to its end in an event loop of its own and returns its exit code
// afterwards, with any other runtime thread still alive unwound; rethrows what escaped a
// runtime thread.
int runMainLine(Procedure mainLine);

// Starts a procedure on a new runtime thread and returns at once; it runs from the next
// clean point of the main loop, beside its starter, and answers nobody.
void startThread(Procedure procedure);

// Qt reports what the user did (typing, ticking, choosing) on the main loop's stack, outside
// every runtime thread. For as long as it lives, this makes the owning fiber's runtime thread
// current, so that the variables written then are that thread's own record buffers.
class OwnThreadScope {
public:
    explicit OwnThreadScope(int fiber);
    ~OwnThreadScope();
    OwnThreadScope(const OwnThreadScope&) = delete;
    OwnThreadScope& operator=(const OwnThreadScope&) = delete;

private:
    RuntimeThread* previous_;
};

class Scheduler {
public:
    static Scheduler& instance();

    // Whether the caller runs on a runtime thread (and so may wait).
    bool inFiber() const { return running_ != nullptr; }
    // Identifies the running fiber; 0 on the main loop's own stack.
    int currentFiber() const;

    // Makes the running fiber wait until wake() is called for it. Returns false when it
    // cannot wait (not on a fiber, or the fiber is being unwound): the caller must give up.
    bool suspend();
    // Schedules a fiber to run from the next clean point; harmless for an unknown fiber.
    void wake(int fiber);
    // Lets the other runtime threads and the main loop go round once before the running
    // fiber goes on; does nothing off a fiber.
    void yieldToOthers();
    // Lets the rest of the program run for about `ms` while the running fiber is inside a call
    // into C code (a lock wait inside SQLite), which no exception may cross: if the program
    // ends meanwhile, the fiber is resumed, not unwound, and the call returns false. Off a
    // fiber it sleeps.
    bool pauseInForeignCall(int ms);

    // Test support: waits until the program has settled, that is no fiber is due to run
    // and the main loop has gone round twice without any fiber running.
    bool awaitSettled();

    // Ends the program from any procedure: the running runtime thread unwinds to its start,
    // no other runtime thread runs again, and the main line's onEnd runs, so that main()
    // gets control back on its own stack, where it unwinds the rest and closes the files.
    [[noreturn]] void endProgram(int exitCode);
    // The exit code of the program: 0, or what endProgram() was given.
    int exitCode() const { return exitCode_; }

    // Starts a fiber; system fibers (a scripted user) do not count as runtime threads.
    int spawn(Procedure procedure, bool systemFiber = false);
    // Unwinds every fiber still alive (the program is over); their files close with them.
    void shutdown();
    // The first failure that escaped a fiber since the last call, cleared on reading.
    std::exception_ptr takeFailure();
    int fiberCount() const { return static_cast<int>(fibers_.size()); }
    // The runtime thread a fiber runs as; nullptr for an unknown fiber.
    RuntimeThread* threadOf(int fiber) const;

    void setMainLine(int fiber, std::function<void()> onEnd);

private:
    struct Fiber;
    Scheduler();
    void dispatch(int fiber);
    void resume(Fiber& f);
    void finish(int fiber);
    void scheduleSettleCheck();
    void settleCheck();
    QObject* dispatcher();

    std::map<int, std::unique_ptr<Fiber>> fibers_;
    Fiber* running_ = nullptr;
    int nextId_ = 1;
    int mainLine_ = 0;
    std::function<void()> onMainLineEnd_;
    std::exception_ptr failure_;
    bool ending_ = false; // endProgram() was called; only system fibers run on
    int exitCode_ = 0;
    QObject* dispatcher_ = nullptr;
    // settling
    std::vector<int> settleWaiters_;
    bool settleCheckPosted_ = false;
    unsigned long activity_ = 0;
    unsigned long activitySeen_ = 0;
    int quietRounds_ = 0;

    friend class SchedulerDispatcher;
};

} // namespace rt
