// Importing contacts and checks through the real windows: what landed in the data file from
// the shapes of file users bring, the values that are reported, and the ways an import stops.
#include "TransferFixture.h"

#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/Window.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/RequestCodes.h"
#include "transfer/Transfer.h"

#include <QDir>
#include <QTest>

namespace {

using namespace testing_transfer;
using transfer::TransferField;

// Takes files through the import windows and then reads the data file back. A typical test writes
// a file into the user's folder, picks it in the file dialog, assigns its fields by hand or with
// "A&uto", presses OK and answers the message boxes. After the procedure has returned, stored()
// opens the data file again and the records are compared as joined texts, along with the response
// left for the caller. Other tests make a write or the commit fail, or cancel a running import,
// and check that the file, the messages and the response agree.
const QString kImportWindow = QStringLiteral("IMPORT$WINDOW");
const QString kProgress = QStringLiteral("IMPORT$PROGRESSWINDOW");

class TransferImport : public TransferFixture {
protected:
    // List 1 holds the fields of the file, where the row is the field's position from 1, and list
    // 2 holds the targets. Both rows must be picked before the button is pressed. The target is
    // looked up among the contact targets, so this helper does not fit the check import.
    static void assign(WindowDriver& w, int field, const char16_t* target)
    {
        w.pickRow(1, field);
        w.pickRow(2, rowOf(transfer::contactImportTargets(), target));
        w.press(QStringLiteral("&Assign"));
    }

    // The picture goes to the field selected in list 1, so the row is picked first. The picture is
    // typed in a window of its own, which has to be closed with its OK before the import window is
    // used again.
    static void givePicture(ScriptedUser& user, WindowDriver& w, int field, const QString& picture)
    {
        w.pickRow(1, field);
        w.press(QStringLiteral("&Picture"));
        auto p = user.window(QStringLiteral("IMPORTEXPORT_ASKPICTURE$WINDOW"));
        p.type(QStringLiteral("Picture:"), picture);
        p.press(QStringLiteral("&OK"));
    }

    // The five fields the hand-made files below map.
    static const std::vector<TransferField>& fiveFields()
    {
        // The names are empty because stored() reads the place of a field and not its name. The
        // order here is the order of the texts between the "|" marks in the expected records.
        static const std::vector<TransferField> f { { u"", data::MAI_FIRSTNAME }, { u"", data::MAI_LASTNAME },
            { u"", data::MAI_AMOUNT }, { u"", data::MAI_DATE }, { u"", data::MAI_NOTES3 } };
        return f;
    }

    // Imports the file with its five fields assigned by hand, the date through "@d1".
    QString importFiveFields(const QString& name, const std::function<void()>& beforeOk = {})
    {
        QString summary;
        runProcedure(transfer::IMPORT, [&](ScriptedUser& user) {
            pickFile(user, userFile(name));
            auto w = user.window(kImportWindow);
            assign(w, 1, u"MAI:FirstName");
            assign(w, 2, u"MAI:LastName");
            assign(w, 3, u"MAI:Amount");
            assign(w, 4, u"MAI:Date");
            assign(w, 5, u"MAI:Notes3");
            // Field 4 needs this picture for "12/25/1998" to be read as a date; the default
            // picture turns the same text into a reported 0.
            givePicture(user, w, 4, QStringLiteral("@d1"));
            if (beforeOk)
                beforeOk();
            w.press(QStringLiteral("&OK"));
            // The summary box is answered inside the script, since the procedure does not return
            // while it is up.
            summary = answer(user, rt::ButtonOk);
        });
        return summary;
    }

    // A date field reads back as its day number, so expected records are built with that number as
    // text.
    static QString day(int y, int m, int d) { return QString::number(rt::dateFromYmd(y, m, d)); }
};

// A UTF-8 file with its mark: quotes, commas inside values, a value over two lines, an empty
// line, a short line with a bad number and a bad date, a long line with extra fields.
TEST_F(TransferImport, AHandMadeFileLandsFieldByFieldAndReportsWhatDidNotRead)
{
    writeUserFile(QStringLiteral("people.csv"),
        QByteArray("\xef\xbb\xbf"
                   "\"Zo\xc3\xab\",\"Nguy\xe1\xbb\x85n, Jr.\",12.5,\"12/25/1998\",\"say \"\"hi\"\"\"\r\n"
                   "Ann,O'Neil,abc,\"2/30/1999\"\r\n"
                   "\r\n"
                   "\"Bob\",\"Smith\",7,\"1/2/2003\",\"two\r\nlines\",extra,fields\r\n"));
    const QString folderBefore = QDir::currentPath();
    const QString summary = importFiveFields(QStringLiteral("people.csv"));
    EXPECT_EQ(QDir::currentPath(), folderBefore) << "a file picked elsewhere moves no data file";

    EXPECT_EQ(response, shared::Completed);
    // Ann's line has four values, so her note stays empty, and her unreadable amount and date are
    // stored as 0 without losing the record. Bob's two extra values are dropped, while the line
    // break inside his quoted note is kept as it was.
    EXPECT_EQ(stored(data::MAIL, fiveFields()),
        QStringList(
            { QStringLiteral(u"Zoë|Nguyễn, Jr.|12.5|") + day(1998, 12, 25) + QStringLiteral("|say \"hi\""),
                QStringLiteral("Ann|O'Neil|0|0|"),
                QStringLiteral("Bob|Smith|7|") + day(2003, 1, 2) + QStringLiteral("|two\r\nlines") }));
    // The empty line is the one skipped. The two reported values both come from Ann's line, which
    // is still counted as added.
    EXPECT_TRUE(summary.startsWith(
        QStringLiteral("Import Finished: Lines added: 3\nLines skipped: 1\nValues reported: 2\n\n")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Line 2, Field_3: \"abc\" into MAI:Amount was stored as 0")));
    EXPECT_TRUE(
        summary.contains(QStringLiteral("Line 2, Field_4: \"2/30/1999\" into MAI:Date was stored as 0")));
}

// Without a picture a date is no number: it is reported, not stored as its leading 12.
TEST_F(TransferImport, ADateUnderTheDefaultPictureIsReportedNotCut)
{
    writeUserFile(QStringLiteral("d.csv"), QByteArray("\"12/25/1998\"\n"));
    QString summary;
    runProcedure(transfer::IMPORT, [&](ScriptedUser& user) {
        pickFile(user, userFile(QStringLiteral("d.csv")));
        auto w = user.window(kImportWindow);
        assign(w, 1, u"MAI:Date");
        w.press(QStringLiteral("&OK"));
        summary = answer(user, rt::ButtonOk);
    });
    // The record is added all the same, with 0 in the date.
    EXPECT_EQ(
        stored(data::MAIL, { std::vector<TransferField> { { u"", data::MAI_DATE } } }), QStringList { "0" });
    EXPECT_TRUE(summary.contains(QStringLiteral("Values reported: 1")));
}

// A Windows-1252 file with a header record: "A&uto" maps it and strips the header.
TEST_F(TransferImport, AutoMapsAHeaderRecordOfAWindows1252File)
{
    // The byte EB followed by a quote is no valid UTF-8, so the file is read as Windows-1252,
    // where EB is "ë" and F6 is "ö". The third column's name matches no target and stands for a
    // column that "A&uto" has to pass over.
    writeUserFile(QStringLiteral("old.csv"),
        QByteArray("\"MAI:FirstName\",\"MAI:City\",\"Other\"\r\n"
                   "\"Zo\xeb\",\"K\xf6ln\",\"x\"\r\n"));
    runProcedure(transfer::IMPORT, [&](ScriptedUser& user) {
        pickFile(user, userFile(QStringLiteral("old.csv")));
        auto w = user.window(kImportWindow);
        w.press(QStringLiteral("A&uto"));
        EXPECT_EQ(
            w.contents(w.control(QStringLiteral("Strip &header record (field names)"))), QStringLiteral("1"));
        w.press(QStringLiteral("&OK"));
        answer(user, rt::ButtonOk);
    });
    const std::vector<TransferField> fields { { u"", data::MAI_FIRSTNAME }, { u"", data::MAI_CITY } };
    EXPECT_EQ(stored(data::MAIL, fields), QStringList { QStringLiteral(u"Zoë|Köln") });
}

TEST_F(TransferImport, NextShowsTheFollowingLinesAndEndsAuto)
{
    writeUserFile(QStringLiteral("n.csv"), QByteArray("\"a\",1\n\"b\",2\n"));
    runProcedure(transfer::IMPORT, [&](ScriptedUser& user) {
        pickFile(user, userFile(QStringLiteral("n.csv")));
        auto w = user.window(kImportWindow);
        EXPECT_EQ(w.window().row(1, 2), QStringList({ "Field_2", "Numeric", "1" })) << "guessed from line 2";
        w.press(QStringLiteral("&Next"));
        EXPECT_EQ(w.window().row(1, 1), QStringList({ "Field_1", "Alpha-num", "b" }));
        EXPECT_EQ(w.contents(5), QStringLiteral("2"));
        // "A&uto" takes the names from the first record, so it is no longer offered once another
        // line is shown.
        EXPECT_FALSE(w.isEnabled(w.control(QStringLiteral("A&uto"))));
        w.press(QStringLiteral("&Next"));
        EXPECT_FALSE(w.isEnabled(w.control(QStringLiteral("&Next"))));
        w.press(QStringLiteral("&OK"));
        EXPECT_EQ(answer(user, rt::ButtonOk),
            QStringLiteral("No Fields Selected for Import!: You must select one or more fields to import."));
        // The refusal leaves the import window open, so the script has to cancel it for the
        // procedure to return.
        w.press(QStringLiteral("&Cancel"));
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_TRUE(stored(data::MAIL, transfer::contactImportTargets()).isEmpty());
}

TEST_F(TransferImport, AnEmptyFileIsRefusedAndTheDialogAsksAgain)
{
    writeUserFile(QStringLiteral("empty.csv"), QByteArray());
    QString said;
    runProcedure(transfer::IMPORT, [&](ScriptedUser& user) {
        pickFile(user, userFile(QStringLiteral("empty.csv")));
        said = answer(user, rt::ButtonOk);
        // The dialog is up again after the message. Without this press the procedure would go on
        // waiting for a file.
        user.window(kFileDialog).press(QStringLiteral("Cancel"));
    });
    EXPECT_EQ(said, QStringLiteral("Attention!: That file is empty!  Please pick another file."));
    EXPECT_EQ(response, shared::Cancelled);
}

// An add that fails in the middle: the user keeps or undoes what went in before it, and
// nothing is half written either way.
struct StopCase {
    const char* name;
    // The button given to the question whether to keep the records added so far.
    int answer;
    // First names expected in the file afterwards. The length of this list is also the count
    // expected in the summary, so the two cannot drift apart.
    QStringList kept;
    std::int32_t response;
};

class TransferImportStop : public TransferImport, public ::testing::WithParamInterface<StopCase> { };

TEST_P(TransferImportStop, AFailedAddKeepsOrUndoesTheRecordsBeforeIt)
{
    writeUserFile(QStringLiteral("three.csv"), QByteArray("\"A\",\"1\"\n\"B\",\"2\"\n\"C\",\"3\"\n"));
    QStringList said;
    runProcedure(transfer::IMPORT, [&](ScriptedUser& user) {
        pickFile(user, userFile(QStringLiteral("three.csv")));
        auto w = user.window(kImportWindow);
        assign(w, 1, u"MAI:FirstName");
        // Set after the assigning and right before OK, so that it meets the import's own writes.
        // With these arguments the adds of "A" and "B" go through and the one of "C" fails, which
        // is why the message below speaks of 2 records.
        rt::injectFault(QStringLiteral("MAIL.TPS"), rt::FaultPoint::Write, rt::AccessDenied, 1, 2);
        w.press(QStringLiteral("&OK"));
        // Three boxes come in a fixed order: the error, the question whether to keep the records,
        // and the summary. The last two are cut to their first line.
        said << answer(user, rt::ButtonOk);
        said << answer(user, GetParam().answer).section(u'\n', 0, 0);
        said << answer(user, rt::ButtonOk).section(u'\n', 0, 0);
    });
    // Kept gives "Lines added: 2" and Undone gives "Lines added: 0", though the stop message says
    // 2 in both: it counts what had gone in before the question was answered.
    EXPECT_EQ(said,
        QStringList({ "Cannot ADD to MAIL!: Error #5 - Access Denied",
            "Import Stopped: The import stopped after adding 2 records.",
            QStringLiteral("Import Finished: Lines added: %1").arg(GetParam().kept.size()) }));
    EXPECT_EQ(
        stored(data::MAIL, { std::vector<TransferField> { { u"", data::MAI_FIRSTNAME } } }), GetParam().kept);
    EXPECT_EQ(response, GetParam().response);
}

// The same failure ends as Completed when the two records are kept and as Cancelled when they are
// undone.
INSTANTIATE_TEST_SUITE_P(Answers, TransferImportStop,
    ::testing::Values(StopCase { "Kept", rt::ButtonYes, { "A", "B" }, shared::Completed },
        StopCase { "Undone", rt::ButtonNo, {}, shared::Cancelled }),
    [](const auto& info) { return std::string(info.param.name); });

// The one transaction of the import cannot be committed: nothing of it stays.
TEST_F(TransferImport, AFailedCommitKeepsNoRecordAndSaysSo)
{
    writeUserFile(QStringLiteral("two.csv"), QByteArray("\"A\"\n\"B\"\n"));
    QStringList said;
    runProcedure(transfer::IMPORT, [&](ScriptedUser& user) {
        pickFile(user, userFile(QStringLiteral("two.csv")));
        auto w = user.window(kImportWindow);
        assign(w, 1, u"MAI:FirstName");
        // Both adds succeed and the fault strikes when they are committed. There is nothing left
        // to keep at that point, so no question follows: the script answers the error and then the
        // summary, both with OK.
        rt::injectFault(QStringLiteral("MAIL.TPS"), rt::FaultPoint::Commit, rt::FileSystemError);
        w.press(QStringLiteral("&OK"));
        said << answer(user, rt::ButtonOk).section(u':', 0, 0);
        said << answer(user, rt::ButtonOk).section(u'\n', 0, 0);
    });
    EXPECT_EQ(said, QStringList({ "Cannot ADD to MAIL!", "Import Finished: Lines added: 0" }));
    EXPECT_TRUE(
        stored(data::MAIL, { std::vector<TransferField> { { u"", data::MAI_FIRSTNAME } } }).isEmpty());
    EXPECT_EQ(response, shared::Cancelled);
}

// Cancel half-way through a file far longer than one tick handles.
TEST_F(TransferImport, CancelHalfWayKeepsOrUndoesWhatWentIn)
{
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "\"n" + QByteArray::number(i) + "\"\n";
    writeUserFile(QStringLiteral("many.csv"), many);
    QString stopped;
    runProcedure(transfer::IMPORT, [&](ScriptedUser& user) {
        pickFile(user, userFile(QStringLiteral("many.csv")));
        auto w = user.window(kImportWindow);
        assign(w, 1, u"MAI:FirstName");
        w.press(QStringLiteral("&OK"));
        // A reference to the window itself, because its text is polled while the import is still
        // running.
        rt::Window& progress = user.window(kProgress).window();
        // Waits for the first visible progress, so that the click falls into a running import with
        // records already added. The wait suspends the script between looks, which gives the
        // import time to run.
        waitUntil([&] { return progress.contents(1) != QLatin1String("0% Completed"); });
        QTest::mouseClick(progress.widget(4), Qt::LeftButton);
        // No undoes the records, so the file must be empty below.
        stopped = answer(user, rt::ButtonNo);
        answer(user, rt::ButtonOk);
    });
    // How many records had gone in depends on when the click arrived, so the number is left out of
    // the comparison.
    EXPECT_TRUE(stopped.startsWith(QStringLiteral("Import Stopped: The import stopped after adding ")))
        << stopped.toStdString();
    EXPECT_TRUE(
        stored(data::MAIL, { std::vector<TransferField> { { u"", data::MAI_FIRSTNAME } } }).isEmpty());
    EXPECT_EQ(response, shared::Cancelled);
}

// Checks whose id is missing, 0 or taken get the next free id.
TEST_F(TransferImport, ChecksWithoutAFreeIdAreNumberedOnFromTheHighest)
{
    ASSERT_TRUE(data::CHECKS.create());
    ASSERT_TRUE(data::CHECKS.open());
    // The record is cleared and given just an id, so it later reads back as "|40" with an empty
    // first name. The file is closed again before the procedure runs.
    data::CHECKS.clear();
    data::CHE_CHECKID.set(rt::Decimal::fromInt(40));
    ASSERT_TRUE(data::CHECKS.add());
    ASSERT_TRUE(data::CHECKS.close());
    // Traced with 40 as the highest id: X asks for the taken 40 and gets 41, Y has 0 and gets 42,
    // Z keeps its free 77, and W has no id and gets 78, one above Z.
    writeUserFile(QStringLiteral("checks.csv"), QByteArray("\"X\",40\n\"Y\",0\n\"Z\",77\n\"W\",\n"));
    QString summary;
    runProcedure(transfer::IMPORTCHECK, [&](ScriptedUser& user) {
        pickFile(user, userFile(QStringLiteral("checks.csv")));
        auto w = user.window(QStringLiteral("IMPORTCHECK$WINDOW"));
        // The rows are picked here step by step because assign() searches the contact targets, not
        // those for checks.
        w.pickRow(1, 1);
        w.pickRow(2, rowOf(transfer::checkImportTargets(), u"CHE:FirstName"));
        w.press(QStringLiteral("&Assign"));
        w.pickRow(1, 2);
        w.pickRow(2, rowOf(transfer::checkImportTargets(), u"CHE:CheckID"));
        w.press(QStringLiteral("&Assign"));
        w.press(QStringLiteral("&OK"));
        summary = answer(user, rt::ButtonOk);
    });
    const std::vector<TransferField> fields { { u"", data::CHE_FIRSTNAME }, { u"", data::CHE_CHECKID } };
    EXPECT_EQ(stored(data::CHECKS, fields), QStringList({ "|40", "X|41", "Y|42", "Z|77", "W|78" }));
    // X, Y and W were renumbered; Z kept its own id and is not counted.
    EXPECT_TRUE(summary.contains(QStringLiteral("Checks given a new check id: 3"))) << summary.toStdString();
}

} // namespace
