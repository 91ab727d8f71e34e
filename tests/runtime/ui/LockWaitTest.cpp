// A wait for a lock that another copy of the program or another runtime thread holds lets the
// rest of the program run: the windows' timers keep firing, the holder can let go meanwhile,
// and a wait that runs out ends with the same error after the same time as ever.
#include "runtime/storage/PeopleFile.h"
#include "runtime/storage/Transaction.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

namespace {

class LockWait : public people::Fixture {
protected:
    void SetUp() override
    {
        rt::testing::ensureApplication();
        people::Fixture::SetUp();
        ticking.setInterval(10);
        QObject::connect(&ticking, &QTimer::timeout, [this] { ++ticks; });
        ticking.start();
    }
    void TearDown() override
    {
        ticking.stop();
        if (holder.state() != QProcess::NotRunning) {
            letGo();
            holder.waitForFinished(30000);
        }
        people::Fixture::TearDown();
    }

    // Another copy of the program takes the file's lock and keeps it until told to let go.
    void anotherProcessHoldsTheLock()
    {
        holder.start(QStringLiteral(STATION_HELPER), { QStringLiteral("hold"), dir.path() });
        ASSERT_TRUE(holder.waitForReadyRead(30000));
        ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));
    }
    void letGo() { holder.write("\n"); }

    QProcess holder;
    QTimer ticking; // a window's timer
    int ticks = 0;
};

TEST_F(LockWait, TheHolderCanLetGoWhileTheTimersFire)
{
    anotherProcessHoldsTheLock();
    QObject::connect(&ticking, &QTimer::timeout, [this] {
        if (ticks == 3)
            letGo();
    });
    bool began = false;
    rt::runMainLine([&] {
        began = rt::beginTransaction(people, 2);
        EXPECT_GE(ticks, 3) << "the wait held up the timers";
        if (began)
            rt::commitTransaction();
    });
    EXPECT_TRUE(began) << rt::errorState().text.toStdString();
}

TEST_F(LockWait, AWaitThatRunsOutFailsAsEverAfterItsTime)
{
    anotherProcessHoldsTheLock();
    int ticksDuringWait = 0;
    qint64 waitedMs = 0;
    rt::runMainLine([&] {
        QElapsedTimer clock;
        clock.start();
        const int before = ticks;
        EXPECT_FALSE(rt::beginTransaction(people, 1));
        EXPECT_EQ(rt::errorCode(), rt::UnableToLogTransaction);
        EXPECT_FALSE(people.lock(1));
        EXPECT_EQ(rt::errorCode(), rt::FileIsAlreadyLocked);
        waitedMs = clock.elapsed();
        ticksDuringWait = ticks - before;
    });
    EXPECT_GE(waitedMs, 2000) << "each wait lasts its full second";
    EXPECT_GT(ticksDuringWait, 0) << "the wait held up the timers";
}

// Both runtime threads run on one stack: a wait that held on to it would keep the holder from
// ever letting go.
TEST_F(LockWait, AnotherRuntimeThreadCanLetGoWhileOneWaits)
{
    bool held = false;
    bool began = false;
    rt::runMainLine([&] {
        rt::startThread([&] {
            rt::Scheduler& s = rt::Scheduler::instance();
            ASSERT_TRUE(people.open());
            ASSERT_TRUE(people.lock(1));
            held = true;
            const int self = s.currentFiber();
            QTimer::singleShot(50, [self] { rt::Scheduler::instance().wake(self); });
            s.suspend();
            people.unlock();
            people.close();
        });
        while (!held)
            rt::Scheduler::instance().yieldToOthers();
        began = rt::beginTransaction(people, 2);
        if (began)
            rt::commitTransaction();
    });
    EXPECT_TRUE(held);
    EXPECT_TRUE(began) << rt::errorState().text.toStdString();
}

// The wait runs inside SQLite, which nothing may unwind through: a program that ends meanwhile
// ends the wait instead, as one that ran out.
TEST_F(LockWait, AProgramThatEndsDuringAWaitEndsTheWait)
{
    anotherProcessHoldsTheLock();
    bool waiting = false;
    int error = -1;
    rt::runMainLine([&] {
        rt::startThread([&] {
            ASSERT_TRUE(people.open());
            waiting = true;
            EXPECT_FALSE(rt::beginTransaction(people, 60));
            error = rt::errorCode();
            people.close();
        });
        while (!waiting)
            rt::Scheduler::instance().yieldToOthers();
    });
    EXPECT_EQ(error, rt::UnableToLogTransaction);
}

} // namespace
