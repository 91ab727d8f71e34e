// Runtime threads as fibers: threads that do not wait on each other, synchronous calls
// that do, timers, message boxes, and per-thread state.

#include "runtime/threads/RuntimeThread.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#if defined(__SANITIZE_ADDRESS__)
#include <cerrno>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

using namespace rt;
using rt::testing::ScriptedUser;
using rt::testing::ScriptFailure;

namespace {

using Log = std::vector<std::string>;

// A window with the given buttons; returns the text of the button pressed ("" when closed).
std::string runButtons(
    const QString& name, const QStringList& buttons, const std::function<void(const QString&)>& onPress = {})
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
        QString pressed = buttons.at(ev.control - 1);
        if (pressed == "OK" || pressed == "Close")
            return pressed.toStdString();
        if (onPress)
            onPress(pressed);
    }
    return {};
}

// Counts how often a thread's slot is dropped.
struct SlotTracker {
    static inline int dropped = 0;
    int value = 0;
    ~SlotTracker() { ++dropped; }
};

// A list that calls its form synchronously on "Open", as every list of the program does.
void listCallingForm(const std::string& who, Log& log)
{
    threadLocal<SlotTracker>().value = who == "A" ? 1 : 2;
    QString list = QString::fromStdString(who + "$LIST");
    QString form = QString::fromStdString(who + "$FORM");
    runButtons(list, { "Open", "Close" }, [&](const QString&) {
        runButtons(form, { "OK" });
        log.push_back(who + " form returned, slot " + std::to_string(threadLocal<SlotTracker>().value));
    });
    log.push_back(who + " list closed");
}

struct CloseOrder {
    const char* name;
    const char* first;
    const char* second;
};

class UiFibersTwoThreads : public ::testing::TestWithParam<CloseOrder> { };

TEST_P(UiFibersTwoThreads, FormsOfTwoThreadsReturnToTheirOwnCallersInEitherOrder)
{
    const CloseOrder order = GetParam();
    Log log;
    int droppedBefore = SlotTracker::dropped;
    ScriptedUser::run(
        [&] {
            startThread([&] { listCallingForm("A", log); });
            startThread([&] { listCallingForm("B", log); });
            runButtons("MAINMENU$WINDOW", { "Close" });
        },
        [&](ScriptedUser& user) {
            user.window("A$LIST").press("Open");
            user.window("B$LIST").press("Open");
            // Both forms are up and usable together.
            auto first = user.window(QString(order.first) + "$FORM");
            auto second = user.window(QString(order.second) + "$FORM");

            first.press("OK");
            EXPECT_EQ(log,
                Log { std::string(order.first) + " form returned, slot "
                    + (order.first[0] == 'A' ? "1" : "2") });
            EXPECT_TRUE(user.isOpen(QString(order.second) + "$FORM"));
            // The caller of the closed form is usable again while the other form stays open.
            user.window(QString(order.first) + "$LIST").press("Open");
            user.window(QString(order.first) + "$FORM").press("OK");

            second.press("OK");
            ASSERT_EQ(log.size(), 3u);
            EXPECT_EQ(log[2],
                std::string(order.second) + " form returned, slot " + (order.second[0] == 'A' ? "1" : "2"));

            user.window("A$LIST").press("Close");
            user.window("B$LIST").press("Close");
            user.window("MAINMENU$WINDOW").press("Close");
        });
    EXPECT_EQ(log.back(), "B list closed");
    // Each thread's slots went with it.
    EXPECT_EQ(SlotTracker::dropped - droppedBefore, 2);
}

INSTANTIATE_TEST_SUITE_P(Orders, UiFibersTwoThreads,
    ::testing::Values(CloseOrder { "SecondStartedClosesFirst", "B", "A" },
        CloseOrder { "FirstStartedClosesFirst", "A", "B" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiFibers, SynchronousCallerWaitsBehindItsCalleeOnlyOnItsOwnThread)
{
    Log log;
    ScriptedUser::run(
        [&] {
            startThread([&] {
                runButtons(
                    "OTHER$WINDOW", { "Ping", "Close" }, [&](const QString&) { log.push_back("ping"); });
            });
            runButtons("CALLER$WINDOW", { "Call", "Close" }, [&](const QString&) {
                log.push_back("calling");
                runButtons("CALLEE$WINDOW", { "OK" });
                log.push_back("callee returned");
            });
        },
        [&](ScriptedUser& user) {
            auto caller = user.window("CALLER$WINDOW");
            caller.press("Call");
            auto callee = user.window("CALLEE$WINDOW");
            EXPECT_THROW(caller.press("Call"), ScriptFailure);
            // The callee is a dialog of its caller, which waits behind it; Qt's modality would
            // block the other thread's window too, so the runtime gates the input itself.
            EXPECT_EQ(callee.window().widget()->windowModality(), Qt::NonModal);
            EXPECT_EQ(callee.window().widget()->windowType(), Qt::Dialog);
            EXPECT_EQ(callee.window().widget()->parentWidget(), caller.window().widget());
            user.window("OTHER$WINDOW").press("Ping");
            EXPECT_EQ(log, (Log { "calling", "ping" }));
            callee.press("OK");
            EXPECT_EQ(log.back(), "callee returned");
            user.window("OTHER$WINDOW").press("Close");
            caller.press("Close");
        });
}

TEST(UiFibers, MessageBoxWaitsOnItsThreadWhileOthersGoOn)
{
    int answer = 0;
    Log log;
    ScriptedUser::run(
        [&] {
            startThread([&] {
                MessageRequest r;
                r.caption = "Question";
                r.text = "Are you sure?";
                r.buttons = ButtonYes | ButtonNo;
                r.defaultButton = ButtonNo;
                answer = showMessage(r);
            });
            runButtons("MAIN$WINDOW", { "Ping", "Close" }, [&](const QString&) { log.push_back("ping"); });
        },
        [&](ScriptedUser& user) {
            auto box = user.message();
            EXPECT_EQ(box.text(), "Are you sure?");
            user.window("MAIN$WINDOW").press("Ping");
            EXPECT_EQ(log.size(), 1u);
            box.answer(ButtonYes);
            user.window("MAIN$WINDOW").press("Close");
        });
    EXPECT_EQ(answer, ButtonYes);
}

TEST(UiFibers, WindowTimerTicksUntilTheProcedureStops)
{
    rt::testing::ensureApplication();
    int ticks = 0;
    runMainLine([&] {
        WindowDef def;
        def.name = "PROGRESS$PROGRESSWINDOW";
        def.timer = 1;
        Window w(def);
        w.open();
        while (Event ev = w.nextEvent()) {
            if (ev.kind == EventKind::Timer && ++ticks == 5) {
                w.setTimer(0);
                w.post(EventKind::CloseWindow);
            }
        }
    });
    EXPECT_EQ(ticks, 5);
}

TEST(UiFibers, FailureOfTheMainLineReachesTheCaller)
{
    rt::testing::ensureApplication();
    EXPECT_THROW(runMainLine([] { throw std::runtime_error("disk on fire"); }), std::runtime_error);
    // The scheduler is clean for the next program.
    bool ran = false;
    runMainLine([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Scheduler::instance().fiberCount(), 0);
}

// Whichever thread ends the program, control comes back to the caller of the main line with
// the exit code: the thread that ends stops where it is, no other goes on, their windows close.
class UiFibersProgramEnd : public ::testing::TestWithParam<bool> { };

TEST_P(UiFibersProgramEnd, ComesBackWithTheExitCodeAndNoProcedureGoesOn)
{
    rt::testing::ensureApplication();
    const bool byAnotherThread = GetParam();
    Log log;
    auto end = [&] {
        log.push_back("ends");
        Scheduler::instance().endProgram(3);
        log.push_back("went on after its end");
    };
    const int exitCode = runMainLine([&] {
        if (byAnotherThread) {
            startThread([&] { runButtons("OTHER$WINDOW", { "Close" }); });
            startThread(end);
            runButtons("MAIN$WINDOW", { "Close" });
            log.push_back("the main line went on");
        } else {
            end();
        }
    });
    EXPECT_EQ(exitCode, 3);
    EXPECT_EQ(log, Log({ "ends" }));
    EXPECT_EQ(Scheduler::instance().fiberCount(), 0);
    EXPECT_TRUE(openWindows().empty());
    // The next program starts afresh.
    bool ran = false;
    EXPECT_EQ(runMainLine([&] { ran = true; }), 0);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Threads, UiFibersProgramEnd, ::testing::Values(false, true),
    [](const auto& info) { return info.param ? "EndedByAnotherThread" : "EndedByTheMainLine"; });

// Under AddressSanitizer: where the stack of an ended runtime thread was, nothing still reads
// as a stack frame's guard, or memory mapped there later (the leak checker's own buffers at
// exit) is taken for an overflow.
TEST(UiFibers, AnEndedThreadLeavesNoStackMarksBehind)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only the sanitizers mark stacks";
#else
    rt::testing::ensureApplication();
    std::uintptr_t deep = 0;
    runMainLine([&] {
        volatile char here = 0;
        deep = reinterpret_cast<std::uintptr_t>(&here);
    });
    // From that frame up towards where the thread began, as far as nothing is mapped there again.
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = deep & ~(page - 1);
    std::uintptr_t end = start;
    unsigned char resident = 0;
    while (end < start + 4 * page && mincore(reinterpret_cast<void*>(end), page, &resident) != 0
        && errno == ENOMEM)
        end += page;
    if (end == start)
        GTEST_SKIP() << "the place was taken again";
    EXPECT_EQ(__asan_region_is_poisoned(reinterpret_cast<void*>(start), end - start), nullptr);
#endif
}

TEST(UiFibers, ScriptFailsWhenAWindowNeverOpens)
{
    EXPECT_THROW(ScriptedUser::run([] { runButtons("REAL$WINDOW", { "Close" }); },
                     [](ScriptedUser& user) { user.window("MISSING$WINDOW"); }),
        ScriptFailure);
    EXPECT_EQ(Scheduler::instance().fiberCount(), 0);
}

TEST(UiFibers, WindowsOpenOnlyOnRuntimeThreads)
{
    rt::testing::ensureApplication();
    WindowDef def;
    def.name = "NOWHERE$WINDOW";
    Window w(def);
    EXPECT_THROW(w.open(), std::logic_error);
}

} // namespace

// A thread's newer window is owned by its older one; closing and destroying the older one
// first must leave the newer one shown, usable and safe to destroy.
TEST(UiFibers, NewerWindowOutlivesTheOlderWindowOfItsThread)
{
    Log log;
    ScriptedUser::run(
        [&] {
            WindowDef olderDef;
            olderDef.name = "OLDER$WINDOW";
            auto older = std::make_unique<Window>(olderDef);
            older->open();
            WindowDef newerDef;
            newerDef.name = "NEWER$WINDOW";
            newerDef.add(ControlDef::string("waiting"));
            newerDef.add(ControlDef::button("OK"));
            {
                // A closed window is still read by its procedure after its owner went.
                auto owner = std::make_unique<Window>(olderDef);
                owner->open();
                Window done(newerDef);
                done.open();
                done.setText(1, "kept");
                done.close();
                owner.reset();
                EXPECT_EQ(done.contents(1), "kept");
            }
            Window newer(newerDef);
            newer.open();
            older.reset();
            EXPECT_TRUE(newer.widget()->isVisible());
            newer.setText(1, "still here");
            while (Event ev = newer.nextEvent())
                if (ev.is(EventKind::Accepted, 2))
                    log.push_back(newer.contents(1).toStdString());
        },
        [&](ScriptedUser& user) {
            auto w = user.window("NEWER$WINDOW");
            w.press("OK");
            w.close();
        });
    EXPECT_EQ(log, (Log { "still here" }));
}

// What the user types into a window of a started thread lands in that thread's variables,
// though Qt reports the typing outside every runtime thread.
TEST(UiFibers, TypingReachesTheVariablesOfTheWindowsOwnThread)
{
    struct Typed {
        QString text;
    };
    Log log;
    ScriptedUser::run(
        [&] {
            startThread([&] {
                WindowDef def;
                def.name = "STARTED$WINDOW";
                def.add(ControlDef::entry(bindFunctions({ "TYPED", [] { return threadLocal<Typed>().text; },
                    [](const QString& t) {
                        threadLocal<Typed>().text = t;
                        return true;
                    },
                    10 })));
                def.add(ControlDef::button("OK"));
                Window w(def);
                w.open();
                while (Event ev = w.nextEvent())
                    if (ev.is(EventKind::Accepted, 2)) {
                        log.push_back(threadLocal<Typed>().text.trimmed().toStdString());
                        w.post(EventKind::CloseWindow);
                    }
            });
            runButtons("MAIN$WINDOW", { "Close" });
        },
        [&](ScriptedUser& user) {
            user.window("STARTED$WINDOW").type(1, "Ann").press("OK");
            user.window("MAIN$WINDOW").press("Close");
        });
    EXPECT_EQ(log, (Log { "Ann" }));
}
