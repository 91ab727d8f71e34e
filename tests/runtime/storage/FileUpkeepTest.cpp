// What opening finds on disk, repairing keys, and faults injected on demand.
#include "PeopleFile.h"

#include "runtime/storage/Transaction.h"
#include "runtime/storage/View.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <sqlite3.h>

using namespace people;

namespace {

class FileUpkeepTest : public Fixture {
protected:
    QString path() const { return dir.filePath(QStringLiteral("PEOPLE.TPS")); }

    // Runs SQL on the file as an outside tool would (without the key collation).
    void outside(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }

    QByteArray fingerprint() const
    {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
};

TEST_F(FileUpkeepTest, AFileWrittenWithAnotherDeclarationFailsWith47AndIsLeftAlone)
{
    add(QStringLiteral("Ann"));
    people.close();
    outside("UPDATE declaration SET layout = layout || 'EXTRA STRING 5 0\n'");
    const QByteArray before = fingerprint();
    EXPECT_FALSE(people.open());
    EXPECT_EQ(rt::errorCode(), rt::InvalidRecordDeclaration);
    EXPECT_FALSE(people.rebuildKeys());
    EXPECT_EQ(rt::errorCode(), rt::InvalidRecordDeclaration);
    EXPECT_EQ(fingerprint(), before);
}

TEST_F(FileUpkeepTest, FilesThatAreNotOursFailWith47)
{
    people.close();
    for (const QByteArray& content :
        { QByteArray("not a database at all, just some text......"), QByteArray() }) {
        QFile::remove(path());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        EXPECT_FALSE(people.open());
        EXPECT_EQ(rt::errorCode(), rt::InvalidRecordDeclaration);
    }
}

TEST_F(FileUpkeepTest, AMissingKeyGives46UntilTheKeysAreRebuilt)
{
    add(QStringLiteral("Bob"), {}, 0, QStringLiteral("b"));
    add(QStringLiteral("Ann"), {}, 0, QStringLiteral("a"));
    people.close();
    outside("DROP INDEX KEYNAME");
    EXPECT_FALSE(people.open());
    EXPECT_EQ(rt::errorCode(), rt::KeyFileMustBeRebuilt);
    ASSERT_TRUE(people.rebuildKeys());
    ASSERT_TRUE(people.open());
    EXPECT_EQ(namesIn(key(KEYNAME)), (Names { QStringLiteral("Ann"), QStringLiteral("Bob") }));
}

TEST_F(FileUpkeepTest, ARebuildThatWouldBreakAUniqueKeyFailsAndChangesNothing)
{
    add(QStringLiteral("Ann"), {}, 0, QStringLiteral("a"));
    add(QStringLiteral("Bob"), {}, 0, QStringLiteral("b"));
    people.close();
    outside("DROP INDEX KEYCODE; UPDATE PEOPLE SET CODE = 'a'");
    EXPECT_FALSE(people.rebuildKeys());
    EXPECT_EQ(rt::errorCode(), rt::CreatesDuplicateKey);
    EXPECT_FALSE(people.open());
    EXPECT_EQ(rt::errorCode(), rt::KeyFileMustBeRebuilt);
}

TEST_F(FileUpkeepTest, ARebuildNeedsTheFileToItself)
{
    EXPECT_FALSE(people.rebuildKeys()); // open on this thread
    EXPECT_EQ(rt::errorCode(), rt::ExclusiveAccessRequired);
}

TEST_F(FileUpkeepTest, EachInjectedFaultFailsOnceWithItsCode)
{
    struct Case {
        rt::FaultPoint point;
        int code;
    };
    const Case cases[] = {
        { rt::FaultPoint::Open, rt::FileIsAlreadyLocked },
        { rt::FaultPoint::Create, rt::FileSystemError },
        { rt::FaultPoint::RebuildKeys, rt::ExclusiveAccessRequired },
        { rt::FaultPoint::Write, rt::AccessDenied },
        { rt::FaultPoint::Lock, rt::FileIsAlreadyLocked },
        { rt::FaultPoint::Commit, rt::UnableToLogTransaction },
        { rt::FaultPoint::Read, rt::FileSystemError },
    };
    const auto attempt = [&](rt::FaultPoint point) {
        switch (point) {
        case rt::FaultPoint::Open:
            people.close();
            return people.open();
        case rt::FaultPoint::Create:
            people.close();
            return people.create();
        case rt::FaultPoint::RebuildKeys:
            people.close();
            return people.rebuildKeys();
        case rt::FaultPoint::Write:
            people.clear();
            return people.add();
        case rt::FaultPoint::Lock:
            if (!people.lock(1))
                return false;
            return people.unlock();
        case rt::FaultPoint::Commit:
            if (!rt::beginTransaction(people, 1))
                return false;
            people.clear();
            people.add();
            return rt::commitTransaction();
        case rt::FaultPoint::Read: {
            rt::View view(people);
            view.setOrder();
            return view.open() && view.next();
        }
        }
        return false;
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(people.isOpen() || people.open());
        const std::int64_t records = people.records();
        rt::injectFault(QStringLiteral("people.tps"), c.point, c.code);
        EXPECT_FALSE(attempt(c.point)) << int(c.point);
        EXPECT_EQ(rt::errorCode(), c.code) << int(c.point);
        EXPECT_FALSE(rt::transactionActive());
        ASSERT_TRUE(people.isOpen() || people.open());
        EXPECT_EQ(people.records(), records) << int(c.point); // a failed commit kept nothing
        EXPECT_TRUE(attempt(c.point)) << int(c.point) << " " << rt::errorState().text.toStdString();
        ASSERT_TRUE(people.isOpen() || people.open());
    }
}

TEST_F(FileUpkeepTest, TheFileReadsInTheSqliteToolWithTablesAndColumnsNamedAfterTheDeclaration)
{
    people.clear();
    people.buffer().set(NAME, u"Zoë");
    people.buffer().set(BALANCE, rt::Decimal::fromText(u"12.5"));
    ASSERT_TRUE(people.add());
    people.close();

    QProcess tool;
    tool.start(QStringLiteral("sqlite3"),
        { path(),
            QStringLiteral("SELECT name FROM pragma_table_info('PEOPLE');"
                           "SELECT recno, NAME, BALANCE, CITY = '' FROM PEOPLE;") });
    ASSERT_TRUE(tool.waitForFinished(30000));
    if (tool.error() == QProcess::FailedToStart)
        GTEST_SKIP() << "the sqlite3 tool is not installed";
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()),
        QStringLiteral(
            "recno\nversion\nNAME\nCITY\nAGE\nBALANCE\nCODE\nCOUNT\nSINCE\nNOTES\nPHOTO\n1|Zoë|1250|1\n"));
}

} // namespace
