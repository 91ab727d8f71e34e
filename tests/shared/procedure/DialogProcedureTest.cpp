// The dialog kind, driven by the scripted user: its buttons run the next procedure, its
// caller always gets "cancelled" back, and input its picture refuses is put back.
#include "shared/procedure/DialogProcedure.h"

#include "shared/TempDataFolder.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/PictureBinding.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/RequestCodes.h"

namespace {

using rt::testing::ScriptedUser;
using shared::DialogProcedure;
using testing_shared::TempDataFolder;

// Picks runThenClose or closeThenRun in testDialog. The checks are the same for both, so the two
// orders must look alike to the caller and to the next procedure.
enum class Order { RunThenClose, CloseThenRun };

// The -1 values mark a request that was not recorded. The test owns this object outside the
// scripted run, so it can check it after the windows are gone.
struct Seen {
    int nextCalls = 0;
    std::int32_t requestSeenByNext = -1;
    bool dialogOpenBehindNext = false;
    std::int32_t requestAtEntry = -1;
};

// The procedure a dialog's OK button runs: a window of its own, closed by the user.
void nextProcedure(Seen& seen)
{
    ++seen.nextCalls;
    seen.requestSeenByNext = data::globals().SharedRequest;
    // This looks before the procedure opens its own window, so a dialog found here was still open
    // at the handover. That is expected of closeThenRun too.
    for (rt::Window* w : rt::openWindows())
        if (w->name() == QLatin1String("TESTDIALOG$WINDOW"))
            seen.dialogOpenBehindNext = true;
    rt::WindowDef def;
    def.name = QStringLiteral("NEXT$WINDOW");
    def.add(rt::ControlDef::button(QStringLiteral("Done")));
    rt::Window w(def);
    w.open();
    // Done is the one button, so any Accepted event ends the loop; an event that tests false ends
    // it as well.
    while (rt::Event e = w.nextEvent())
        if (e.kind == rt::EventKind::Accepted)
            break;
}

// A test-only dialog: a three-digit number, "OK" running the next procedure, "Cancel".
void testDialog(Order order, Seen& seen)
{
    // Read before the DialogProcedure exists, because the dialog clears the request and the
    // caller's value would be lost.
    seen.requestAtEntry = data::globals().SharedRequest;
    rt::Value number = rt::Decimal::fromInt(5);
    rt::WindowDef def;
    def.name = QStringLiteral("TESTDIALOG$WINDOW");
    def.title = QStringLiteral("Test Dialog");
    def.add(rt::ControlDef::prompt(QStringLiteral("&Number:")));
    def.add(rt::ControlDef::entry(rt::bindPicture(number, QStringLiteral("Number"), QStringLiteral("@n3"))));
    // add() returns the number by which the handler below tells this control's events from the
    // others.
    const int ok = def.add(rt::ControlDef::button(QStringLiteral("OK")));
    const int cancel = def.add(rt::ControlDef::button(QStringLiteral("Cancel")));
    DialogProcedure dialog(def);
    dialog.run([&](DialogProcedure& d, const rt::Event& e) {
        if (e.is(rt::EventKind::Accepted, ok)) {
            auto next = [&] { nextProcedure(seen); };
            order == Order::RunThenClose ? d.runThenClose(next) : d.closeThenRun(next);
        } else if (e.is(rt::EventKind::Accepted, cancel)) {
            d.cancel();
        }
    });
}

struct DialogCase {
    const char* name;
    Order order;
    const char* button; // "" for the close box
    int nextCalls;
};

void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedDialogProcedure : public TempDataFolder, public ::testing::WithParamInterface<DialogCase> { };

TEST_P(SharedDialogProcedure, TheCallerAlwaysGetsCancelledBack)
{
    const DialogCase c = GetParam();
    Seen seen;
    std::int32_t response = 0;
    ScriptedUser::run(
        [&] {
            // Both globals start at values the dialog has to change: Completed cannot be mistaken
            // for the expected Cancelled, and ChangeRecord makes the cleared request visible.
            data::globals().SharedRequest = shared::ChangeRecord;
            data::globals().SharedResponse = shared::Completed;
            testDialog(c.order, seen);
            response = data::globals().SharedResponse;
        },
        [&](ScriptedUser& user) {
            auto dialog = user.window(QStringLiteral("TESTDIALOG$WINDOW"));
            if (*c.button == '\0') {
                dialog.close();
                return;
            }
            dialog.press(QLatin1String(c.button));
            if (c.nextCalls) {
                user.window(QStringLiteral("NEXT$WINDOW")).press("Done");
                // Once the next procedure has ended, the dialog must be gone in either order.
                EXPECT_FALSE(user.isOpen(QStringLiteral("TESTDIALOG$WINDOW")));
            }
        });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_EQ(seen.requestAtEntry, shared::ChangeRecord);
    EXPECT_EQ(seen.nextCalls, c.nextCalls);
    // After Cancel or the close box the next procedure has not run, so its fields still hold their
    // defaults.
    if (c.nextCalls) {
        EXPECT_EQ(seen.requestSeenByNext, shared::NoRequest) << "the dialog clears the request at entry";
        EXPECT_TRUE(seen.dialogOpenBehindNext);
    }
}

// The order matters only for the two OK cases; the Cancel and close box cases do not reach the
// branch that reads it.
INSTANTIATE_TEST_SUITE_P(Buttons, SharedDialogProcedure,
    ::testing::Values(DialogCase { "OkRunsThenCloses", Order::RunThenClose, "OK", 1 },
        DialogCase { "OkClosesThenRuns", Order::CloseThenRun, "OK", 1 },
        DialogCase { "Cancel", Order::RunThenClose, "Cancel", 0 },
        DialogCase { "CloseBox", Order::RunThenClose, "", 0 }),
    [](const auto& info) { return std::string(info.param.name); });

class SharedDialogInput : public TempDataFolder { };

TEST_F(SharedDialogInput, RefusedInputIsPutBackAsTheVariableHoldsIt)
{
    Seen seen;
    ScriptedUser::run([&] { testDialog(Order::RunThenClose, seen); },
        [](ScriptedUser& user) {
            auto dialog = user.window(QStringLiteral("TESTDIALOG$WINDOW"));
            EXPECT_EQ(dialog.contents("Number").trimmed(), QStringLiteral("5"));
            // Letters do not fit the numeric picture, so the field goes back to 5. The 42 typed
            // next is taken, which shows that a refusal leaves the field usable.
            dialog.type("Number", QStringLiteral("abc"));
            EXPECT_EQ(dialog.contents("Number").trimmed(), QStringLiteral("5"));
            dialog.type("Number", QStringLiteral("42"));
            EXPECT_EQ(dialog.contents("Number").trimmed(), QStringLiteral("42"));
            // Ends the dialog so that the scripted run can return.
            dialog.press("Cancel");
        });
}

} // namespace
