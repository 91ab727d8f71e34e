// The PDF printer's output, read back with the poppler tools: text where the display list
// puts it, in the fonts of the font table, and a page that renders. Skipped where the tools
// are not installed (package poppler-utils).

#include "runtime/report/PdfPrinter.h"
#include "runtime/report/Report.h"

#include "LabelFixture.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace rt;

namespace {

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax; // points
};

// The tool's output; nullopt when it failed.
std::optional<QString> run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every word of the first page with its box, from pdftotext's bounding-box output.
std::vector<Word> words(const QString& pdf)
{
    const QString html
        = run(QStringLiteral("pdftotext"), { "-bbox", "-f", "1", "-l", "1", pdf, "-" }).value_or(QString());
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> out;
    for (const QRegularExpressionMatch& m : re.globalMatch(html))
        out.push_back({ m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
            m.captured(3).toDouble(), m.captured(4).toDouble() });
    return out;
}

double points(Mils m)
{
    return m.value() * 72.0 / 1000.0;
}

class PdfOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::testing::ensureApplication();
        for (const char* tool : { "pdftotext", "pdftoppm", "pdffonts", "pdfinfo" })
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (poppler-utils)";
        ASSERT_TRUE(dir.isValid());
    }

    // One page: a line of labels, a bold heading, a right-aligned amount, a rule and a MICR line.
    void print()
    {
        fixture.fill(3);
        ReportDef def = fixture.labels();
        def.pageHeader.at(500, 100, 7500, 300)
            .add(ReportControl::string("Mailing Labels").at(94, 63).font({ "Arial", 18, true }))
            .add(ReportControl::string([] { return Value(Decimal::fromScaled(123456, 2)); }, "@n$*10.2")
                     .at(5000, 63, 2500, 250)
                     .align(Align::Right)
                     .font({ "Courier New", 12 }))
            .add(ReportControl::line().at(0, 350, 7500, 0).penWidth(20));
        def.pageFooter.at(250, 9000, 8000, 300)
            .add(ReportControl::string(
                [] { return Value(QStringLiteral("c1001c a123456789a 12345678c")); }, "@s70")
                     .at(1427, 0, 8000, 271)
                     .font({ "MICR 012 BT", 18 }));
        Report report(def);
        report.open({ Mils(8500), Mils(11000) });
        for (fixture.current = 0; fixture.current < 3; ++fixture.current)
            report.printDetail();
        report.finish();
        pages = report.pages();
        PdfPrinter printer(QStringLiteral("PDF"), pdf());
        ASSERT_EQ(printer.print(pages), PrintResult::Printed);
    }

    QString pdf() const { return dir.filePath(QStringLiteral("labels.pdf")); }

    QTemporaryDir dir;
    report_testing::LabelFixture fixture;
    PageQueue pages;
};

TEST_F(PdfOutput, TextLandsWhereTheDisplayListPutsIt)
{
    print();
    const std::vector<Word> found = words(pdf());
    ASSERT_FALSE(found.empty());
    int checked = 0;
    for (const PageItem& item : pages.page(0).items) {
        if (item.kind != PageItemKind::Text)
            continue;
        const QString first = item.text.trimmed().section(QLatin1Char(' '), 0, 0);
        // The same word may print several times: take the one nearest the item.
        auto w = found.end();
        double nearest = 1e9;
        for (auto it = found.begin(); it != found.end(); ++it) {
            const double d
                = std::abs(it->yMin - points(item.rect.y)) + std::abs(it->xMin - points(item.rect.x));
            // The E-13B font draws "a" and "A" with one glyph, which reads back as "A".
            if (it->text.compare(first, Qt::CaseInsensitive) == 0 && d < nearest) {
                nearest = d;
                w = it;
            }
        }
        ASSERT_NE(w, found.end()) << first.toStdString();
        if (item.align == Align::Right) {
            EXPECT_NEAR(w->xMax, points(item.rect.right()), 0.25) << first.toStdString();
        } else {
            EXPECT_NEAR(w->xMin, points(item.rect.x), 0.25) << first.toStdString();
        }
        // The word's box starts at the top of the text line, as the item's does; a quarter point
        // is 3.5 thousandths of an inch.
        EXPECT_NEAR(w->yMin, points(item.rect.y), 0.25) << first.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 12);
    // The paper is letter, 612 by 792 points.
    const QString info = run(QStringLiteral("pdfinfo"), { pdf() }).value_or(QString());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(R"(Page size:\s+612 x 792)"))))
        << info.toStdString();
}

TEST_F(PdfOutput, FontsAreTheFontTablesStandIns)
{
    print();
    const QString fonts = run(QStringLiteral("pdffonts"), { pdf() }).value_or(QString());
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral(R"(LiberationSans(?!-))"))))
        << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Quillfern")))
        << "the MICR line's E-13B font: " << fonts.toStdString();
}

TEST_F(PdfOutput, ThePageRendersWithInkInsideEachItem)
{
    print();
    const QString png = dir.filePath(QStringLiteral("page"));
    ASSERT_TRUE(run(QStringLiteral("pdftoppm"), { "-png", "-r", "100", "-singlefile", pdf(), png }));
    QImage image(png + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(850, 1100));
    auto inkIn = [&](const MilsRect& r) {
        for (int y = r.y.value() / 10; y <= r.bottom().value() / 10; ++y)
            for (int x = r.x.value() / 10; x <= r.right().value() / 10; ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    for (const PageItem& item : pages.page(0).items)
        EXPECT_TRUE(inkIn(item.rect)) << item.text.toStdString();
    EXPECT_FALSE(inkIn(milsRect(250, 2000, 8000, 6900))) << "nothing between the labels and the MICR line";
}

// Pages a PDF printer draws while the report still makes them come out as the pages it draws
// at the end: every page, every copy, in order; a drawing another printer started is not
// taken for its own.
TEST_F(PdfOutput, PagesDrawnAheadPrintAsPagesDrawnAtTheEnd)
{
    struct Case {
        int copies;
        bool otherPrinter;
    };
    // The words of every page with their boxes, without the creation date.
    auto pagesOf = [](const QString& file) {
        QString html = run(QStringLiteral("pdftotext"), { "-bbox", file, "-" }).value_or(QString());
        html.remove(QRegularExpression(QStringLiteral(R"(<meta name="CreationDate"[^>]*>)")));
        return html;
    };
    for (const Case& c : { Case { 1, false }, Case { 2, false }, Case { 2, true } }) {
        SCOPED_TRACE(::testing::Message() << c.copies << " copies, other printer " << c.otherPrinter);
        fixture.fill(45); // a page and a half
        Report report(fixture.labels());
        report.open({ Mils(8500), Mils(11000) });
        PdfPrinter ahead(QStringLiteral("PDF"), dir.filePath(QStringLiteral("ahead.pdf")));
        PdfPrinter other(QStringLiteral("Other PDF"), dir.filePath(QStringLiteral("other.pdf")));
        report.pages().drawAhead(ahead.drawAhead(report.pages()));
        for (fixture.current = 0; fixture.current < 45; ++fixture.current)
            report.printDetail();
        report.finish();
        report.pages().setCopies(c.copies);
        const PageQueue atTheEnd = report.pages(); // a copy is drawn by nobody ahead
        ASSERT_EQ(atTheEnd.drawingAhead(), nullptr);
        PdfPrinter& printer = c.otherPrinter ? other : ahead;
        ASSERT_EQ(printer.print(report.pages()), PrintResult::Printed);
        PdfPrinter plain(QStringLiteral("Plain PDF"), dir.filePath(QStringLiteral("plain.pdf")));
        ASSERT_EQ(plain.print(atTheEnd), PrintResult::Printed);

        const QString drawn = pagesOf(printer.path());
        EXPECT_EQ(drawn.count(QStringLiteral("<page ")), 2 * c.copies);
        EXPECT_TRUE(drawn.contains(QStringLiteral(">45</word>")));
        EXPECT_EQ(drawn, pagesOf(plain.path()));
    }
}

} // namespace
