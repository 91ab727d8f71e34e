// The text copy: the display lists' texts on a grid of 10 characters and 6 lines to the inch.

#include "runtime/report/TextCopy.h"

#include "runtime/report/Report.h"

#include "LabelFixture.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rt;

namespace {

PageItem text(int x, int y, const QString& t, Align align = Align::Left, int width = 0)
{
    PageItem i;
    i.rect = milsRect(x, y, width, 150);
    i.text = t;
    i.align = align;
    return i;
}

PageItem line()
{
    PageItem i;
    i.kind = PageItemKind::Line;
    i.rect = milsRect(0, 0, 5000, 0);
    return i;
}

TEST(ReportTextCopy, TextsGoToTheirGridPlaces)
{
    struct Case {
        const char* what;
        std::vector<PageItem> items;
        QString expected;
    };
    const std::vector<Case> cases {
        { "column from x, line from y", { text(1000, 0, "A"), text(2500, 333, "B") },
            "          A\n\n                         B\n" },
        { "same line in x order", { text(3000, 170, "right"), text(500, 160, "left") },
            "\n     left                     right\n" },
        { "right-aligned ends at its edge", { text(0, 0, "12.50", Align::Right, 1000) }, "     12.50\n" },
        { "texts that meet keep a blank", { text(0, 0, "Dollars And Cents"), text(500, 0, "////") },
            "Dollars And Cents ////\n" },
        { "blank texts and other items leave nothing", { text(0, 0, "   "), line() }, "" },
    };
    for (const Case& c : cases) {
        PageQueue q;
        Page p;
        p.items = c.items;
        q.push(p);
        EXPECT_EQ(textCopyOf(q), c.expected) << c.what;
    }
}

TEST(ReportTextCopy, AReportsPagesArePartedByFormFeedsAndWrittenAsUtf8)
{
    rt::testing::ensureApplication();
    report_testing::LabelFixture fixture;
    fixture.fill(31);
    fixture.addresses[0].name = QStringLiteral("Zoë Müller");
    Report report(fixture.labels());
    report.open({ Mils(8500), Mils(11000) });
    for (fixture.current = 0; fixture.current < 31; ++fixture.current)
        report.printDetail();
    report.finish();
    const QStringList pages = textCopyOf(report.pages()).split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 2);
    const QStringList lines = pages[0].split(QLatin1Char('\n'));
    // Label 1 at (594, 615): column 6, line 4; label 2 at x 3219: column 32.
    EXPECT_EQ(lines[4], QStringLiteral("      Zoë Müller                Name 2                    Name 3"));
    EXPECT_EQ(
        lines[5], QStringLiteral("      1 Main Street             2 Main Street             3 Main Street"));
    EXPECT_EQ(pages[1].split(QLatin1Char('\n'))[4], QStringLiteral("      Name 31"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("REPORT.TXT"));
    ASSERT_TRUE(writeTextCopy(report.pages(), path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), textCopyOf(report.pages()));
    EXPECT_FALSE(writeTextCopy(report.pages(), dir.filePath(QStringLiteral("missing/REPORT.TXT"))));
}

} // namespace
