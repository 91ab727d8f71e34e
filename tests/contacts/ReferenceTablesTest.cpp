// The shipped zip-code and area-code tables: loaded into empty files only, whole or not at
// all, once among stations, and a failed load said and undone.
#include "contacts/ReferenceTables.h"

#include "contacts/Contacts.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/ScriptedUser.h"
#include "shared/TempDataFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using rt::FaultPoint;

// The tests run the loaders of contacts:: on the global tables of data:: in a temporary folder,
// and judge them by the return value, the record count, the messages shown and a hash of the file.
// The failure tests share one order: create and open an empty table, bring in the fault, load,
// close, compare. The last test starts two processes instead, since its subject is two stations
// loading the same file at once, and steers them through their standard input and output.
class ContactsReferenceTables : public testing_shared::TempDataFolder {
protected:
    void TearDown() override
    {
        // A failed ASSERT leaves a test at once, possibly with the table still open.
        if (data::ZIP.isOpen())
            data::ZIP.close();
        ::chmod(folder.path().toUtf8().constData(), 0700);
        // Comes after the permissions are restored: nothing can be deleted from a folder left at
        // 0500.
        TempDataFolder::TearDown();
    }

    QString zipPath() const { return folder.filePath(QStringLiteral("ZIP.TPS")); }

    // Equal hashes stand for a file in which no byte changed. Tests close the table before they
    // take the second hash.
    QByteArray zipBytes() const
    {
        QFile f(zipPath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // An empty ZIP.TPS, open on this thread, and its bytes as they are then.
    QByteArray emptyZipOpen()
    {
        EXPECT_TRUE(data::ZIP.create());
        // Hashed between create and open, so the reference is the file as creation left it.
        const QByteArray bytes = zipBytes();
        EXPECT_TRUE(data::ZIP.open());
        return bytes;
    }

    // Collects the messages in shown, which the tests read after the load. The list test below has
    // real windows to drive and uses rt::testing::ScriptedUser instead.
    testing_shared::ScriptedUser user;
};

TEST_F(ContactsReferenceTables, TheShippedTablesFillEmptyFilesOnce)
{
    ASSERT_TRUE(data::ZIP.create() && data::ZIP.open());
    // The counts are lower bounds, so the shipped table can change a little without breaking the
    // test. The second call must return 0 and leave the count alone, as the file is no longer
    // empty.
    EXPECT_GT(contacts::loadZipCodesWhenEmpty(), 40000);
    const std::int64_t zips = data::ZIP.records();
    EXPECT_EQ(contacts::loadZipCodesWhenEmpty(), 0);
    EXPECT_EQ(data::ZIP.records(), zips);
    // A lookup sets the key's field first and then gets by that key, which fills the other fields
    // of the record.
    data::ZIP_ZIP.set(u"10001");
    ASSERT_TRUE(data::ZIP.get(data::ZIP_KEYZIP));
    EXPECT_EQ(data::ZIP_CITY.text().trimmed(), QStringLiteral("New York"));
    EXPECT_EQ(data::ZIP_STATE.text(), QStringLiteral("NY"));
    data::ZIP.close();

    ASSERT_TRUE(data::AREACODE.create() && data::AREACODE.open());
    EXPECT_GT(contacts::loadAreaCodesWhenEmpty(), 300);
    data::ARE_AREACODE.set(rt::Decimal::fromInt(212));
    ASSERT_TRUE(data::AREACODE.get(data::ARE_KEYAREACODE));
    EXPECT_EQ(data::ARE_STATE.text(), QStringLiteral("NY"));
    EXPECT_EQ(data::ARE_TIMEZONE.text().trimmed(), QStringLiteral("Eastern"));
    data::AREACODE.close();
    EXPECT_TRUE(user.shown.empty());
}

TEST_F(ContactsReferenceTables, ATableThatCannotBeReadLeavesTheFileEmpty)
{
    ASSERT_TRUE(data::ZIP.create() && data::ZIP.open());
    // A Qt resource path that holds no table, so the load fails at reading its source and not at
    // writing.
    EXPECT_EQ(contacts::loadZipCodesWhenEmpty(QStringLiteral(":/reference/none.tsv")), 0);
    EXPECT_EQ(data::ZIP.records(), 0);
    data::ZIP.close();
}

// One way for a load to fail and the message it must give. A nonzero engineResult is injected as
// an SQLite result; with 0, code is injected as a storage error.
struct LoadFault {
    const char* label;
    FaultPoint point;
    int engineResult; // 0: `code` instead
    int code;
    const char16_t* caption;
    const char16_t* text;
    // Whether the file keeps every byte: records undone at the commit leave their numbers
    // marked as used, so that no later record takes them.
    bool untouched = true;
};

// gtest calls this to print the parameter, which gives the label in place of raw bytes.
void PrintTo(const LoadFault& c, std::ostream* os)
{
    *os << c.label;
}

class ContactsReferenceTableFaults : public ContactsReferenceTables,
                                     public testing::WithParamInterface<LoadFault> { };

TEST_P(ContactsReferenceTableFaults, AFailedLoadIsSaidAndLeavesTheFileAsItWas)
{
    const LoadFault& c = GetParam();
    // Runs before the fault is set, so that creating and opening the file cannot trip over it.
    const QByteArray before = emptyZipOpen();
    if (c.engineResult)
        rt::injectEngineFault(QStringLiteral("ZIP.TPS"), c.point, c.engineResult);
    else
        rt::injectFault(QStringLiteral("ZIP.TPS"), c.point, c.code);

    EXPECT_EQ(contacts::loadZipCodesWhenEmpty(), 0);

    // An ASSERT, because the next lines index the first message.
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(user.shown[0].text, QString::fromUtf16(c.text));
    EXPECT_EQ(data::ZIP.records(), 0);
    data::ZIP.close();
    if (c.untouched) {
        EXPECT_EQ(zipBytes(), before);
    }
    // Opened afresh to show that the file itself is empty, and not just the table that was open
    // during the failure.
    ASSERT_TRUE(data::ZIP.open());
    EXPECT_EQ(data::ZIP.records(), 0);
}

// The error numbers are part of the expected texts: 13 is SQLITE_FULL, 48 is
// UnableToLogTransaction. Only the commit case gives up the byte comparison; its record count must
// still be 0.
INSTANTIATE_TEST_SUITE_P(Faults, ContactsReferenceTableFaults,
    testing::Values(
        LoadFault { "disk full at the first record", FaultPoint::Write, SQLITE_FULL, 0,
            u"Update Operation Error",
            u"An error (database or disk is full (13)) was experienced when attempting to update a record "
            u"from the file.  Probable Cause: ZIP." },
        LoadFault { "disk full at the commit", FaultPoint::Commit, SQLITE_FULL, 0, u"Update Operation Error",
            u"An error (database or disk is full (13)) was experienced when attempting to update a record "
            u"from the file.  Probable Cause: ZIP.",
            false },
        LoadFault { "lock not had", FaultPoint::Lock, 0, rt::UnableToLogTransaction,
            u"Transaction Framing Error",
            u"Error: (Unable To Log Transaction (48)) attempting to frame the Update transaction on ZIP.  "
            u"Update transaction cancelled." }),
    [](const testing::TestParamInfo<LoadFault>& info) {
        // Test names may hold only letters, digits and underscores, so "lock not had" becomes
        // "lock_not_had".
        QString name = QString::fromUtf8(info.param.label);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(ContactsReferenceTables, ALoadIntoAReadOnlyFolderIsSaidAndWritesNothing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the fault cases stand in for it";
    const QByteArray before = emptyZipOpen();
    // Changes the folder and not the file: SQLite can still open ZIP.TPS but cannot create the
    // journal it needs beside it. This must follow emptyZipOpen, which has to create the file.
    ASSERT_EQ(::chmod(folder.path().toUtf8().constData(), 0500), 0);

    EXPECT_EQ(contacts::loadZipCodesWhenEmpty(), 0);

    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].caption, QStringLiteral("Update Operation Error"));
    EXPECT_TRUE(user.shown[0].text.endsWith(QStringLiteral("Probable Cause: ZIP.")))
        << user.shown[0].text.toStdString();
    EXPECT_EQ(data::ZIP.records(), 0);
    data::ZIP.close();
    EXPECT_EQ(zipBytes(), before);
    // No journal or other side file may be left next to the table.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("ZIP.TPS") });
}

// The list over a table whose load fails: the message first, then the list, empty.
class ContactsZipListOnAFullDisk : public testing_shared::TempDataFolder { };

TEST_F(ContactsZipListOnAFullDisk, SaysSoAndOpensEmpty)
{
    // Set before the list is opened, because it is the opening that fills the empty table.
    rt::injectEngineFault(QStringLiteral("ZIP.TPS"), FaultPoint::Write, SQLITE_FULL);
    rt::testing::ScriptedUser::run([] { contacts::ZIPCODE(); },
        [](rt::testing::ScriptedUser& user) {
            // The message has to be answered first; the list window only comes after it.
            rt::testing::MessageDriver box = user.message();
            EXPECT_EQ(box.caption(), QStringLiteral("Update Operation Error"));
            box.answer(rt::ButtonOk);
            rt::testing::WindowDriver list = user.window(QStringLiteral("ZIPCODE$QUICKWINDOW"));
            EXPECT_EQ(list.window().rowCount(1), 0);
            list.press("Close");
        });
    ASSERT_TRUE(data::ZIP.open());
    EXPECT_EQ(data::ZIP.records(), 0);
    data::ZIP.close();
}

TEST_F(ContactsReferenceTables, TwoStationsStartedTogetherOnAnEmptyFolderLoadTheTableOnce)
{
    QProcess stations[2];
    for (QProcess& s : stations) {
        // The program is ReferenceTableStation.cpp, with the shared folder as its one argument.
        s.start(QStringLiteral(REFERENCE_STATION), { folder.path() });
        ASSERT_TRUE(s.waitForStarted(30000));
    }
    // Both have the file open and empty before either starts to load.
    for (QProcess& s : stations) {
        // Waits for a whole line, since a pipe may deliver part of one. Reading "ready" here also
        // takes it out of the output, so that the count is the first line left at the end.
        while (!s.canReadLine())
            ASSERT_TRUE(s.waitForReadyRead(60000)) << s.readAllStandardError().toStdString();
        ASSERT_EQ(s.readLine(), QByteArray("ready\n"));
    }
    // A loop of its own, so that neither station is told to go before both have reported ready.
    for (QProcess& s : stations) {
        s.write("go\n");
        ASSERT_TRUE(s.waitForBytesWritten(30000));
    }
    std::vector<int> added;
    for (QProcess& s : stations) {
        ASSERT_TRUE(s.waitForFinished(120000));
        ASSERT_EQ(s.exitCode(), 0);
        // A station that loaded nothing and showed nothing prints "0\n", which splits into "0" and
        // an empty string. A second line with text would be the caption of a message.
        const QList<QByteArray> lines = s.readAllStandardOutput().split('\n');
        added.push_back(lines.value(0).toInt());
        EXPECT_EQ(lines.value(1), QByteArray()) << "no message: " << lines.value(1).toStdString();
    }
    // Either station may win, so the counts are sorted: the loser adds 0, and the winner's count
    // must equal the records in the file, which rules out a double load.
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added[0], 0);
    EXPECT_GT(added[1], 40000);

    ASSERT_TRUE(data::ZIP.open());
    EXPECT_EQ(data::ZIP.records(), added[1]);
    data::ZIP.close();
}

} // namespace
