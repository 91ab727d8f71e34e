// What opening finds on disk, repairing keys, and faults injected on demand.
#include "PeopleFile.h"

#include "runtime/storage/KeyCollation.h"
#include "runtime/storage/Sqlite.h"
#include "runtime/storage/Transaction.h"
#include "runtime/storage/View.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <sqlite3.h>

using namespace people;

namespace {

class FileUpkeepTest : public Fixture {
protected:
    QString path() const { return dir.filePath(QStringLiteral("PEOPLE.TPS")); }

    // Runs SQL on the file as an outside tool would (without the key collation, unless the
    // change must read the indexes).
    void outside(const char* sql, bool withCollation = false)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        if (withCollation) {
            ASSERT_EQ(rt::registerKeyCollation(db), SQLITE_OK);
        }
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

TEST_F(FileUpkeepTest, ADeclaredColumnMissingOrOfAnotherTypeFailsWith47AndIsLeftAlone)
{
    const char* changes[] = {
        "ALTER TABLE PEOPLE DROP COLUMN SINCE",
        "ALTER TABLE PEOPLE DROP COLUMN SINCE; ALTER TABLE PEOPLE ADD COLUMN SINCE TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE PEOPLE DROP COLUMN NOTES",
        "ALTER TABLE PEOPLE DROP COLUMN PHOTO; ALTER TABLE PEOPLE ADD COLUMN PHOTO TEXT",
    };
    for (const char* change : changes) {
        people.close();
        QFile::remove(path());
        ASSERT_TRUE(people.create() && people.open());
        add(QStringLiteral("Ann"));
        people.close();
        outside(change, true);
        const QByteArray before = fingerprint();
        EXPECT_FALSE(people.open()) << change;
        EXPECT_EQ(rt::errorCode(), rt::InvalidRecordDeclaration) << change;
        EXPECT_FALSE(people.rebuildKeys()) << change;
        EXPECT_EQ(rt::errorCode(), rt::InvalidRecordDeclaration) << change;
        EXPECT_EQ(fingerprint(), before) << change;
    }
}

TEST_F(FileUpkeepTest, ColumnsTheDeclarationDoesNotNameAreLeftAlone)
{
    add(QStringLiteral("Bob"));
    people.close();
    outside("ALTER TABLE PEOPLE ADD COLUMN REMARK TEXT DEFAULT 'kept'");
    ASSERT_TRUE(people.open()) << rt::errorState().text.toStdString();
    add(QStringLiteral("Ann"));
    EXPECT_EQ(namesIn(key(KEYNAME)), (Names { QStringLiteral("Ann"), QStringLiteral("Bob") }));
}

TEST(SqlConnection, ADoubleQuotedNameThatIsNoColumnIsAnErrorNeverAText)
{
    rt::SqlConnection db;
    ASSERT_EQ(db.open(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    ASSERT_EQ(db.exec("CREATE TABLE t (a TEXT)"), SQLITE_OK);
    EXPECT_FALSE(db.prepare(QStringLiteral("SELECT \"nosuch\" FROM t")));
    EXPECT_NE(db.exec("CREATE INDEX i ON t (\"nosuch\")"), SQLITE_OK);
}

TEST_F(FileUpkeepTest, FilesThatAreNotWholeOrNotOursFailAndAreLeftAlone)
{
    add(QStringLiteral("Ann"));
    people.close();
    QFile whole(path());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray ours = whole.readAll();
    whole.close();
    struct Case {
        const char* label;
        QByteArray content;
        int code;
    };
    const Case cases[] = {
        { "garbage", QByteArray("not a database at all, just some text......"),
            rt::InvalidRecordDeclaration },
        { "zero bytes", QByteArray(), rt::InvalidRecordDeclaration },
        { "half its length", ours.left(ours.size() / 2), rt::FileSystemError }, // "malformed"
    };
    for (const Case& c : cases) {
        QFile::remove(path());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        const QByteArray before = fingerprint();
        EXPECT_FALSE(people.open()) << c.label;
        EXPECT_EQ(rt::errorCode(), c.code) << c.label << ": " << rt::errorState().fileText.toStdString();
        EXPECT_EQ(fingerprint(), before) << c.label;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("PEOPLE.TPS") })
            << c.label;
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
