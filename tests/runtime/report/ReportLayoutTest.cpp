// The engine's display lists: where each band and control lands, how details tile across and
// down and onto new pages, page bands, break groups, offsets and sizes.

#include "runtime/report/Report.h"

#include "LabelFixture.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace rt;
using report_testing::LabelFixture;

namespace {

constexpr MilsSize letter { Mils(8500), Mils(11000) };

class ReportLayout : public ::testing::Test {
protected:
    void SetUp() override { rt::testing::ensureApplication(); }

    // Every text of the queue with its page and its place.
    struct Placed {
        int page;
        QString text;
        MilsRect rect;
    };
    static std::vector<Placed> texts(const PageQueue& q)
    {
        std::vector<Placed> out;
        for (int p = 0; p < q.size(); ++p)
            for (const PageItem& i : q.page(p).items)
                if (i.kind == PageItemKind::Text)
                    out.push_back({ p, i.text, i.rect });
        return out;
    }

    LabelFixture fixture;
};

TEST_F(ReportLayout, ControlsLandAtTheirBandPlusTheFlowPositionInTheArea)
{
    fixture.fill(5);
    Report report(fixture.labels());
    report.open(letter);
    for (fixture.current = 0; fixture.current < 5; ++fixture.current)
        EXPECT_EQ(report.printDetail(), 0);
    report.finish();
    ASSERT_EQ(report.pages().size(), 1);
    const std::vector<Placed> t = texts(report.pages());
    ASSERT_EQ(t.size(), 15u);
    // Label n (from 0) sits at column n % 3, row n / 3 of the 2625 x 1000 grid from (250, 500).
    struct Expect {
        std::size_t item;
        const char* text;
        int x, y;
    };
    for (const Expect& e :
        { Expect { 0, "Name 1", 250 + 344, 500 + 115 }, Expect { 1, "1 Main Street", 594, 802 },
            Expect { 2, "Dallas, TX 75201", 594, 1000 }, Expect { 3, "Name 2", 250 + 2625 + 344, 615 },
            Expect { 6, "Name 3", 250 + 5250 + 344, 615 }, Expect { 9, "Name 4", 594, 1500 + 115 },
            Expect { 14, "Dallas, TX 75205", 250 + 2625 + 344, 1500 + 500 } }) {
        EXPECT_EQ(t[e.item].text, e.text);
        EXPECT_EQ(t[e.item].rect, milsRect(e.x, e.y, 2200, e.item % 3 == 1 ? 167 : 156)) << e.text;
    }
    EXPECT_EQ(report.pages().page(0).paper, letter);
}

TEST_F(ReportLayout, DetailsTileAcrossThenDownThenOntoNewPages)
{
    struct Case {
        const char* what;
        MilsRect area;
        MilsSize band;
        int details;
        std::vector<int> perPage;
    };
    const std::vector<Case> cases {
        { "labels 2.625 x 1 in 8.25 x 10.5", milsRect(250, 500, 8250, 10500), { Mils(2625), Mils(1000) }, 61,
            { 30, 30, 1 } },
        { "checks 3583 high in 11000: three a page", milsRect(250, 52, 8250, 11000),
            { Mils(8250), Mils(3583) }, 7, { 3, 3, 1 } },
        { "a band as wide as the area: one across", milsRect(0, 0, 8000, 10000), { Mils(0), Mils(2500) }, 4,
            { 4 } },
        { "a band taller than the area: alone on each page", milsRect(0, 0, 8000, 1000),
            { Mils(8000), Mils(1500) }, 2, { 1, 1 } },
    };
    for (const Case& c : cases) {
        fixture.fill(c.details);
        ReportDef def = fixture.labels();
        def.area = c.area;
        def.detail.rect.width = c.band.width;
        def.detail.rect.height = c.band.height;
        Report report(def);
        report.open(letter);
        for (fixture.current = 0; fixture.current < fixture.addresses.size(); ++fixture.current)
            report.printDetail();
        report.finish();
        std::vector<int> perPage;
        for (const Page& p : report.pages().pages())
            perPage.push_back(int(p.items.size() / 3));
        EXPECT_EQ(perPage, c.perPage) << c.what;
    }
}

TEST_F(ReportLayout, APageJoinsTheQueueOnlyWhenComplete)
{
    fixture.fill(31);
    Report report(fixture.labels());
    report.open(letter);
    for (fixture.current = 0; fixture.current < 30; ++fixture.current)
        report.printDetail();
    EXPECT_TRUE(report.pages().empty()) << "the thirtieth label leaves its page open";
    EXPECT_EQ(report.printDetail(), 1) << "the 31st label starts page 2";
    EXPECT_EQ(report.pages().size(), 1);
    report.finish();
    EXPECT_EQ(report.pages().size(), 2);
}

TEST_F(ReportLayout, PageBandsPrintOnEveryPageAtTheirOwnPlacesWithThePageNumber)
{
    fixture.fill(31);
    ReportDef def = fixture.labels();
    def.form.at(500, 500, 7500, 10000).add(ReportControl::box().at(52, 42, 7417, 1354));
    def.pageHeader.at(500, 100, 7500, 300).add(ReportControl::string("Mailing Labels").at(94, 63));
    def.pageFooter.at(500, 10250, 7500, 250)
        .add(ReportControl::string("Page:").at(5542, 83))
        .add(ReportControl::pageNumber("@N4").at(6042, 73));
    Report report(def);
    report.open(letter);
    for (fixture.current = 0; fixture.current < 31; ++fixture.current)
        report.printDetail();
    report.finish();
    ASSERT_EQ(report.pages().size(), 2);
    for (int p = 0; p < 2; ++p) {
        const std::vector<PageItem>& items = report.pages().page(p).items;
        ASSERT_GE(items.size(), 4u);
        EXPECT_EQ(items.front().kind, PageItemKind::Box) << "the form is drawn first, beneath the rest";
        EXPECT_EQ(items.front().rect, milsRect(552, 542, 7417, 1354));
        EXPECT_EQ(items[1].text, "Mailing Labels");
        EXPECT_EQ(items[1].rect.topLeft(), (MilsPoint { Mils(594), Mils(163) }));
        const PageItem& number = items.back();
        EXPECT_EQ(number.text, QStringLiteral("   %1").arg(p + 1)) << "@N4 keeps its leading blanks";
        EXPECT_EQ(number.rect.topLeft(), (MilsPoint { Mils(6542), Mils(10323) }));
    }
}

TEST_F(ReportLayout, BreakGroupsPrintHeadersBeforeANewValueAndFootersAfterTheLast)
{
    struct Row {
        int level;
        QString name;
    };
    const std::vector<Row> rows { { 1, "a" }, { 1, "b" }, { 2, "c" }, { 3, "d" }, { 3, "e" } };
    std::size_t at = 0;
    ReportDef def;
    def.area = milsRect(1000, 1000, 6000, 9000);
    BreakGroup level;
    level.key = [&] { return Value(Decimal::fromInt(rows[at].level)); };
    level.header.at(0, 0, 0, 500)
        .add(ReportControl::string([&] { return Value(Decimal::fromInt(rows[at].level)); }, "@n2")
                 .at(573, 198));
    level.footer.at(0, 0, 0, 200).add(ReportControl::string("end").at(0, 0));
    def.breaks.push_back(level);
    def.detail.at(0, 0, 0, 250)
        .add(ReportControl::string([&] { return Value(rows[at].name); }, "@s15").at(104, 21));
    Report report(def);
    report.open(letter);
    for (at = 0; at < rows.size(); ++at)
        report.printDetail();
    report.finish();
    QStringList order;
    std::vector<Mils> tops;
    for (const Placed& p : texts(report.pages())) {
        order << p.text;
        tops.push_back(p.rect.y);
    }
    EXPECT_EQ(order, (QStringList { " 1", "a", "b", "end", " 2", "c", "end", " 3", "d", "e", "end" }));
    // Header 500, details 250, footers 200, one under the other from the area's top.
    EXPECT_EQ(tops[0], Mils(1000 + 198));
    EXPECT_EQ(tops[1], Mils(1500 + 21));
    EXPECT_EQ(tops[3], Mils(2000));
    EXPECT_EQ(tops[4], Mils(2200 + 198));
}

TEST_F(ReportLayout, APrintOffsetMovesEverythingPrintedOnceAndAMinimumHeightHoldsTheBand)
{
    fixture.fill(4);
    ReportDef def = fixture.labels();
    def.pageHeader.at(500, 100, 7500, 300).add(ReportControl::string("Head").at(0, 0));
    def.detail.minimumHeight = Mils(1000);
    def.detail.rect.height = Mils(600); // lower than designed: still prints 1000 high
    Report report(def);
    report.setPrintOffset({ Mils(50), Mils(-100) });
    report.open(letter);
    for (fixture.current = 0; fixture.current < 4; ++fixture.current)
        report.printDetail();
    report.finish();
    const std::vector<Placed> t = texts(report.pages());
    EXPECT_EQ(t[0].rect.topLeft(), (MilsPoint { Mils(550), Mils(0) })) << "page header moved too";
    EXPECT_EQ(t[1].rect.topLeft(), (MilsPoint { Mils(250 + 344 + 50), Mils(500 + 115 - 100) }));
    EXPECT_EQ(t[10].text, "Name 4");
    EXPECT_EQ(t[10].rect.topLeft(), (MilsPoint { Mils(644), Mils(500 + 1000 + 115 - 100) }));
}

TEST_F(ReportLayout, AutoSizeIsTheTextsOwnAndAlignmentAndFontsAreKept)
{
    QString date = " 3/01/98";
    ReportDef def;
    def.area = milsRect(250, 55, 8250, 11000);
    def.detail.at(10, 10, 8250, 3583)
        .add(ReportControl::string([&] { return Value(date); }, "@s8").at(7000, 813).align(Align::Right, 1))
        .add(ReportControl::string("Client Copy").at(4583, 3833).font({ "Arial", 12, true, false, true }));
    Report report(def);
    report.open(letter);
    report.printDetail();
    report.finish();
    const Page& page = report.pages().page(0);
    ASSERT_EQ(page.items.size(), 2u);
    const PageItem& d = page.items[0];
    const QFontMetricsF m(reportFont(report.pages().font(d.font)));
    EXPECT_EQ(d.align, Align::Right);
    EXPECT_EQ(d.indent, Mils(1));
    EXPECT_NEAR(d.rect.width.value(), m.horizontalAdvance(" 3/01/98") + 1, 1.0);
    EXPECT_NEAR(d.rect.height.value(), m.height(), 1.0);
    EXPECT_NEAR(m.height(), 10 * 1000 / 72.0 * 1.15, 10) << "Arial 10 is about 160 thousandths high";
    const FontDef& f = report.pages().font(page.items[1].font);
    EXPECT_EQ(f.family, "Arial");
    EXPECT_EQ(f.pointSize, 12);
    EXPECT_TRUE(f.bold);
    EXPECT_TRUE(f.underline);
    EXPECT_EQ(report.pages().font(d.font).pointSize, 10) << "the report's default font";
}

TEST_F(ReportLayout, PagesTakeTheDefinitionsPaperElseThePrinters)
{
    struct Case {
        Paper paper;
        MilsSize expected;
    };
    for (const Case& c : { Case { Paper {}, letter }, Case { Paper { 5 }, { Mils(8500), Mils(14000) } },
             Case { Paper { Paper::Custom, 1016, 1524 }, { Mils(4000), Mils(6000) } },
             Case { Paper { 9 }, { Mils(8268), Mils(11693) } } }) {
        fixture.fill(1);
        ReportDef def = fixture.labels();
        def.paper = c.paper;
        Report report(def);
        report.open(letter);
        report.printDetail();
        report.finish();
        EXPECT_EQ(report.pages().page(0).paper, c.expected) << c.paper.code;
        EXPECT_EQ(report.pages().paper(), c.paper);
    }
}

} // namespace
