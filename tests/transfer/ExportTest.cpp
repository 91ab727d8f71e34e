// Exporting contacts through the real windows: the file's exact bytes, the tagged contacts
// only, the files an export must never write over, and a line that cannot be written.
#include "TransferFixture.h"
#include "shared/LeastWorkPerTick.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/Window.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/tags/Tagging.h"
#include "transfer/Transfer.h"

#include <QDir>
#include <QTest>

namespace {

using namespace testing_transfer;

const QString kExportWindow = QStringLiteral("EXPORT$WINDOW");
constexpr int AllFields = 1;
constexpr int ExportFields = 7;
constexpr int HeaderCheck = 10;

class TransferExport : public TransferFixture {
protected:
    void addContacts()
    {
        ASSERT_TRUE(data::MAIL.create());
        ASSERT_TRUE(data::MAIL.open());
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(QStringLiteral(u"Zoë"));
        data::MAI_LASTNAME.set(QStringLiteral(u"Nguyễn, Jr."));
        data::MAI_AMOUNT.set(rt::Decimal::fromScaled(-1250, 2));
        data::MAI_DATE.set(std::int64_t(rt::dateFromYmd(1998, 12, 25)));
        data::MAI_NOTES3.set(QStringLiteral("say \"hi\"\r\nbye"));
        ASSERT_TRUE(data::MAIL.add());
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(QStringLiteral("Ann"));
        data::MAI_LASTNAME.set(QStringLiteral("Smith"));
        ASSERT_TRUE(data::MAIL.add());
        annRecord = data::MAIL.recordNumber();
        ASSERT_TRUE(data::MAIL.close());
    }

    // Chooses the fields by clicking each and adding it, then puts the second one first.
    static void chooseFields(WindowDriver& w, std::initializer_list<const char16_t*> names)
    {
        for (const char16_t* n : names) {
            w.pickRow(AllFields, rowOf(transfer::contactExportFields(), n));
            w.press(QStringLiteral("&Add ->"));
        }
    }

    void exportTo(
        const QString& path, bool header, const std::function<void(ScriptedUser&)>& afterDialog = {})
    {
        runProcedure(transfer::EXPORT, [&](ScriptedUser& user) {
            auto w = user.window(kExportWindow);
            chooseFields(w, { u"MAI:FirstName", u"MAI:LastName", u"MAI:Amount", u"MAI:Date", u"MAI:Notes3" });
            w.pickRow(ExportFields, 2);
            w.press(QStringLiteral("Shift &Up"));
            if (header)
                w.tick(HeaderCheck);
            w.press(QStringLiteral("&OK"));
            pickFile(user, path, true);
            if (afterDialog)
                afterDialog(user);
        });
    }

    rt::RecordNumber annRecord = 0;
};

const QByteArray kHeader
    = "\"MAI:LastName\",\"MAI:FirstName\",\"MAI:Amount\",\"MAI:Date\",\"MAI:Notes3\"\r\n";
const QByteArray kZoe
    = "\"Nguy\xe1\xbb\x85n, Jr.\",\"Zo\xc3\xab\",-12.5,\"12/25/98\",\"say \"\"hi\"\"\r\nbye\"\r\n";
const QByteArray kAnn = "\"Smith\",\"Ann\",0,\"        \",\"\"\r\n";

TEST_F(TransferExport, WritesTheChosenFieldsInTheirOrderAsUtf8Lines)
{
    addContacts();
    exportTo(userFile(QStringLiteral("out.csv")), true);
    EXPECT_EQ(response, shared::Completed);
    EXPECT_EQ(readUserFile(QStringLiteral("out.csv")), kHeader + kZoe + kAnn);
}

TEST_F(TransferExport, OnlyTheTaggedContactGoesOutWhenOneIsTagged)
{
    addContacts();
    ScriptedUser::run(
        [&] { shared::SetTag_(1, shared::RecordPointer(annRecord), QString()); }, [](ScriptedUser&) {});
    exportTo(userFile(QStringLiteral("tagged.csv")), false);
    EXPECT_EQ(readUserFile(QStringLiteral("tagged.csv")), kAnn);
}

TEST_F(TransferExport, MarkingAddsRangesOnceAndMovesNothingPastTheEnds)
{
    addContacts();
    QStringList chosen;
    runProcedure(transfer::EXPORT, [&](ScriptedUser& user) {
        auto w = user.window(kExportWindow);
        w.pickRow(AllFields, 1);
        w.key(AllFields, int(Qt::Key_Down) | int(Qt::ShiftModifier));
        w.key(AllFields, int(Qt::Key_Down) | int(Qt::ShiftModifier));
        w.press(QStringLiteral("&Add ->"));
        w.pickRow(AllFields, 2);
        w.press(QStringLiteral("&Add ->")); // already there: marked, not added again
        w.pickRow(ExportFields, 1);
        w.press(QStringLiteral("Shift &Up"));
        EXPECT_EQ(w.contents(9), QStringLiteral("Alpha-numeric"));
        w.pickRow(ExportFields, 3);
        EXPECT_EQ(w.contents(9), QStringLiteral("Numeric"));
        w.press(QStringLiteral("Shift &Down"));
        for (int r = 1; r <= w.window().rowCount(ExportFields); ++r)
            chosen << w.window().row(ExportFields, r).value(1);
        w.press(QStringLiteral("&Picture"));
        auto p = user.window(QStringLiteral("IMPORTEXPORT_ASKPICTURE$WINDOW"));
        p.type(QStringLiteral("Picture:"), QStringLiteral("n9.2"));
        p.press(QStringLiteral("&OK"));
        chosen << answer(user, rt::ButtonOk);
        p.type(QStringLiteral("Picture:"), QStringLiteral("@x9"));
        p.press(QStringLiteral("&OK"));
        chosen << answer(user, rt::ButtonOk).section(u':', 0, 1);
        p.press(QStringLiteral("&Cancel"));
        EXPECT_EQ(w.contents(9), QStringLiteral("Numeric")) << "cancelling keeps the picture";
        w.press(QStringLiteral("&Cancel"));
    });
    EXPECT_EQ(chosen,
        QStringList(
            { "MAI:FirstName", "MAI:PayTo", "MAI:Amount", "Invalid Picture!: Pictures must begin with \"@\"",
                "Invalid Picture!: That picture cannot be used" }));
    EXPECT_EQ(response, shared::Cancelled);
}

// The program's own files are never replaced by an export, nor through a link to one.
TEST_F(TransferExport, RefusesToWriteOverADataFile)
{
    addContacts();
    const QString mail = data::MAIL.path();
    ASSERT_TRUE(QFile::link(mail, userFile(QStringLiteral("link.csv"))));
    const QByteArray before = [&] {
        QFile f(mail);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const QString& target : { mail, userFile(QStringLiteral("link.csv")) }) {
        QString said;
        exportTo(target, false, [&](ScriptedUser& user) {
            answer(user, rt::ButtonYes); // replace it?
            said = answer(user, rt::ButtonOk);
        });
        EXPECT_EQ(said, QStringLiteral("Cannot CREATE %1: Error #5 - Access Denied").arg(target));
        EXPECT_EQ(response, shared::Cancelled);
    }
    QFile f(mail);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(TransferExport, AFolderThatIsNotThereIsReported)
{
    addContacts();
    const QString target = userFile(QStringLiteral("gone/out.csv"));
    QString said;
    runProcedure(transfer::EXPORT, [&](ScriptedUser& user) {
        auto w = user.window(kExportWindow);
        chooseFields(w, { u"MAI:FirstName" });
        w.press(QStringLiteral("&OK"));
        pickFile(user, target, true);
        said = answer(user, rt::ButtonOk);
    });
    EXPECT_EQ(said, QStringLiteral("Cannot CREATE %1: Error #2 - File Not Found").arg(target));
    EXPECT_EQ(response, shared::Cancelled);
}

// A line that cannot be written: Retry writes it again; Abort gives up and the user's old
// file stays as it was.
TEST_F(TransferExport, AWriteErrorOffersRetryAndAbortLeavesTheOldFile)
{
    addContacts();
    writeUserFile(QStringLiteral("old.csv"), "old contents\r\n");
    QStringList said;
    rt::injectFault(QStringLiteral("old.csv"), rt::FaultPoint::Write, rt::AccessDenied, 2, 1);
    exportTo(userFile(QStringLiteral("old.csv")), true, [&](ScriptedUser& user) {
        said << answer(user, rt::ButtonYes).section(u':', 0, 0);
        said << answer(user, rt::ButtonRetry);
        said << answer(user, rt::ButtonAbort);
    });
    const QString caption = QStringLiteral("Cannot ADD to ") + userFile(QStringLiteral("old.csv"));
    EXPECT_EQ(said,
        QStringList({ "Export File", caption + ": Error #5 - Access Denied",
            caption + ": Error #5 - Access Denied" }));
    EXPECT_EQ(readUserFile(QStringLiteral("old.csv")), QByteArray("old contents\r\n"));
    EXPECT_EQ(response, shared::Cancelled);
}

// Cancel half-way: nothing of the export reaches the user's file, and no temporary file stays.
TEST_F(TransferExport, CancelHalfWayLeavesTheOldFileAsItWas)
{
    // At the least pace the export is still running when the user gets to Cancel.
    const testing_shared::LeastWorkPerTick leastPace;
    ASSERT_TRUE(data::MAIL.create());
    ASSERT_TRUE(data::MAIL.open());
    ASSERT_TRUE(data::MAIL.beginBulk());
    for (int i = 0; i < 2000; ++i) {
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(QStringLiteral("n%1").arg(i));
        ASSERT_TRUE(data::MAIL.add());
    }
    ASSERT_TRUE(data::MAIL.endBulk());
    ASSERT_TRUE(data::MAIL.close());
    writeUserFile(QStringLiteral("keep.csv"), "old contents\r\n");
    runProcedure(transfer::EXPORT, [&](ScriptedUser& user) {
        auto w = user.window(kExportWindow);
        w.pickRow(AllFields, 1);
        w.key(AllFields, int(Qt::Key_End) | int(Qt::ShiftModifier));
        w.press(QStringLiteral("&Add ->"));
        w.press(QStringLiteral("&OK"));
        pickFile(user, userFile(QStringLiteral("keep.csv")), true);
        answer(user, rt::ButtonYes); // replace it?
        rt::Window& progress = user.window(QStringLiteral("EXPORT$PROGRESSWINDOW")).window();
        waitUntil([&] { return progress.contents(1) != QLatin1String("0% Completed"); });
        QTest::mouseClick(progress.widget(4), Qt::LeftButton);
    });
    EXPECT_EQ(readUserFile(QStringLiteral("keep.csv")), QByteArray("old contents\r\n"));
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList { "keep.csv" });
    EXPECT_EQ(response, shared::Cancelled);
}

TEST_F(TransferExport, RetryWritesTheSameLineAgain)
{
    addContacts();
    rt::injectFault(QStringLiteral("retry.csv"), rt::FaultPoint::Write, rt::AccessDenied, 1, 1);
    exportTo(userFile(QStringLiteral("retry.csv")), true,
        [&](ScriptedUser& user) { answer(user, rt::ButtonRetry); });
    EXPECT_EQ(readUserFile(QStringLiteral("retry.csv")), kHeader + kZoe + kAnn);
    EXPECT_EQ(response, shared::Completed);
}

} // namespace
