// Opening, writing and reading one data file on one thread.
#include "PeopleFile.h"

#include "runtime/storage/Transaction.h"

#include <QFile>
#include <QFileInfo>

using namespace people;

namespace {

using DataFileTest = Fixture;

TEST(DataFileOpen, AFreshFolderHasNoFileUntilItIsCreated)
{
    QTemporaryDir dir;
    rt::setDataFolder(dir.path());
    rt::DataFile& f = file();
    EXPECT_FALSE(f.open());
    EXPECT_EQ(rt::errorCode(), rt::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("PEOPLE.TPS"))));

    ASSERT_TRUE(f.create());
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.records(), 0);
    EXPECT_FALSE(f.open());
    EXPECT_EQ(rt::errorCode(), rt::FileAlreadyOpen);
    // Creating again never replaces the file.
    f.clear();
    f.buffer().set(NAME, u"Kept");
    ASSERT_TRUE(f.add());
    ASSERT_TRUE(f.close());
    ASSERT_TRUE(f.create());
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.records(), 1);
    f.close();
    rt::setDataFolder(QString());
}

TEST_F(DataFileTest, AddedRecordsReadBackByKeyAndByNumber)
{
    const rt::RecordNumber ann = add(QStringLiteral("Ann"), QStringLiteral("Oslo"), 31, QStringLiteral("A1"));
    add(QStringLiteral("Bob"), QStringLiteral("Rome"), 40, QStringLiteral("B1"));
    people.buffer().setMemo(NOTES, u"second");

    people.clear();
    people.buffer().set(CODE, u"a1");
    ASSERT_TRUE(people.get(key(KEYCODE)));
    EXPECT_EQ(name(), QStringLiteral("Ann"));
    EXPECT_EQ(people.recordNumber(), ann);
    EXPECT_EQ(people.buffer().integer(AGE), 31);

    ASSERT_TRUE(people.get(ann + 1));
    EXPECT_EQ(name(), QStringLiteral("Bob"));
    EXPECT_FALSE(people.get(ann + 7));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);
    EXPECT_EQ(name(), QStringLiteral("Bob")); // a failed read leaves the buffer
}

// The entries of a key that share its first fields with the buffer, whatever their case;
// an optional key's blank entries are not among them.
TEST_F(DataFileTest, RecordsOfAKeyPrefixCountTheEntriesSharingItsFirstFields)
{
    add(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    add(QStringLiteral("Bob"), QStringLiteral("oslo "));
    add(QStringLiteral("Cy"), QStringLiteral("Rome"), 0, QStringLiteral("C1"));
    people.clear();
    people.buffer().set(CITY, u"OSLO");
    EXPECT_EQ(people.records(key(KEYCITYNAME), 1), 2);
    people.buffer().set(NAME, u"bob");
    EXPECT_EQ(people.records(key(KEYCITYNAME), 2), 1);
    EXPECT_EQ(people.records(key(KEYCITYNAME), 0), 3);
    EXPECT_EQ(people.records(key(KEYCODE), 0), 1); // two records have no code
    EXPECT_EQ(people.records(file().key(99), 1), 0);
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);
}

// The first records of a key prefix go in the key's order, in one statement; a failure
// queued for a later delete strikes there, the deletes before it done.
TEST_F(DataFileTest, DeleteFirstRemovesTheFirstRecordsOfAKeyPrefixInTheKeysOrder)
{
    for (const char* n : { "Dan", "ann", "Cy", "Bob" })
        add(QString::fromLatin1(n), QStringLiteral("Oslo"));
    add(QStringLiteral("Al"), QStringLiteral("Rome"));
    people.clear();
    people.buffer().set(CITY, u"oslo ");
    EXPECT_EQ(people.deleteFirst(key(KEYCITYNAME), 1, 2), 2);
    EXPECT_EQ(rt::errorCode(), 0);
    EXPECT_EQ(people.recordNumber(), 0);
    EXPECT_EQ(namesIn(key(KEYNAME)), (Names { "Al", "Cy", "Dan" }));

    rt::injectFault(people.diskName(), rt::FaultPoint::Write, rt::AccessDenied, 1, 1);
    people.buffer().set(CITY, u"Oslo");
    EXPECT_EQ(people.deleteFirst(key(KEYCITYNAME), 1, 5), 1);
    EXPECT_EQ(rt::errorCode(), rt::AccessDenied);
    EXPECT_EQ(namesIn(key(KEYNAME)), (Names { "Al", "Dan" }));
    // Fewer left than asked for: those left go, and no failure is due.
    people.buffer().set(CITY, u"Oslo");
    EXPECT_EQ(people.deleteFirst(key(KEYCITYNAME), 1, 5), 1);
    EXPECT_EQ(rt::errorCode(), 0);
    EXPECT_EQ(people.records(), 1);
}

TEST_F(DataFileTest, RewriteAndDeleteActOnTheCurrentRecord)
{
    people.clear();
    EXPECT_FALSE(people.rewrite());
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
    EXPECT_FALSE(people.deleteRecord());
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);

    const rt::RecordNumber n = add(QStringLiteral("Ann"));
    people.buffer().set(CITY, u"Paris");
    ASSERT_TRUE(people.rewrite());
    people.clear();
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.buffer().text(CITY).trimmed(), QStringLiteral("Paris"));

    ASSERT_TRUE(people.deleteRecord());
    EXPECT_EQ(people.recordNumber(), 0);
    EXPECT_EQ(people.records(), 0);
    EXPECT_FALSE(people.rewrite());
    EXPECT_EQ(rt::errorCode(), rt::RecordNotAvailable);
}

TEST_F(DataFileTest, ADeletedRecordsNumberIsNeverGivenAgain)
{
    add(QStringLiteral("A"));
    const rt::RecordNumber last = add(QStringLiteral("B"));
    ASSERT_TRUE(people.deleteRecord());
    EXPECT_GT(add(QStringLiteral("C")), last);

    ASSERT_TRUE(people.lock(1));
    ASSERT_TRUE(people.empty());
    ASSERT_TRUE(people.unlock());
    people.close();
    ASSERT_TRUE(people.open());
    EXPECT_GT(add(QStringLiteral("D")), last + 1);
}

TEST_F(DataFileTest, UniqueKeysRefuseARepeatedValueWhateverItsCase)
{
    add(QStringLiteral("Ann"), {}, 0, QStringLiteral("ab"));
    people.clear();
    people.buffer().set(CODE, u"AB  ");
    EXPECT_TRUE(people.duplicate(key(KEYCODE)));
    EXPECT_FALSE(people.add());
    EXPECT_EQ(rt::errorCode(), rt::CreatesDuplicateKey);
    EXPECT_FALSE(people.duplicate(key(KEYNAME))); // a key with duplicates never has one

    // Blank codes have no entry in the optional key, so any number of them may exist.
    add(QStringLiteral("X"));
    add(QStringLiteral("Y"));
    EXPECT_FALSE(people.duplicate(key(KEYCODE)));

    const rt::RecordNumber other = add(QStringLiteral("Bob"), {}, 0, QStringLiteral("cd"));
    people.buffer().set(CODE, u"Ab");
    EXPECT_FALSE(people.rewrite());
    EXPECT_EQ(rt::errorCode(), rt::CreatesDuplicateKey);
    people.clear();
    ASSERT_TRUE(people.get(other));
    EXPECT_EQ(people.buffer().text(CODE).trimmed(), QStringLiteral("cd"));
    EXPECT_FALSE(people.duplicate(key(KEYCODE))); // its own value is no duplicate
}

TEST_F(DataFileTest, GetOnAnOptionalKeyWithBlankValuesFindsNothing)
{
    add(QStringLiteral("Ann"));
    people.clear();
    EXPECT_FALSE(people.get(key(KEYCODE)));
    EXPECT_EQ(rt::errorCode(), rt::RecordNotFound);
}

TEST_F(DataFileTest, BlobBytesRoundTripAndSurviveRewritesThatLeaveThem)
{
    const QByteArray bytes("\0rich\0text\xff\0", 12);
    people.clear();
    people.buffer().set(NAME, u"Ann");
    ASSERT_TRUE(people.setBlob(PHOTO, bytes));
    ASSERT_TRUE(people.add());
    const rt::RecordNumber n = people.recordNumber();

    people.clear();
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.blobSize(PHOTO), 12);
    people.buffer().set(CITY, u"Oslo");
    ASSERT_TRUE(people.rewrite()); // the blob was not fetched, and stays
    people.clear();
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.blob(PHOTO), bytes);

    // A copy added from a read record takes its blob along.
    people.clear();
    ASSERT_TRUE(people.get(n));
    people.buffer().set(NAME, u"Copy");
    ASSERT_TRUE(people.add());
    const rt::RecordNumber copy = people.recordNumber();
    people.clear();
    ASSERT_TRUE(people.get(copy));
    EXPECT_EQ(people.blob(PHOTO), bytes);

    ASSERT_TRUE(people.setBlob(PHOTO, {}));
    ASSERT_TRUE(people.rewrite());
    people.clear();
    ASSERT_TRUE(people.get(copy));
    EXPECT_EQ(people.blobSize(PHOTO), 0);
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.blob(PHOTO), bytes);
}

TEST_F(DataFileTest, MemosAreStoredWithTheRecord)
{
    people.clear();
    people.buffer().set(NAME, u"Ann");
    people.buffer().setMemo(NOTES, u"Zoë's notes");
    ASSERT_TRUE(people.add());
    const rt::RecordNumber n = people.recordNumber();
    people.clear();
    ASSERT_TRUE(people.get(n));
    EXPECT_EQ(people.buffer().memo(NOTES).trimmed(), QStringLiteral("Zoë's notes"));
}

TEST_F(DataFileTest, AFileOpenedReadOnlyRefusesWrites)
{
    people.close();
    ASSERT_TRUE(people.open(rt::ReadOnlyDenyNone));
    people.clear();
    EXPECT_FALSE(people.add());
    EXPECT_EQ(rt::errorCode(), rt::AccessDenied);
}

TEST_F(DataFileTest, CommandsAreAcceptedAndAnswerNothing)
{
    for (const char* c : { "QUICKSCAN=on", "QUICKSCAN=off", "Recover=10", "nonsense" })
        EXPECT_TRUE(people.send(QString::fromLatin1(c)).isEmpty());
    EXPECT_EQ(rt::errorCode(), 0);
    people.close();
    ASSERT_TRUE(people.open()); // the open after Recover waits longer, and works
}

TEST_F(DataFileTest, EmptyNeedsTheHoldersLock)
{
    add(QStringLiteral("Ann"));
    EXPECT_FALSE(people.empty());
    EXPECT_EQ(rt::errorCode(), rt::ExclusiveAccessRequired);
    ASSERT_TRUE(people.lock(1));
    ASSERT_TRUE(people.empty());
    ASSERT_TRUE(people.unlock());
    EXPECT_EQ(people.records(), 0);
}

TEST_F(DataFileTest, BulkWritesLandWhenBulkModeEnds)
{
    ASSERT_TRUE(people.beginBulk());
    for (int i = 0; i < 50; ++i)
        add(QStringLiteral("N%1").arg(i));
    ASSERT_TRUE(people.endBulk());
    people.close();
    ASSERT_TRUE(people.open());
    EXPECT_EQ(people.records(), 50);
}

TEST_F(DataFileTest, OperationsOnAClosedFileSayItIsNotOpen)
{
    people.close();
    people.clear();
    EXPECT_FALSE(people.add());
    EXPECT_EQ(rt::errorCode(), rt::FileNotOpen);
    EXPECT_FALSE(people.next());
    EXPECT_EQ(rt::errorCode(), rt::FileNotOpen);
}

} // namespace
