// The per-file update and delete procedures: transactions, change detection between
// stations, the messages they show and the results they give.

#include "shared/records/RecordProcedures.h"

#include "shared/records/RecordFixture.h"

#include <QString>

namespace {

using rt::FaultPoint;
using shared::RecordChangedElsewhere;
using shared::RecordDeleted;
using shared::RecordNotDeleted;
using shared::RecordNotWritten;
using shared::RecordWritten;

// The running thread is the station under test. The other station changes or reads the same file
// through its own buffers, so the tests can look at what is stored without disturbing the record
// being edited.
class RecordUpdate : public testing_shared::RecordFixture {
protected:
    // The new record stays current on the running thread, and its number is returned because that
    // finds it again even after its fields have changed.
    rt::RecordNumber addContact(const QString& first, const QString& city)
    {
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(first);
        data::MAI_CITY.set(city);
        EXPECT_TRUE(data::MAIL.add());
        return data::MAIL.recordNumber();
    }

    // As a list leaves it: the record read again under watch.
    void readForChange(rt::DataFile& file, rt::RecordNumber n)
    {
        ASSERT_TRUE(file.watch());
        ASSERT_TRUE(file.get(n));
    }

    // Reads through the other station, so the first station's buffer, position and watch stay as
    // the procedure left them. The file is opened there on first use and stays open until TearDown
    // drops it.
    QString storedCity(rt::RecordNumber n)
    {
        QString city;
        onOtherStation([&] {
            if (!data::MAIL.isOpen())
                openFile(data::MAIL);
            city = data::MAIL.get(n) ? data::MAI_CITY.text().trimmed() : QStringLiteral("<gone>");
        });
        return city;
    }

    // Writes without a watch or a transaction, so it goes through at once and the first station
    // learns of it only at its next save.
    void otherStationSetsCity(rt::RecordNumber n, const QString& city)
    {
        onOtherStation([&] {
            if (!data::MAIL.isOpen())
                openFile(data::MAIL);
            ASSERT_TRUE(data::MAIL.get(n));
            data::MAI_CITY.set(city);
            ASSERT_TRUE(data::MAIL.rewrite());
        });
    }

    // The one message shown since the last call.
    rt::MessageRequest onlyMessage()
    {
        // Clears the list afterwards, so every call checks the messages since the call before.
        // With none shown it returns an empty request instead of calling back() on an empty
        // vector.
        EXPECT_EQ(user.shown.size(), 1u);
        rt::MessageRequest last = user.shown.empty() ? rt::MessageRequest {} : user.shown.back();
        user.shown.clear();
        return last;
    }
};

// Names the file in the messages, as each procedure must.
struct FileText {
    rt::DataFile* file;
    const char16_t* text;
};

// The spelling is that of the messages and differs in case from file to file, so it can't be
// derived from the disk name. A file that gains procedures needs a row here, as the test compares
// the number of rows with the number of procedure sets.
const FileText fileTexts[] = { { &data::BLANK, u"Blank" }, { &data::COMPANY, u"COMPANY" },
    { &data::CONFIG, u"CONFIG" }, { &data::CARDS, u"Cards" }, { &data::CHECKS, u"Checks" },
    { &data::DYNALBLS, u"DynaLbls" }, { &data::HELP, u"Help" }, { &data::INVENTOR, u"INVENTOR" },
    { &data::INFORMATION, u"Information" }, { &data::MAIL, u"MAIL" }, { &data::ORDERS, u"ORDERS" },
    { &data::PAYEE, u"Payee" }, { &data::WORD, u"Word" } };

// The operation goes in twice. For an update of MAIL it reads "... attempting to frame the Update
// transaction on MAIL.  Update transaction cancelled.", with two spaces between the sentences.
QString framingText(const QString& file, const QString& operation)
{
    return QStringLiteral("Error: (%1 (48)) attempting to frame the %2 transaction on %3.  %2 transaction "
                          "cancelled.")
        .arg(rt::errorTextFor(rt::UnableToLogTransaction), operation, file);
}

// Walks through all files with the same steps. A procedure set that locked another file would miss
// the fault, and one that named another file would show the wrong text.
TEST_F(RecordUpdate, EveryFilesProceduresFrameTheirOwnFileAndNameIt)
{
    ASSERT_EQ(shared::recordProcedures().size(), std::size(fileTexts));
    for (const FileText& expected : fileTexts) {
        SCOPED_TRACE(QString::fromUtf16(expected.text).toStdString());
        const shared::RecordProcedures* procs = shared::recordProceduresOf(*expected.file);
        ASSERT_NE(procs, nullptr);
        EXPECT_EQ(QString::fromUtf16(procs->fileText), QString::fromUtf16(expected.text));
        openFile(*expected.file);
        // The lock fault fires only when the procedure begins its transaction on this file.
        rt::injectFault(expected.file->diskName(), FaultPoint::Lock, rt::UnableToLogTransaction, 2);
        // The fault was injected twice: the delete uses up the first and the update below the
        // second, and each must leave exactly one message.
        EXPECT_EQ(procs->deleteRecord(), RecordNotDeleted);
        rt::MessageRequest box = onlyMessage();
        EXPECT_EQ(box.caption, QStringLiteral("Transaction Framing Error"));
        EXPECT_EQ(box.text, framingText(QString::fromUtf16(expected.text), QStringLiteral("Delete")));
        EXPECT_EQ(procs->updateRecord(0), RecordNotWritten);
        EXPECT_EQ(
            onlyMessage().text, framingText(QString::fromUtf16(expected.text), QStringLiteral("Update")));
        EXPECT_FALSE(rt::transactionActive());
        // The hook has to run without showing anything.
        procs->snapshotHook();
        EXPECT_TRUE(user.shown.empty());
    }
}

// The offerDitto argument changes only the caption and the text; the result and the reload are the
// same for both values.
struct CollisionCase {
    const char* name;
    std::uint8_t offerDitto;
    const char16_t* caption;
    const char16_t* text;
};

void PrintTo(const CollisionCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordUpdateCollision : public RecordUpdate, public testing::WithParamInterface<CollisionCase> { };

// The city goes from Oslo to an unsaved "Mine". The other station stores "Theirs", so the save is
// refused and the buffer shows "Theirs". It stores "Again", and the same happens once more. The
// third save meets no change and writes "Again".
TEST_P(RecordUpdateCollision, ReloadsTheOtherStationsRecordUnderWatchAndTheNextSaveWritesIt)
{
    const CollisionCase& c = GetParam();
    openFile(data::MAIL);
    const rt::RecordNumber n = addContact(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    readForChange(data::MAIL, n);
    data::MAI_CITY.set(u"Mine");

    otherStationSetsCity(n, QStringLiteral("Theirs"));
    EXPECT_EQ(shared::UpdateMAILRecord(c.offerDitto), RecordChangedElsewhere);
    const rt::MessageRequest box = onlyMessage();
    EXPECT_EQ(box.caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(box.text, QString::fromUtf16(c.text));
    EXPECT_EQ(data::MAI_CITY.text().trimmed(), QStringLiteral("Theirs"));
    EXPECT_FALSE(rt::transactionActive());

    // The reload was watched: a further change by the other station is caught as well.
    otherStationSetsCity(n, QStringLiteral("Again"));
    EXPECT_EQ(shared::UpdateMAILRecord(c.offerDitto), RecordChangedElsewhere);
    // Called to empty the message list, so that the check after the final save sees only what that
    // save showed.
    onlyMessage();
    EXPECT_EQ(data::MAI_CITY.text().trimmed(), QStringLiteral("Again"));

    // Saved again without further change, the reloaded record is written.
    EXPECT_EQ(shared::UpdateMAILRecord(c.offerDitto), RecordWritten);
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(storedCity(n), QStringLiteral("Again"));
}

// There is no name function here, so GoogleTest numbers the cases, and their names may contain
// spaces. PrintTo shows them in a failure.
INSTANTIATE_TEST_SUITE_P(OfferDitto, RecordUpdateCollision,
    testing::Values(CollisionCase { "without ditto", 0, u"Update Operation Error",
                        u"This record was changed by another station." },
        CollisionCase { "with ditto", 1, u"Record Was Not Updated",
            u"This record was changed by another station. Those changes will now be displayed. Use the Ditto "
            u"Button or Ctrl+' to recall your changes." }));

// One case is a procedure, the point in its transaction that fails, and the message expected for
// it.
struct FailureCase {
    const char* name;
    bool isDelete;
    FaultPoint point;
    const char16_t* caption;
    const char16_t* text;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordUpdateFailure : public RecordUpdate, public testing::WithParamInterface<FailureCase> { };

// A failed write or commit leaves the record as it was, says so, and a retry succeeds.
TEST_P(RecordUpdateFailure, RollsBackReportsAndLeavesTheRecordForARetry)
{
    const FailureCase& c = GetParam();
    openFile(data::MAIL);
    const rt::RecordNumber n = addContact(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    readForChange(data::MAIL, n);
    data::MAI_CITY.set(u"Mine");

    // Injected after the contact was added, so that the first write or commit to meet it is the
    // procedure's own.
    rt::injectFault(data::MAIL.diskName(), c.point, rt::FileSystemError);
    // The two procedures have results of different types, and the casts give the conditional one
    // common type.
    const std::int32_t result
        = c.isDelete ? std::int32_t(shared::DeleteMAILRecord()) : std::int32_t(shared::UpdateMAILRecord(0));
    // Not done is the number 1 for both procedures, so one check covers them.
    EXPECT_EQ(result, 1);
    const rt::MessageRequest box = onlyMessage();
    EXPECT_EQ(box.caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(box.text, QString::fromUtf16(c.text));
    EXPECT_FALSE(rt::transactionActive());
    EXPECT_EQ(storedCity(n), QStringLiteral("Oslo"));
    EXPECT_EQ(shared::savedErrorState().code, 0); // consumed by the message

    if (c.isDelete) {
        EXPECT_EQ(shared::DeleteMAILRecord(), RecordDeleted);
        EXPECT_EQ(storedCity(n), QStringLiteral("<gone>"));
    } else {
        // The rollback concerns the file and not the buffer: the edit is still there, and the
        // second call saves it without it being entered again.
        EXPECT_EQ(data::MAI_CITY.text().trimmed(), QStringLiteral("Mine"));
        EXPECT_EQ(shared::UpdateMAILRecord(0), RecordWritten);
        EXPECT_EQ(storedCity(n), QStringLiteral("Mine"));
    }
    EXPECT_TRUE(user.shown.empty());
}

// A failure in the commit must read the same as one in the write. The update text names the file
// as a probable cause, while the delete text names it directly.
INSTANTIATE_TEST_SUITE_P(Faults, RecordUpdateFailure,
    testing::Values(FailureCase { "update write", false, FaultPoint::Write, u"Update Operation Error",
                        u"An error (Injected fault (0)) was experienced when attempting to update a record "
                        u"from the file.  Probable Cause: MAIL." },
        FailureCase { "update commit", false, FaultPoint::Commit, u"Update Operation Error",
            u"An error (Injected fault (0)) was experienced when attempting to update a record from the "
            u"file.  Probable Cause: MAIL." },
        FailureCase { "delete write", true, FaultPoint::Write, u"Delete Operation Error",
            u"An error (Injected fault (0)) was experienced when attempting to delete a record from the file "
            u"MAIL." },
        FailureCase { "delete commit", true, FaultPoint::Commit, u"Delete Operation Error",
            u"An error (Injected fault (0)) was experienced when attempting to delete a record from the file "
            u"MAIL." }));

TEST_F(RecordUpdate, ADuplicateInAUniqueKeyIsNotWrittenAndNamesTheFile)
{
    openFile(data::INVENTOR);
    data::INVENTOR.clear();
    data::INV_ITEM.set(u"A1");
    ASSERT_TRUE(data::INVENTOR.add());
    data::INVENTOR.clear();
    data::INV_ITEM.set(u"B2");
    ASSERT_TRUE(data::INVENTOR.add());
    // The number is that of the record added last, B2, which the test then tries to rename to the
    // item of the first.
    readForChange(data::INVENTOR, data::INVENTOR.recordNumber());

    data::INV_ITEM.set(u"a1"); // the key ignores case
    EXPECT_EQ(shared::UpdateINVENTORRecord(0), RecordNotWritten);
    EXPECT_EQ(onlyMessage().text,
        QStringLiteral("An error (Creates Duplicate Key (40)) was experienced when attempting to update a "
                       "record from the file.  Probable Cause: INVENTOR."));
    // The refused value stays in the buffer, so the user can correct it instead of starting over.
    EXPECT_EQ(data::INV_ITEM.text().trimmed(), QStringLiteral("a1"));
    EXPECT_FALSE(rt::transactionActive());
}

// INV:KEYITEM is optional: a record without an item has no entry in it, so only its record
// number finds it again.
TEST_F(RecordUpdate, DeleteRemovesExactlyTheCurrentRecordWhenItsFirstKeyIsBlank)
{
    openFile(data::INVENTOR);
    auto addItem = [](const char16_t* item, const char16_t* disc) {
        data::INVENTOR.clear();
        data::INV_ITEM.set(QStringView(item));
        data::INV_DISC.set(QStringView(disc));
        EXPECT_TRUE(data::INVENTOR.add());
        return data::INVENTOR.recordNumber();
    };
    const rt::RecordNumber blank1 = addItem(u"", u"first blank");
    const rt::RecordNumber keyed = addItem(u"A1", u"keyed");
    const rt::RecordNumber blank2 = addItem(u"", u"second blank");

    // The later blank record goes first. A delete that looked for its record by the blank item, or
    // took the first blank one it met, would hit the wrong one of the two.
    for (rt::RecordNumber target : { blank2, blank1 }) {
        readForChange(data::INVENTOR, target);
        EXPECT_EQ(shared::DeleteINVENTORRecord(), RecordDeleted);
        EXPECT_TRUE(user.shown.empty());
        EXPECT_FALSE(data::INVENTOR.get(target));
    }
    // The keyed record between them must survive and be the only one left.
    ASSERT_TRUE(data::INVENTOR.get(keyed));
    EXPECT_EQ(data::INVENTOR.records(), 1);
}

// Covers two ways in which the record read earlier can't be found again: deleted, and stored under
// a new first name. Both give the same message.
TEST_F(RecordUpdate, ARecordGoneOrReKeyedByAnotherStationIsNotDeleted)
{
    openFile(data::MAIL);
    const rt::RecordNumber gone = addContact(QStringLiteral("Gone"), QStringLiteral("Oslo"));
    const rt::RecordNumber renamed = addContact(QStringLiteral("Ann"), QStringLiteral("Rome"));
    // Gives a delete that slipped to a neighbouring record something to hit; it has to be there at
    // the end.
    const rt::RecordNumber bystander = addContact(QStringLiteral("Bob"), QStringLiteral("Pisa"));

    readForChange(data::MAIL, gone);
    onOtherStation([&] {
        openFile(data::MAIL);
        ASSERT_TRUE(data::MAIL.get(gone));
        ASSERT_TRUE(data::MAIL.deleteRecord());
    });
    EXPECT_EQ(shared::DeleteMAILRecord(), RecordNotDeleted);
    const QString notFound
        = QStringLiteral("An error (Record Not Found (35)) was experienced when attempting "
                         "to delete a record from the file MAIL.");
    EXPECT_EQ(onlyMessage().text, notFound);

    readForChange(data::MAIL, renamed);
    onOtherStation([&] {
        // No open is needed here, because the file is still open on that station from the step
        // above.
        ASSERT_TRUE(data::MAIL.get(renamed));
        data::MAI_FIRSTNAME.set(u"Anna");
        ASSERT_TRUE(data::MAIL.rewrite());
    });
    EXPECT_EQ(shared::DeleteMAILRecord(), RecordNotDeleted);
    EXPECT_EQ(onlyMessage().text, notFound);
    EXPECT_FALSE(rt::transactionActive());

    // The renamed record is still in the file. Not Found means that it no longer matches what this
    // station had read, and that is enough to refuse the delete.
    EXPECT_EQ(storedCity(renamed), QStringLiteral("Rome"));
    EXPECT_EQ(storedCity(bystander), QStringLiteral("Pisa"));
}

// Update and delete are called one after the other on the first record, COM1. The delete has to
// find it after its port became COM3, and COM2 must be left.
TEST_F(RecordUpdate, ConfigRecordsAreFoundAgainInPhysicalOrder)
{
    openFile(data::CONFIG);
    for (const char16_t* port : { u"COM1", u"COM2" }) {
        data::CONFIG.clear();
        data::CON_COMMPORT.set(QStringView(port));
        ASSERT_TRUE(data::CONFIG.add());
    }
    // Without a key the records come in the order they were added, so the first next() reads COM1.
    ASSERT_TRUE(data::CONFIG.setOrder());
    ASSERT_TRUE(data::CONFIG.next());
    data::CON_COMMPORT.set(u"COM3");
    EXPECT_EQ(shared::UpdateCONFIGRecord(0), RecordWritten);
    EXPECT_EQ(shared::DeleteCONFIGRecord(), RecordDeleted);
    EXPECT_TRUE(user.shown.empty());

    ASSERT_TRUE(data::CONFIG.setOrder());
    ASSERT_TRUE(data::CONFIG.next());
    EXPECT_EQ(data::CON_COMMPORT.text(), QStringLiteral("COM2"));
    EXPECT_EQ(data::CONFIG.records(), 1);
}

// Another station in a transaction of its own holds the file past the 2-second wait.
TEST_F(RecordUpdate, BothProceduresGiveUpWhileAnotherStationHoldsTheFile)
{
    openFile(data::MAIL);
    const rt::RecordNumber n = addContact(QStringLiteral("Ann"), QStringLiteral("Oslo"));
    readForChange(data::MAIL, n);
    data::MAI_CITY.set(u"Mine");
    onOtherStation([&] {
        openFile(data::MAIL);
        // The transaction stays open when control returns to the first station, and so it blocks
        // both calls below until the commit.
        ASSERT_TRUE(rt::beginTransaction(data::MAIL, 1));
    });

    // Each procedure waits on its own, so this test takes the waiting time twice.
    EXPECT_EQ(shared::UpdateMAILRecord(0), RecordNotWritten);
    EXPECT_EQ(onlyMessage().text, framingText(QStringLiteral("MAIL"), QStringLiteral("Update")));
    EXPECT_EQ(shared::DeleteMAILRecord(), RecordNotDeleted);
    EXPECT_EQ(onlyMessage().text, framingText(QStringLiteral("MAIL"), QStringLiteral("Delete")));

    // Nothing was written in this transaction; the commit just lets go of the file.
    onOtherStation([] { ASSERT_TRUE(rt::commitTransaction()); });
    // Neither attempt may have reached the file, so the city is still the one it was added with.
    EXPECT_EQ(storedCity(n), QStringLiteral("Oslo"));
}

} // namespace
