// A report printed on the "PDF File" printer: the file is asked for in a save dialog, a file
// already there is replaced only when the user says so, the PDF is moved into place once it is
// complete, a data file's place is refused, and cancelling the dialog is a cancelled print.
#include "shared/reports/ReportFixture.h"

#include "runtime/report/PdfFilePrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

namespace {

using rt::testing::SaveDialogDriver;
using rt::testing::ScriptedUser;

class PdfFileReport : public testing_shared::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("PDF File")));
        addCards(3);
    }

    // Answers the preview question with No; the report then asks for its file.
    static SaveDialogDriver printToFile(ScriptedUser& user)
    {
        answerPreview(user, rt::ButtonNo);
        return user.saveDialog();
    }

    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString inOut(const QString& name) const { return QDir(out.path()).filePath(name); }

    QTemporaryDir out;
};

TEST_F(PdfFileReport, TheFileIsAskedForAndAFileThereIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString pdf = inOut(QStringLiteral("labels.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    // A second name for the old file: writing over it in place would change this one too.
    std::filesystem::create_hard_link(pdf.toStdString(), inOut(QStringLiteral("old.pdf")).toStdString());

    const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
        SaveDialogDriver dialog = printToFile(user);
        EXPECT_EQ(dialog.caption(), "Print to PDF File");
        EXPECT_EQ(dialog.offered(), rt::PdfFilePrinter::suggestedPath(self->report().pages()));
        EXPECT_TRUE(dialog.offered().endsWith(QLatin1String("/PRINTCARDLABELS.pdf")));
        dialog.save(pdf);
        rt::testing::MessageDriver m = user.message();
        EXPECT_EQ(m.caption(), "Confirm Save As");
        EXPECT_EQ(m.text(), pdf + QStringLiteral(" already exists.\nDo you want to replace it?"));
        EXPECT_EQ(m.defaultButton(), rt::ButtonNo);
        m.answer(rt::ButtonNo);

        dialog = user.saveDialog();
        EXPECT_EQ(dialog.offered(), pdf) << "the dialog comes back with the name chosen";
        EXPECT_EQ(contents(pdf), "the old file");
        dialog.save(pdf);
        answer(user, pdf + QStringLiteral(" already exists.\nDo you want to replace it?"), rt::ButtonYes);
        noFurtherMessage(user);
    });
    EXPECT_EQ(response, shared::Completed);
    EXPECT_TRUE(contents(pdf).startsWith("%PDF-"));
    EXPECT_TRUE(contents(pdf).trimmed().endsWith("%%EOF")) << "complete";
    EXPECT_EQ(contents(inOut(QStringLiteral("old.pdf"))), "the old file") << "written beside, then moved";
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), (QStringList { "labels.pdf", "old.pdf" }))
        << "no temporary file is left";
    EXPECT_EQ(markedCards(), (QStringList { "Card 01", "Card 02", "Card 03" }));
}

TEST_F(PdfFileReport, CancellingTheDialogIsACancelledPrint)
{
    const std::int32_t response = run(labels(), [&](ScriptedUser& user) {
        printToFile(user).cancel();
        noFurtherMessage(user);
    });
    EXPECT_EQ(response, shared::Cancelled);
    EXPECT_TRUE(markedCards().isEmpty());
    EXPECT_EQ(labelNumber, 0) << "the numbers the pages took are put back";
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PdfFileReport, ADataFilesPlaceIsRefused)
{
    const QString cards = data::CARDS.path();
    const QByteArray before = contents(cards);
    for (const QString& place : { cards, cards + QStringLiteral("-journal") }) {
        run(labels(), [&](ScriptedUser& user) {
            printToFile(user).save(place);
            rt::testing::MessageDriver m = user.message();
            EXPECT_EQ(m.caption(), "PDF File");
            EXPECT_TRUE(m.text().startsWith(place + QStringLiteral("\n\nThis is a data file")))
                << m.text().toStdString();
            m.answer(rt::ButtonOk);
            SaveDialogDriver again = user.saveDialog();
            EXPECT_EQ(again.offered(), place);
            again.cancel();
            noFurtherMessage(user);
        });
        EXPECT_FALSE(QFile::exists(cards + QStringLiteral("-journal")));
    }
    EXPECT_EQ(contents(cards), before);
    EXPECT_TRUE(markedCards().isEmpty());
}

} // namespace
