// The frame every procedure runs in: the request protocol, file use counting and the
// scope of bound names.
#include "shared/procedure/ProcedureFrame.h"

#include "shared/TempDataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/RequestCodes.h"

#include <QFileInfo>
#include <stdexcept>

namespace {

using shared::ProcedureFrame;
using shared::TakesRequest;
using testing_shared::TempDataFolder;

class SharedProcedureFrame : public TempDataFolder { };

// Entering uses up a pending request whether or not the procedure acts on it, so it cannot leak
// into the next procedure. A kind that takes no request sees NoRequest.
TEST_F(SharedProcedureFrame, EntryTakesTheRequestOnlyForKindsThatActOnIt)
{
    for (TakesRequest takes : { TakesRequest::Yes, TakesRequest::No }) {
        data::Globals& g = data::globals();
        g.SharedRequest = shared::ChangeRecord;
        g.SharedResponse = shared::Completed;
        ProcedureFrame frame;
        frame.enter(takes);
        EXPECT_EQ(frame.EntryRequest, takes == TakesRequest::Yes ? shared::ChangeRecord : shared::NoRequest);
        // Cancelled from the start, so a procedure that stops without setting an outcome answers
        // as cancelled.
        EXPECT_EQ(frame.OutcomeCode, shared::Cancelled);
        EXPECT_EQ(g.SharedRequest, 0);
        EXPECT_EQ(g.SharedResponse, 0);
    }
}

// Leaving copies the outcome to SharedResponse unchanged, even -3; of these cases only 0 is
// converted, to 2.
TEST_F(SharedProcedureFrame, LeavingAnswersTheOutcomeWithZeroBecomingCancelled)
{
    struct Case {
        std::int32_t outcome;
        std::int32_t response;
    };
    for (const Case c : { Case { 0, 2 }, Case { 1, 1 }, Case { 2, 2 }, Case { -3, -3 } }) {
        ProcedureFrame frame;
        frame.enter(TakesRequest::Yes);
        frame.OutcomeCode = c.outcome;
        frame.leave();
        frame.OutcomeCode = 1; // a second leave changes nothing
        frame.leave();
        // Had the second leave written again, the rows expecting 2 and -3 would read 1 here.
        EXPECT_EQ(data::globals().SharedResponse, c.response) << "outcome " << c.outcome;
    }
}

TEST_F(SharedProcedureFrame, AProcedureEndedByAnExceptionStillReleasesItsFiles)
{
    try {
        ProcedureFrame frame;
        frame.enter(TakesRequest::No);
        frame.acquire({ &data::CARDS, &data::ZIP });
        // There is no call to leave: the frame's destructor has to drop the counts, close the
        // files and set the response while the stack unwinds.
        throw std::runtime_error("ended early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(data::fileUseCounter(data::CARDS), 0);
    EXPECT_EQ(data::fileUseCounter(data::ZIP), 0);
    EXPECT_FALSE(data::CARDS.isOpen());
    EXPECT_EQ(data::globals().SharedResponse, shared::Cancelled);
}

// A list holds its file and calls its form, which holds the same file.
TEST_F(SharedProcedureFrame, AListAndItsFormOpenTheFileOnceAndTheLastOneOutClosesIt)
{
    makeCards(2);
    ProcedureFrame list;
    list.enter(TakesRequest::Yes);
    list.acquire({ &data::CARDS });
    ASSERT_TRUE(data::CARDS.isOpen());
    EXPECT_EQ(list.FilesHeldFlag, 1);
    data::CARDS.setOrder(data::CAR_KEYNAME);
    // Puts a record in the list's buffer, to see below that the form does not disturb it.
    ASSERT_TRUE(data::CARDS.next());

    // Any further open of the file would take this fault and fail.
    rt::injectFault(QStringLiteral("CARDS.TPS"), rt::FaultPoint::Open, rt::AccessDenied);
    {
        ProcedureFrame form;
        form.enter(TakesRequest::Yes);
        form.acquire({ &data::CARDS });
        EXPECT_EQ(data::fileUseCounter(data::CARDS), 2);
        form.leave();
    }
    // Getting AccessDenied back shows that the fault was still waiting, so acquiring for the form
    // raised the counter without a second open.
    EXPECT_EQ(rt::takeFault(QStringLiteral("CARDS.TPS"), rt::FaultPoint::Open), rt::AccessDenied)
        << "the form opened the file again";
    EXPECT_TRUE(data::CARDS.isOpen()) << "the form closed the list's file";
    EXPECT_EQ(data::fileUseCounter(data::CARDS), 1);
    EXPECT_EQ(data::CAR_NAME.text().trimmed(), QStringLiteral("Card 01")) << "the list lost its record";

    // The counter goes from 1 to 0 here, and that is what closes the file.
    list.leave();
    EXPECT_FALSE(data::CARDS.isOpen());
    EXPECT_EQ(data::fileUseCounter(data::CARDS), 0);
}

TEST_F(SharedProcedureFrame, AFileMissingOnFirstUseIsCreated)
{
    ProcedureFrame frame;
    frame.enter(TakesRequest::No);
    frame.acquire({ &data::ZIP });
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("ZIP.TPS"))).isFile());
    EXPECT_TRUE(data::ZIP.isOpen());
}

// The use counter is shared; the open file is each runtime thread's own.
TEST_F(SharedProcedureFrame, AnotherThreadOpensItsOwnInstanceAndClosesOnlyThat)
{
    makeCards(1);
    // Each result starts at a value that fails its check at the end, so a body that never ran
    // cannot pass.
    bool openOnOtherThread = false;
    int countWhileBothHold = 0;
    bool stillOpenHere = false;
    int countAfterwards = -1;
    rt::testing::ScriptedUser::run(
        [&] {
            ProcedureFrame menu;
            menu.enter(TakesRequest::No);
            menu.acquire({ &data::CARDS });
            // The frame inside dies with the thread's function, which takes the counter from 2
            // back to 1 and closes that thread's instance alone.
            rt::startThread([&] {
                ProcedureFrame other;
                other.enter(TakesRequest::No);
                other.acquire({ &data::CARDS });
                data::CARDS.setOrder();
                openOnOtherThread = data::CARDS.isOpen() && data::CARDS.next();
                countWhileBothHold = data::fileUseCounter(data::CARDS);
            });
            // The window's event loop keeps the menu and its file in place until Close is
            // accepted; the readings after it expect the other thread to have finished.
            rt::WindowDef def;
            def.name = QStringLiteral("WAIT$WINDOW");
            def.add(rt::ControlDef::button(QStringLiteral("Close")));
            rt::Window w(def);
            w.open();
            while (rt::Event e = w.nextEvent())
                if (e.kind == rt::EventKind::Accepted)
                    break;
            stillOpenHere = data::CARDS.isOpen();
            countAfterwards = data::fileUseCounter(data::CARDS);
        },
        [](rt::testing::ScriptedUser& user) { user.window(QStringLiteral("WAIT$WINDOW")).press("Close"); });
    EXPECT_TRUE(openOnOtherThread);
    EXPECT_EQ(countWhileBothHold, 2);
    EXPECT_TRUE(stillOpenHere);
    EXPECT_EQ(countAfterwards, 1);
    // The menu's frame has gone out of scope by now as well.
    EXPECT_EQ(data::fileUseCounter(data::CARDS), 0);
}

// Looks the name up as the current thread sees it. The marker text keeps a missing name apart from
// an empty value; std::get throws unless the bound getter yields text.
QString boundValue(const char* name)
{
    auto slot = rt::threadBindings().find(QString::fromLatin1(name));
    if (!slot)
        return QStringLiteral("<unbound>");
    return std::get<QString>(slot->getter());
}

TEST_F(SharedProcedureFrame, NamesBoundByAProcedureVanishOrComeBackWhenItLeaves)
{
    // The returned getter keeps just the pointer, so it is given string literals, which last as
    // long as the program.
    auto text = [](const char* t) { return [t] { return rt::Value(QString::fromLatin1(t)); }; };
    ProcedureFrame caller;
    caller.enter(TakesRequest::No);
    caller.bind(QStringLiteral("Filter"), text("caller's"));
    {
        ProcedureFrame callee;
        callee.enter(TakesRequest::No);
        callee.bind(QStringLiteral("FILTER"), text("callee's"));
        callee.bind(QStringLiteral("Own"), text("own"));
        // Binding a name twice in one frame must not make the frame's own first value the one to
        // restore: after it leaves, the caller's value is due. The spellings Filter, FILTER and
        // filter also show that names ignore case.
        callee.bind(QStringLiteral("Filter"), text("callee's again"));
        EXPECT_EQ(boundValue("filter"), QStringLiteral("callee's again"));
    }
    EXPECT_EQ(boundValue("Filter"), QStringLiteral("caller's"));
    EXPECT_EQ(boundValue("Own"), QStringLiteral("<unbound>"));
    caller.leave();
    EXPECT_EQ(boundValue("Filter"), QStringLiteral("<unbound>"));
}

} // namespace
