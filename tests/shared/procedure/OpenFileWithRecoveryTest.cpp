/*
 * Runs shared::OpenFileWithRecovery on one small data file in a temporary folder and checks which
 * boxes appear, whether the program ends and with what reason, and what is left on disk. A table
 * covers the recovery paths: each row prepares the disk, queues storage faults and user answers,
 * then compares the result. Separate tests set up real disk states, such as a dangling link, an
 * altered table or a read-only folder. The data folder, the queued faults and the error states
 * live outside the fixture, so they are reset around each test.
 */
#include "shared/procedure/OpenFileWithRecovery.h"
#include "runtime/storage/DataFile.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/storage/Transaction.h"
#include "shared/ScriptedUser.h"
#include "shared/procedure/SavedErrorState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

using rt::FaultPoint;
using testing_shared::ProgramEnded;
using testing_shared::ScriptedUser;

// One text field and one key on it are enough for creating the file and for rebuilding keys.
// Messages print the label PEOPLE, while faults are queued under the disk name PEOPLE.TPS.
rt::FileDecl peopleDecl()
{
    rt::FileDecl d;
    d.label = QStringLiteral("PEOPLE");
    d.prefix = QStringLiteral("PEO");
    d.diskName = QStringLiteral("PEOPLE.TPS");
    rt::FieldDecl name;
    name.name = QStringLiteral("PEO:NAME");
    name.size = 20;
    d.fields.push_back(name);
    rt::KeyDecl key;
    key.name = QStringLiteral("PEO:KEYNAME");
    key.parts.push_back({ 0 });
    key.duplicates = true;
    d.keys.push_back(key);
    return d;
}

// Faults queued for the same point are used up in row order, one per call, and times repeats one
// of them. { Open, 32, 2 } fails two opens with code 32; { Open, 2 } followed by { Open, 5 } fails
// the first with 2 and the second with 5.
struct Fault {
    FaultPoint point;
    int code;
    int times = 1;
};

// The defaults describe plain success: nothing on disk, no fault, creation allowed, no box shown
// and the file open at the end. A row names only what differs, in the order of the members here,
// because designated initializers require that order.
struct OpenCase {
    const char* label;
    bool existing = false; // the file is on disk before the open
    std::vector<Fault> faults = {};
    bool creationRefused = false;
    bool createWhenMissing = true;
    std::vector<int> answers = {};
    std::vector<const char16_t*> captions = {}; // every box shown, in order
    const char16_t* firstText = nullptr; // the first box's text, where it matters
    const char16_t* endReason = nullptr; // nullptr: the file ends up open
};

void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.label;
}

class OpenFileWithRecoveryTest : public testing::TestWithParam<OpenCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        rt::setDataFolder(folder.path());
        // The saved state outlives a test and goes into message texts ahead of the current error,
        // so a leftover would change the expected wording.
        shared::savedErrorState() = {};
    }
    void TearDown() override
    {
        if (file.isOpen())
            file.close();
        // A fault that no call took would otherwise hit the next test that uses PEOPLE.TPS.
        rt::clearFaults();
        rt::clearError();
        rt::setDataFolder(QString());
    }

    QTemporaryDir folder;
    // Has to stay above file, which is constructed from it: members are initialized in declaration
    // order.
    rt::FileDecl decl = peopleDecl();
    rt::DataFile file { decl };
    ScriptedUser user;
};

TEST_P(OpenFileWithRecoveryTest, RecoversOrEndsTheProgram)
{
    const OpenCase& c = GetParam();
    if (c.existing) {
        // Created before the faults are queued, so that preparing the disk cannot use one up.
        ASSERT_TRUE(file.create());
    }
    for (const Fault& f : c.faults)
        rt::injectFault(decl.diskName, f.point, f.code, f.times);
    user.answers.assign(c.answers.begin(), c.answers.end());

    QString ended;
    try {
        shared::OpenFileWithRecovery(file, c.creationRefused, c.createWhenMissing, true, 0);
    } catch (const ProgramEnded& end) {
        ended = end.reason;
    }

    std::vector<QString> captions;
    for (const rt::MessageRequest& box : user.shown)
        captions.push_back(box.caption);
    std::vector<QString> expected;
    for (const char16_t* caption : c.captions)
        expected.push_back(QString::fromUtf16(caption));
    EXPECT_EQ(captions, expected);
    if (c.firstText && !user.shown.empty()) {
        EXPECT_EQ(user.shown.front().text, QString::fromUtf16(c.firstText));
    }
    if (c.endReason) {
        EXPECT_EQ(ended, QString::fromUtf16(c.endReason));
        // The Halt box comes last and shows the same text that the program ends with.
        EXPECT_EQ(user.shown.back().text, QString::fromUtf16(c.endReason));
    } else {
        EXPECT_TRUE(ended.isEmpty()) << ended.toStdString();
        EXPECT_TRUE(file.isOpen());
        // A recovered open leaves no trace of the error it got past, such as the 32 of a lock that
        // was gone at the second attempt.
        EXPECT_EQ(rt::errorCode(), 0);
    }
}

// A file's bytes; empty when there is none to read.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int yes = rt::ButtonYes;
constexpr int no = rt::ButtonNo;

// Each code takes its own path. 32 is retried once without a box, so one fault goes unnoticed and
// two end in File Access Error. 46 asks about rebuilding, 47 ends as Invalid File, and 5 on the
// first open goes straight to File Access Error. In "created file does not open" the first open
// fails with 2, which leads to creation, and the next fails with 5, so the message speaks of the
// created file. For a missing file, createWhenMissing = false gives File Creation Error, but
// creationRefused = true gives File Access Error.
INSTANTIATE_TEST_SUITE_P(Paths, OpenFileWithRecoveryTest,
    testing::Values(OpenCase { .label = "fresh folder creates and opens silently" },
        OpenCase { .label = "lock gone at the second attempt", .faults = { { FaultPoint::Open, 32 } } },
        OpenCase { .label = "lock still there",
            .faults = { { FaultPoint::Open, 32, 2 } },
            .captions = { u"File Access Error", u"Halt" },
            .firstText = u"File (PEOPLE) could not be opened.  Error: File Is Already Locked (32).",
            .endReason = u"Disk Error" },
        OpenCase { .label = "damaged keys rebuilt on yes",
            .existing = true,
            .faults = { { FaultPoint::Open, 46 } },
            .answers = { yes },
            .captions = { u"Invalid Key" },
            .firstText = u"PEOPLE key file is invalid.  Do you want to rebuild the key?" },
        OpenCase { .label = "damaged keys declined",
            .existing = true,
            .faults = { { FaultPoint::Open, 46 } },
            .answers = { no },
            .captions = { u"Invalid Key", u"Halt" },
            .endReason = u"Invalid Key!" },
        OpenCase { .label = "key rebuild fails",
            .existing = true,
            .faults = { { FaultPoint::Open, 46 }, { FaultPoint::RebuildKeys, 63 } },
            .answers = { yes },
            .captions = { u"Invalid Key", u"Key Rebuild Error", u"Halt" },
            .firstText = nullptr,
            .endReason = u"Error Rebuilding Key!" },
        OpenCase { .label = "declaration of another version",
            .existing = true,
            .faults = { { FaultPoint::Open, 47 } },
            .captions = { u"Invalid File", u"Halt" },
            .firstText = u"Error: (Invalid Record Declaration (47)) accessing PEOPLE.  Press OK to end "
                         u"this application.",
            .endReason = u"Invalid File!" },
        OpenCase { .label = "creation fails",
            .faults = { { FaultPoint::Create, 5 } },
            .captions = { u"File Creation Error", u"Halt" },
            .firstText = u"Error: (Access Denied (5)) creating PEOPLE.  Press OK to end this application.",
            .endReason = u"File Creation Error!" },
        OpenCase { .label = "created file does not open",
            .faults = { { FaultPoint::Open, 2 }, { FaultPoint::Open, 5 } },
            .captions = { u"File Creation Error", u"Halt" },
            .firstText = u"Error: (Access Denied (5)) opening created file:PEOPLE.  Press OK to end this "
                         u"application.",
            .endReason = u"File Creation Error!" },
        OpenCase { .label = "missing and not to be created",
            .createWhenMissing = false,
            .captions = { u"File Creation Error", u"Halt" },
            .endReason = u"File Creation Error!" },
        OpenCase { .label = "creation refused",
            .creationRefused = true,
            .captions = { u"File Access Error", u"Halt" },
            .firstText = u"File (PEOPLE) could not be opened.  Error: File Not Found (2).",
            .endReason = u"Disk Error" },
        OpenCase { .label = "any other error",
            .existing = true,
            .faults = { { FaultPoint::Open, 5 } },
            .captions = { u"File Access Error", u"Halt" },
            .endReason = u"Disk Error" }),
    [](const testing::TestParamInfo<OpenCase>& info) {
        // GoogleTest needs unique names made of letters, digits and underscores, so labels must
        // differ and use just letters, digits and spaces: "creation fails" becomes creation_fails.
        QString name = QString::fromUtf8(info.param.label);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

// What a station may find on disk, refused with its message and left as it was.
TEST_F(OpenFileWithRecoveryTest, WhatStandsOnDiskInsteadOfTheFileIsRefusedAndLeftAlone)
{
    struct Case {
        const char* label;
        void (*place)(rt::DataFile& file, const QString& elsewhere);
        const char16_t* caption;
        const char16_t* text;
        const char16_t* endReason;
    };
    const Case cases[] = {
        { "a link to nothing",
            [](rt::DataFile& f, const QString& away) {
                // The target lies in an empty second folder. The open finds no file, and creation
                // must then refuse the name that the link already occupies instead of writing
                // through it.
                ASSERT_TRUE(QFile::link(away + QStringLiteral("/PEOPLE.TPS"), f.path()));
            },
            u"File Creation Error",
            u"Error: (File exists (17)) creating PEOPLE.  Press OK to end this application.",
            u"File Creation Error!" },
        { "a declared column missing",
            [](rt::DataFile& f, const QString&) {
                ASSERT_TRUE(f.create());
                sqlite3* db = nullptr;
                ASSERT_EQ(sqlite3_open(f.path().toUtf8().constData(), &db), SQLITE_OK);
                // SQLite refuses to drop a column that an index still uses, so KEYNAME goes before
                // the NAME column it covers.
                EXPECT_EQ(sqlite3_exec(db, "DROP INDEX KEYNAME; ALTER TABLE PEOPLE DROP COLUMN NAME", nullptr,
                              nullptr, nullptr),
                    SQLITE_OK);
                sqlite3_close(db);
            },
            u"Invalid File",
            u"Error: (Invalid Record Declaration (47)) accessing PEOPLE.  Press OK to end this application.",
            u"Invalid File!" },
    };
    for (const Case& c : cases) {
        QTemporaryDir away;
        QFile::remove(file.path());
        c.place(file, away.path());
        // QDir::System is needed for a link to nothing to be listed at all. The listing also
        // reveals an extra file that the failed open might leave next to this one.
        const QStringList before
            = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const QByteArray bytes = contents(file.path());
        user.shown.clear();

        QString ended;
        try {
            shared::OpenFileWithRecovery(file, false, true, true, 0);
        } catch (const ProgramEnded& end) {
            ended = end.reason;
        }

        ASSERT_EQ(user.shown.size(), 2u) << c.label;
        EXPECT_EQ(user.shown[0].caption, QString::fromUtf16(c.caption)) << c.label;
        EXPECT_EQ(user.shown[0].text, QString::fromUtf16(c.text)) << c.label;
        EXPECT_EQ(ended, QString::fromUtf16(c.endReason)) << c.label;
        EXPECT_FALSE(file.isOpen()) << c.label;
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before)
            << c.label;
        EXPECT_EQ(contents(file.path()), bytes) << c.label;
        // A file here would mean that creation had followed the link out of the data folder.
        EXPECT_TRUE(QDir(away.path()).isEmpty()) << c.label;
    }
}

TEST_F(OpenFileWithRecoveryTest, AReadOnlyFolderEndsTheProgramAfterTheCreationErrorAndStaysEmpty)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the injected create faults stand in for it";
    // Mode 0500 still allows listing and entering the folder, so the open just finds nothing and
    // creation is the step that fails.
    ASSERT_EQ(::chmod(folder.path().toUtf8().constData(), 0500), 0);
    QString ended;
    try {
        shared::OpenFileWithRecovery(file, false, true, true, 0);
    } catch (const ProgramEnded& end) {
        ended = end.reason;
    }
    ::chmod(folder.path().toUtf8().constData(), 0700);
    // The mode is restored before the first check that can return early, so a failure does not
    // leave the folder locked.
    ASSERT_FALSE(user.shown.empty());
    EXPECT_EQ(user.shown.front().text,
        QStringLiteral(
            "Error: (Permission denied (13)) creating PEOPLE.  Press OK to end this application."));
    EXPECT_EQ(ended, QStringLiteral("File Creation Error!"));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(OpenFileWithRecoveryTest, AFileAlreadyOpenOnThisThreadIsLeftAsItIs)
{
    shared::OpenFileWithRecovery(file, false, true, true, 0);
    ASSERT_TRUE(file.isOpen());
    shared::OpenFileWithRecovery(file, false, true, true, 0);
    EXPECT_TRUE(file.isOpen());
    EXPECT_TRUE(user.shown.empty());
    EXPECT_TRUE(QFileInfo::exists(file.path()));
}

TEST_F(OpenFileWithRecoveryTest, SavingTheErrorStateRollsBackTheTransaction)
{
    shared::OpenFileWithRecovery(file, false, true, true, 0);
    ASSERT_TRUE(rt::beginTransaction(file, 2));
    file.clear();
    file.field(0).set(QStringLiteral("Zoë Nguyễn"));
    ASSERT_TRUE(file.add());
    // Set by hand after a successful add, in place of a write that really fails; the open
    // transaction gives the save something to roll back.
    rt::setError(rt::RecordChangedByAnotherStation);
    shared::SaveFileErrorState();
    EXPECT_FALSE(rt::transactionActive());
    // The added record is gone, while the code and text checked below were kept: saving does both
    // in one call.
    EXPECT_EQ(file.records(), 0);
    EXPECT_EQ(shared::savedErrorState().code, rt::RecordChangedByAnotherStation);
    EXPECT_EQ(shared::savedErrorState().text, QStringLiteral("Record Changed By Another Station"));
    // TearDown clears the current error but not the saved one.
    shared::savedErrorState() = {};
}

TEST(FileMessageName, IsTheLabelUnlessTheNameComesFromAVariable)
{
    rt::FileDecl d = peopleDecl();
    rt::DataFile people(d);
    EXPECT_EQ(shared::fileMessageName(people), QStringLiteral("PEOPLE"));
    rt::FileDecl tags = peopleDecl();
    // The label and disk name copied from peopleDecl are still set, so it is the source that
    // decides the name.
    tags.diskNameSource = [] { return QStringLiteral("TagFile_.TPS"); };
    rt::DataFile tagFile(tags);
    EXPECT_EQ(shared::fileMessageName(tagFile), QStringLiteral("TagFile_.TPS"));
}

} // namespace
