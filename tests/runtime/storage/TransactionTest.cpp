// One-file transactions of a runtime thread.
#include "PeopleFile.h"

#include "runtime/storage/Transaction.h"
#include "runtime/threads/RuntimeThread.h"

#include <functional>
#include <iterator>
#include <utility>

using namespace people;

namespace {

using TransactionTest = Fixture;

TEST_F(TransactionTest, CommitKeepsAndRollBackUndoesTheLoggedChanges)
{
    const rt::RecordNumber n = add(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    ASSERT_TRUE(rt::beginTransaction(people, 2));
    people.buffer().set(CITY, u"Rome");
    ASSERT_TRUE(people.rewrite());
    add(QStringLiteral("Bob"));
    ASSERT_TRUE(rt::rollbackTransaction());
    EXPECT_FALSE(rt::transactionActive());
    EXPECT_EQ(people.records(), 1);
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.buffer().text(CITY).trimmed(), QStringLiteral("Oslo"));

    ASSERT_TRUE(rt::beginTransaction(people, 2));
    ASSERT_TRUE(people.deleteRecord());
    ASSERT_TRUE(rt::commitTransaction());
    EXPECT_EQ(people.records(), 0);
}

TEST_F(TransactionTest, OneTransactionAtATimeAndNoneToEndGives91)
{
    EXPECT_FALSE(rt::commitTransaction());
    EXPECT_EQ(rt::errorCode(), rt::LogoutCouldNotBePerformed);
    EXPECT_FALSE(rt::rollbackTransaction());
    EXPECT_EQ(rt::errorCode(), rt::LogoutCouldNotBePerformed);

    ASSERT_TRUE(rt::beginTransaction(people, 2));
    EXPECT_FALSE(rt::beginTransaction(people, 2));
    EXPECT_EQ(rt::errorCode(), rt::LogoutAlreadyActive);
    EXPECT_FALSE(people.close());
    EXPECT_EQ(rt::errorCode(), rt::LogoutAlreadyActive);
    EXPECT_TRUE(rt::commitTransaction());
}

TEST_F(TransactionTest, ATransactionInsideTheFilesLockUndoesOnlyItsOwnChanges)
{
    ASSERT_TRUE(people.lock(1));
    add(QStringLiteral("Kept"));
    ASSERT_TRUE(rt::beginTransaction(people, 2));
    add(QStringLiteral("Undone"));
    ASSERT_TRUE(rt::rollbackTransaction());
    ASSERT_TRUE(people.unlock());
    EXPECT_EQ(namesIn(key(KEYNAME)), (Names { QStringLiteral("Kept") }));
}

TEST_F(TransactionTest, ATransactionLeftOpenWhenTheThreadEndsIsUndone)
{
    rt::RuntimeThread worker(3);
    rt::setCurrentThread(&worker);
    ASSERT_TRUE(people.open());
    ASSERT_TRUE(rt::beginTransaction(people, 2));
    add(QStringLiteral("Lost"));
    rt::setCurrentThread(nullptr);
    worker.clearLocals();
    EXPECT_EQ(people.records(), 0);
}

// A position or tag may still hold the number of a record whose add was undone; that number
// must go to no later record, or a rewrite through it would replace someone else's record.
TEST_F(TransactionTest, AnUndoneAddsRecordNumberIsNeverGivenAgain)
{
    const std::pair<const char*, std::function<rt::RecordNumber()>> undoneAdds[] = {
        // First, so that the file has never kept a record: nothing on disk remembers the number.
        { "rolled back",
            [&] {
                EXPECT_TRUE(rt::beginTransaction(people, 2));
                const rt::RecordNumber n = add(QStringLiteral("Undone"));
                EXPECT_TRUE(rt::rollbackTransaction());
                return n;
            } },
        { "commit failed",
            [&] {
                EXPECT_TRUE(rt::beginTransaction(people, 2));
                const rt::RecordNumber n = add(QStringLiteral("Undone"));
                rt::injectFault(people.diskName(), rt::FaultPoint::Commit, rt::FileSystemError);
                EXPECT_FALSE(rt::commitTransaction());
                return n;
            } },
        { "rolled back inside the file's lock",
            [&] {
                EXPECT_TRUE(people.lock(1));
                EXPECT_TRUE(rt::beginTransaction(people, 2));
                const rt::RecordNumber n = add(QStringLiteral("Undone"));
                EXPECT_TRUE(rt::rollbackTransaction());
                EXPECT_TRUE(people.unlock());
                return n;
            } },
        { "lock taken inside, then rolled back",
            [&] {
                EXPECT_TRUE(rt::beginTransaction(people, 2));
                EXPECT_TRUE(people.lock(1));
                const rt::RecordNumber n = add(QStringLiteral("Undone"));
                EXPECT_TRUE(rt::rollbackTransaction());
                EXPECT_TRUE(people.unlock());
                return n;
            } },
        { "thread ended with it open",
            [&] {
                rt::RuntimeThread worker(3);
                rt::setCurrentThread(&worker);
                EXPECT_TRUE(people.open());
                EXPECT_TRUE(rt::beginTransaction(people, 2));
                const rt::RecordNumber n = add(QStringLiteral("Undone"));
                rt::setCurrentThread(nullptr);
                worker.clearLocals();
                return n;
            } },
    };
    for (const auto& [how, undoneAdd] : undoneAdds) {
        const rt::RecordNumber undone = undoneAdd();
        EXPECT_FALSE(rt::transactionActive()) << how;
        EXPECT_GT(add(QStringLiteral("Kept")), undone) << how;
    }
    EXPECT_EQ(namesIn(key(KEYNAME)), Names(std::size(undoneAdds), QStringLiteral("Kept")));
}

// The record form's "try to save again" after a failed commit: the retry must write the whole
// buffer, blobs included, or it would report a save that lost the letter.
TEST_F(TransactionTest, ARewriteAfterAnUndoneOneWritesTheBlobAgain)
{
    const rt::RecordNumber n = add(QStringLiteral("Ann"));
    const QByteArray letter("new\0letter", 10);
    ASSERT_TRUE(people.setBlob(PHOTO, letter));
    ASSERT_TRUE(rt::beginTransaction(people, 2));
    ASSERT_TRUE(people.rewrite());
    rt::injectFault(people.diskName(), rt::FaultPoint::Commit, rt::FileSystemError);
    ASSERT_FALSE(rt::commitTransaction());

    ASSERT_TRUE(rt::beginTransaction(people, 2));
    ASSERT_TRUE(people.rewrite());
    ASSERT_TRUE(rt::commitTransaction());
    people.clear();
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.blob(PHOTO), letter);
}

TEST_F(TransactionTest, AClosedFileCannotBeginOne)
{
    people.close();
    EXPECT_FALSE(rt::beginTransaction(people, 2));
    EXPECT_EQ(rt::errorCode(), rt::UnableToLogTransaction);
}

} // namespace
