// The batch-process kind over the business-card file, driven by the scripted user: the
// percentages it shows, its end, Cancel, and a record that cannot be written.
#include "shared/procedure/BatchProcess.h"

#include "shared/LeastWorkPerTick.h"
#include "shared/TempDataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/procedure/RequestCodes.h"

#include <QAbstractButton>

namespace {

using rt::testing::ScriptedUser;
using shared::BatchProcess;
using testing_shared::TempDataFolder;

const QString kWindow = QStringLiteral("CARDTITLES$PROGRESSWINDOW");

shared::BatchProcessDef titlingProcess()
{
    shared::BatchProcessDef def;
    def.procedure = QStringLiteral("CARDTITLES");
    def.file = &data::CARDS;
    def.order = data::CAR_KEYNAME;
    def.fileText = QStringLiteral("Cards");
    return def;
}

// What one run showed and answered.
struct Outcome {
    // The text is read before the record is rewritten, yet it already counts that record, so three
    // records give 33, 66 and 100 rather than starting at 0.
    QStringList percentAtEachRecord; // control 3 while each record is handled
    QString lastText; // control 3 when the window closed
    QString title;
    std::int32_t response = 0;
};

// Titles each card "Done"; `onRecord` may act while record n (from 1) is handled.
Outcome runTitles(
    const ScriptedUser::Script& script = {}, const std::function<void(BatchProcess&, int)>& onRecord = {})
{
    Outcome outcome;
    ScriptedUser::run(
        [&] {
            int n = 0;
            // The record callback is needed to construct the process, so it reaches the process
            // through this pointer. The pointer must be set before run(), because the callback
            // dereferences it.
            BatchProcess* self = nullptr;
            BatchProcess process(titlingProcess(), [&] {
                outcome.percentAtEachRecord << self->window().contents(shared::BatchPercentText);
                // The increment sits inside the call, so n advances only when a hook was passed;
                // the first record is 1.
                if (onRecord)
                    onRecord(*self, ++n);
                data::CAR_TITLE.set(u"Done");
                // The hook has already run by now, so a fault it injects hits the write of this
                // same record. The result goes back to the process, which reports a failed write.
                return data::CARDS.rewrite();
            });
            self = &process;
            process.run();
            outcome.response = data::globals().SharedResponse;
            outcome.lastText = process.window().contents(shared::BatchPercentText);
            outcome.title = process.window().title();
        },
        [&](ScriptedUser& user) {
            if (script)
                script(user);
        });
    return outcome;
}

// A response of 1 is the answer of a completed run and 2 that of a cancelled one, which is also
// what an empty file gives.
struct ScanCase {
    const char* name;
    int records;
    QStringList percents;
    const char* lastText;
    std::int32_t response;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing case by its
// name instead of its raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedBatchScan : public TempDataFolder, public ::testing::WithParamInterface<ScanCase> {
    testing_shared::LeastWorkPerTick ticks;
};

TEST_P(SharedBatchScan, ShowsEachWholePercentThenTheEnd)
{
    const ScanCase c = GetParam();
    makeCards(c.records);
    const Outcome outcome = runTitles();
    EXPECT_EQ(outcome.percentAtEachRecord, c.percents);
    EXPECT_EQ(outcome.lastText, QLatin1String(c.lastText));
    EXPECT_EQ(outcome.title, QStringLiteral("Processing Records"));
    EXPECT_EQ(outcome.response, c.response);
    EXPECT_EQ(cardTitles().count(QStringLiteral("Done")), c.records);
    // The use count must be back at 0 whether the run closed at once or went through the records.
    EXPECT_EQ(data::fileUseCounter(data::CARDS), 0);
}

// The number is padded to three places: 33 gets one leading space and 100 fills the field. The "0%
// Completed" of an empty file has no padding, so the table spells it out.
QStringList percents(std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values)
        out << QStringLiteral("%1% Completed").arg(v, 3);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Files, SharedBatchScan,
    ::testing::Values(ScanCase { "EmptyFileClosesAtOnceAndAnswersCancelled", 0, {}, "0% Completed", 2 },
        ScanCase { "ThreeRecords", 3, percents({ 33, 66, 100 }), "Process Completed", 1 },
        ScanCase { "TenRecords", 10, percents({ 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 }),
            "Process Completed", 1 }),
    [](const auto& info) { return std::string(info.param.name); });

class SharedBatchProcess : public TempDataFolder {
    testing_shared::LeastWorkPerTick ticks;
};

TEST_F(SharedBatchProcess, SevenPercentReadsInThreePlaces)
{
    makeCards(15);
    const Outcome outcome = runTitles();
    ASSERT_EQ(outcome.percentAtEachRecord.size(), 15);
    // 1 of 15 is 6.67 percent, which is cut to 6 and not rounded up; two spaces fill the three
    // places.
    EXPECT_EQ(outcome.percentAtEachRecord[0], QStringLiteral("  6% Completed"));
}

// The click lands while the second tick runs, so it is heard before the third tick.
TEST_F(SharedBatchProcess, CancelBetweenTicksKeepsWhatWasDone)
{
    makeCards(60);
    const Outcome outcome = runTitles({}, [](BatchProcess& p, int n) {
        // Two ticks handle 50 cards, 25 each, so record 30 falls in the second. The click does not
        // break that tick off: cards 31 to 50 are still titled and the last 10 stay blank.
        if (n == 30)
            qobject_cast<QAbstractButton*>(p.window().widget(shared::BatchCancelButton))->click();
    });
    EXPECT_EQ(outcome.response, shared::Cancelled);
    EXPECT_NE(outcome.lastText, QStringLiteral("Process Completed"));
    const QStringList titles = cardTitles();
    EXPECT_EQ(titles.mid(0, 50), QStringList(50, QStringLiteral("Done")));
    EXPECT_EQ(titles.mid(50), QStringList(10, QString()));
}

// The first tick puts the next one far off, so the user acts while the process waits for it
// however fast or slow the ticks run.
TEST_F(SharedBatchProcess, TheUserCanCancelWhileItWaitsForTheTimer)
{
    makeCards(200);
    bool pressed = false;
    const Outcome outcome = runTitles(
        [&](ScriptedUser& user) {
            auto w = user.window(kWindow);
            pressed = true;
            w.press("Cancel");
        },
        [](BatchProcess& p, int n) {
            // The long timer is set while record 1 is handled, and the rest of that tick still
            // finishes. The number of records handled is therefore a whole number of ticks.
            if (n == 1)
                p.window().setTimer(100000);
        });
    ASSERT_TRUE(pressed);
    EXPECT_EQ(outcome.response, shared::Cancelled);
    EXPECT_EQ(outcome.percentAtEachRecord.size() % BatchProcess::BatchPerTimerTick, 0);
    EXPECT_EQ(cardTitles().count(QStringLiteral("Done")), outcome.percentAtEachRecord.size());
}

TEST_F(SharedBatchProcess, AFailedWriteIsReportedAndAnswersCancelled)
{
    makeCards(5);
    QString caption;
    const Outcome outcome = runTitles(
        [&](ScriptedUser& user) {
            auto box = user.message();
            caption = box.caption();
            EXPECT_TRUE(box.text().contains(QStringLiteral("Process:View")));
            box.answer(rt::ButtonOk);
        },
        [](BatchProcess&, int n) {
            // Record 1 was written before the fault is set, so it keeps its title; record 2 fails
            // and records 3 to 5 stay untitled.
            if (n == 2)
                rt::injectFault(QStringLiteral("CARDS.TPS"), rt::FaultPoint::Write, rt::AccessDenied);
        });
    EXPECT_EQ(caption, QStringLiteral("Process PUT Error"));
    EXPECT_EQ(outcome.response, shared::Cancelled);
    EXPECT_NE(outcome.lastText, QStringLiteral("Process Completed"));
    EXPECT_EQ(cardTitles(), QStringList({ "Done", "", "", "", "" }));
}

} // namespace
