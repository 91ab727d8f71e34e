// One-file transactions of a runtime thread.
#include "PeopleFile.h"

#include "runtime/storage/Transaction.h"
#include "runtime/threads/RuntimeThread.h"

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

TEST_F(TransactionTest, AClosedFileCannotBeginOne)
{
    people.close();
    EXPECT_FALSE(rt::beginTransaction(people, 2));
    EXPECT_EQ(rt::errorCode(), rt::UnableToLogTransaction);
}

} // namespace
