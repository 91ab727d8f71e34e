// Several stations on one data folder: change detection and the transaction lock, between
// runtime threads of one program and between program copies.
#include "PeopleFile.h"

#include "runtime/storage/Transaction.h"
#include "runtime/threads/RuntimeThread.h"

#include <QProcess>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace people;

namespace {

using StationsTest = Fixture;

// Runs f as runtime thread `t` (its own buffers and connection), then returns to the main one.
template <class F> void onThread(rt::RuntimeThread& t, F f)
{
    rt::setCurrentThread(&t);
    f();
    rt::setCurrentThread(nullptr);
}

int runStation(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(STATION_HELPER), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return p.exitCode();
}

TEST_F(StationsTest, AWatchedRecordChangedByAnotherProcessIsNotOverwritten)
{
    const rt::RecordNumber n = add(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    ASSERT_TRUE(people.watch());
    ASSERT_TRUE(people.get(n));
    people.buffer().set(CITY, u"Mine");

    ASSERT_EQ(
        runStation({ QStringLiteral("rewrite"), dir.path(), QString::number(n), QStringLiteral("Theirs") }),
        0);
    EXPECT_FALSE(people.rewrite());
    EXPECT_EQ(rt::errorCode(), rt::RecordChangedByAnotherStation);

    // Read again under watch, the record can be written over the other station's version.
    ASSERT_TRUE(people.watch());
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.buffer().text(CITY).trimmed(), QStringLiteral("Theirs"));
    people.buffer().set(CITY, u"Mine");
    EXPECT_TRUE(people.rewrite());
}

TEST_F(StationsTest, WatchComparesAgainstOtherThreadsToo)
{
    const rt::RecordNumber n = add(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    ASSERT_TRUE(people.watch());
    ASSERT_TRUE(people.get(n));

    rt::RuntimeThread other(7);
    onThread(other, [&] {
        ASSERT_TRUE(people.open());
        ASSERT_TRUE(people.get(n));
        EXPECT_EQ(people.buffer().text(CITY).trimmed(), QStringLiteral("Oslo"));
        people.buffer().set(CITY, u"Rome");
        ASSERT_TRUE(people.rewrite());
    });
    EXPECT_EQ(people.buffer().text(CITY).trimmed(), QStringLiteral("Oslo")); // buffers are per thread
    EXPECT_FALSE(people.rewrite());
    EXPECT_EQ(rt::errorCode(), rt::RecordChangedByAnotherStation);

    // Without watch the last writer wins.
    ASSERT_TRUE(people.get(n));
    onThread(other, [&] {
        people.buffer().set(CITY, u"Pisa");
        ASSERT_TRUE(people.rewrite());
    });
    EXPECT_TRUE(people.rewrite());
    onThread(other, [&] { people.close(); });
    other.clearLocals();
}

// Saving again after a failed commit: the undone rewrite must leave the record watched as it
// was read, or the retry would silently write over another station's change.
TEST_F(StationsTest, AWatchSurvivesAnUndoneRewrite)
{
    const rt::RecordNumber n = add(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    rt::RuntimeThread other(8);
    for (const bool otherStationWrites : { false, true }) {
        ASSERT_TRUE(people.watch());
        ASSERT_TRUE(people.get(n));
        people.buffer().set(CITY, u"Mine");
        ASSERT_TRUE(rt::beginTransaction(people, 2));
        ASSERT_TRUE(people.rewrite());
        rt::injectFault(people.diskName(), rt::FaultPoint::Commit, rt::FileSystemError);
        ASSERT_FALSE(rt::commitTransaction());

        if (otherStationWrites)
            onThread(other, [&] {
                ASSERT_TRUE(people.open());
                ASSERT_TRUE(people.get(n));
                people.buffer().set(CITY, u"Theirs");
                ASSERT_TRUE(people.rewrite());
                people.close();
            });
        EXPECT_EQ(people.rewrite(), !otherStationWrites);
        EXPECT_EQ(rt::errorCode(), otherStationWrites ? rt::RecordChangedByAnotherStation : 0);
    }
    other.clearLocals();
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.buffer().text(CITY).trimmed(), QStringLiteral("Theirs"));
}

// A connection kept for the next open, by the thread that closed the file or, once it ends,
// by the next thread that opens it, serves only the very file it has open, even when the
// data folder names another by then.
TEST_F(StationsTest, AKeptConnectionServesOnlyTheFileItHasOpen)
{
    add(QStringLiteral("Ann"));
    for (const bool threadEnds : { true, false }) {
        rt::RuntimeThread first(11);
        onThread(first, [&] { ASSERT_TRUE(people.open()); });
        QTemporaryDir otherFolder;
        rt::setDataFolder(otherFolder.path());
        rt::RuntimeThread maker(12);
        onThread(maker, [&] {
            ASSERT_TRUE(people.create());
            ASSERT_TRUE(people.open());
            add(QStringLiteral("Bob"));
            people.close();
        });
        maker.clearLocals();
        rt::RuntimeThread next(13);
        if (threadEnds)
            first.clearLocals(); // with the first folder's file still open
        else
            onThread(first, [&] { people.close(); });
        onThread(threadEnds ? next : first, [&] {
            ASSERT_TRUE(people.open());
            EXPECT_EQ(namesIn(key(KEYNAME)), (Names { "Bob" })) << threadEnds;
            people.close();
        });
        next.clearLocals();
        first.clearLocals();
        rt::setDataFolder(dir.path());
    }
}

TEST_F(StationsTest, ATransactionWaitsForAnotherProcessesLockThenGivesUp)
{
    QProcess holder;
    holder.start(QStringLiteral(STATION_HELPER), { QStringLiteral("hold"), dir.path() });
    ASSERT_TRUE(holder.waitForReadyRead(30000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));

    EXPECT_FALSE(rt::beginTransaction(people, 1));
    EXPECT_EQ(rt::errorCode(), rt::UnableToLogTransaction);
    EXPECT_FALSE(rt::transactionActive());
    EXPECT_FALSE(people.lock(0));
    EXPECT_EQ(rt::errorCode(), rt::FileIsAlreadyLocked);
    // Reading goes on while the other station holds the lock.
    EXPECT_EQ(people.records(), 0);

    holder.write("\n");
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0);
    ASSERT_TRUE(rt::beginTransaction(people, 1));
    EXPECT_TRUE(rt::commitTransaction());
}

// A content mark stays while nothing writes the file and moves with every write, whoever
// makes it: this thread, another thread of the program, another station; a new open of the
// file never gives an earlier open's mark.
TEST_F(StationsTest, AContentMarkMovesWithEveryWriteWhoeverMakesIt)
{
    const rt::RecordNumber n = add(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    rt::RuntimeThread other(8);
    const std::vector<std::pair<const char*, std::function<void()>>> writers {
        { "this thread", [&] {
             ASSERT_TRUE(people.get(n));
             people.buffer().set(CITY, u"Mine");
             ASSERT_TRUE(people.rewrite());
         } },
        { "another thread", [&] {
             onThread(other, [&] {
                 ASSERT_TRUE(people.open());
                 ASSERT_TRUE(people.get(n));
                 people.buffer().set(CITY, u"Ours");
                 ASSERT_TRUE(people.rewrite());
                 ASSERT_TRUE(people.close());
             });
         } },
        { "another station", [&] {
             ASSERT_EQ(runStation({ QStringLiteral("rewrite"), dir.path(), QString::number(n),
                           QStringLiteral("Theirs") }),
                 0);
         } },
        { "a reopen", [&] {
             ASSERT_TRUE(people.close());
             ASSERT_TRUE(people.open());
         } },
    };
    for (const auto& [who, write] : writers) {
        SCOPED_TRACE(who);
        const auto before = people.contentMark();
        ASSERT_TRUE(before);
        ASSERT_TRUE(people.get(n)); // reading changes nothing
        EXPECT_EQ(people.contentMark(), before);
        // A record read again gives the same mark in the same look at the file.
        std::optional<rt::DataFile::ContentMark> atRead;
        ASSERT_TRUE(people.reget(people.position(), atRead));
        EXPECT_EQ(people.recordNumber(), n);
        EXPECT_EQ(atRead, before);
        ASSERT_TRUE(people.get(n));
        EXPECT_TRUE(people.seenUnchangedSince(*atRead)); // that read found nothing changed
        write();
        // The next read sees the change, and the mark no longer stands for what it saw.
        ASSERT_TRUE(people.get(n));
        EXPECT_FALSE(people.seenUnchangedSince(*atRead));
        const auto after = people.contentMark();
        ASSERT_TRUE(after);
        EXPECT_NE(after, before);
        ASSERT_TRUE(people.get(n));
        ASSERT_TRUE(people.reget(people.position(), atRead));
        EXPECT_EQ(atRead, after);
        if (std::string(who) == "a reopen") { // a new connection counts SQLite's commits anew
            EXPECT_NE(after->open, before->open);
        }
    }
    other.clearLocals();

    ASSERT_TRUE(people.close());
    EXPECT_FALSE(people.contentMark());
    EXPECT_EQ(rt::errorCode(), rt::FileNotOpen);
}

} // namespace
