// The page a label definition gives a report: paper, area, label size and offsets, with the
// numbers of the label definitions' own examples.
#include "shared/reports/LabelPageSetup.h"

#include "shared/reports/ReportFixture.h"
#include "runtime/report/Report.h"

namespace {

using testing_shared::LabelDefinition;

// Checks how a label definition in inches becomes a page in mils, how many labels that page holds,
// and when it holds none. Each case puts its definition in the shared DYNALBLS buffer with
// fillBuffer; labelStockPage takes no argument and reads that buffer, so the fill has to come
// first. The resulting page is compared field by field, applied to a report, or given to labelsFit
// with the label height the report was designed for.
class SharedLabelPageSetup : public testing_shared::TempDataFolder { };

TEST_F(SharedLabelPageSetup, TheDefinitionsInchesBecomeThePagesNumbers)
{
    struct Case {
        const char* name;
        LabelDefinition def;
        // The digits that lead the paper name: 256 from "256  Custom", 9 from "9A4", and 0 when
        // the name starts with none.
        int paperCode;
        // The custom paper, code 256, also carries its size in tenths of a millimetre: 4 inches is
        // 4 * 254 = 1016. The other codes stand alone.
        rt::Paper paper;
        // Left, top, width and height. Each margin is taken off once: 4 x 6 inches with 0.25 left
        // and 0.5 top leaves 3750 by 5500.
        rt::MilsRect area;
        rt::MilsSize label;
        rt::MilsPoint offset;
    };
    using rt::Mils;
    const std::vector<Case> cases {
        { "custom 4 x 6", testing_shared::labelDefinition("256  Custom", 4, 6, 4, 6, 0.5, 0.25), 256,
            { 256, 1016, 1524 }, rt::milsRect(250, 500, 3750, 5500), { Mils(4000), Mils(6000) }, {} },
        { "custom 8.5 wide", testing_shared::labelDefinition("256  Custom", 8.5, 11, 2, 1, 0, 0), 256,
            { 256, 2159, 2794 }, rt::milsRect(0, 0, 8500, 11000), { Mils(2000), Mils(1000) }, {} },
        { "letter", testing_shared::labelDefinition("1    8.5x11", 8.5, 11, 2.625, 1, 0.5, 0.25), 1, { 1 },
            rt::milsRect(250, 500, 8250, 10500), { Mils(2625), Mils(1000) }, {} },
        { "offsets", testing_shared::labelDefinition("1    8.5x11", 8.5, 11, 2.625, 1, 0, 0, "", 0.05, -0.10),
            1, { 1 }, rt::milsRect(0, 0, 8500, 11000), { Mils(2625), Mils(1000) }, { Mils(50), Mils(-100) } },
        { "a paper name without digits", testing_shared::labelDefinition("Letter", 8.5, 11, 1, 1, 0, 0), 0,
            { 0 }, rt::milsRect(0, 0, 8500, 11000), { Mils(1000), Mils(1000) }, {} },
        { "digits then text", testing_shared::labelDefinition("9A4", 8.268, 11.693, 1, 1, 0, 0), 9, { 9 },
            rt::milsRect(0, 0, 8268, 11693), { Mils(1000), Mils(1000) }, {} },
    };
    for (const Case& c : cases) {
        c.def.fillBuffer();
        const shared::LabelStockPage page = shared::labelStockPage();
        EXPECT_EQ(page.paperCode, c.paperCode) << c.name;
        EXPECT_EQ(page.paper, c.paper) << c.name;
        EXPECT_EQ(page.area, c.area) << c.name;
        EXPECT_EQ(page.label, c.label) << c.name;
        EXPECT_EQ(page.offset, c.offset) << c.name;
    }
    // The trailing blanks of the printer's name are dropped.
    LabelDefinition named;
    named.printer = QStringLiteral("Zebra  ");
    named.fillBuffer();
    EXPECT_EQ(shared::labelStockPage().printerName, "Zebra");
}

TEST_F(SharedLabelPageSetup, LetterWithLabelsOfTwoAndFiveEighthsByOneHoldsThreeAcrossAndTenDown)
{
    // With hold the rows keep the designed height of 1000 although the definition asks for 900;
    // without it they shrink to 900.
    for (bool hold : { true, false }) {
        testing_shared::labelDefinition("1    8.5x11", 8.5, 11, 2.625, 0.9, 0.5, 0.25).fillBuffer();
        // The control reads this by reference when a label is printed, so the loop below has to
        // count in this same variable.
        int at = 0;
        rt::ReportDef def;
        // One control per label, so an item's index on the page is also its label's index.
        def.detail.at(0, 0, 2625, 1000)
            .add(rt::ReportControl::string([&] { return rt::Value(QString::number(at)); }, "@s3")
                     .at(0, 0, 100, 100));
        rt::Report report(def);
        shared::applyLabelStockPage(report, shared::labelStockPage(), hold);
        report.open({ rt::Mils(8500), rt::Mils(11000) });
        // Forty labels overfill the first page in both cases, so its item count is its capacity.
        for (at = 0; at < 40; ++at)
            report.printDetail();
        report.finish();
        // Held at its designed 1000 the label gives 10 rows; at 0.9 inch, 11.
        const int perPage = hold ? 30 : 33;
        EXPECT_EQ(report.pages().page(0).items.size(), std::size_t(perPage)) << hold;
        // Item 3 opens the second row: the top margin of 500 plus one row of 1000 or 900.
        EXPECT_EQ(report.pages().page(0).items[3].rect.y.value(), hold ? 1500 : 1400) << hold;
        EXPECT_EQ(report.pages().page(0).items[2].rect.x.value(), 250 + 2 * 2625) << hold;
        EXPECT_EQ(report.pages().paper(), rt::Paper { rt::Paper::Letter });
    }
}

} // namespace

namespace {

TEST_F(SharedLabelPageSetup, ASheetThatHoldsNoLabelIsRefused)
{
    struct Case {
        const char* name;
        LabelDefinition def;
        // With hold, the taller of this and the definition's height has to fit: 3000 is too tall
        // for a 2 inch sheet, while without hold the definition's 1 inch counts.
        int designedHeight;
        bool hold;
        bool fits;
    };
    // The label of no height runs without hold, since the designed 1000 would otherwise replace
    // its zero. A top margin of 12 on an 11 inch sheet leaves a height of -1000.
    const std::vector<Case> cases {
        { "letter, 2.625 x 1", testing_shared::labelDefinition("1    8.5x11", 8.5, 11, 2.625, 1, 0.5, 0.25),
            1000, true, true },
        { "one label filling the area",
            testing_shared::labelDefinition("256  Custom", 4, 6, 3.75, 5.5, 0.5, 0.25), 1000, true, true },
        { "margin as wide as the paper",
            testing_shared::labelDefinition("1    8.5x11", 8.5, 11, 1, 1, 0, 8.5), 1000, true, false },
        { "margin below the paper", testing_shared::labelDefinition("1    8.5x11", 8.5, 11, 1, 1, 12, 0),
            1000, true, false },
        { "label of no width", testing_shared::labelDefinition("1    8.5x11", 8.5, 11, 0, 1, 0, 0), 1000,
            true, false },
        { "label of no height", testing_shared::labelDefinition("1    8.5x11", 8.5, 11, 1, 0, 0, 0), 1000,
            false, false },
        { "label wider than the area", testing_shared::labelDefinition("256  Custom", 4, 6, 4, 1, 0, 0.25),
            1000, true, false },
        { "label taller than the area", testing_shared::labelDefinition("256  Custom", 4, 6, 1, 6, 0.5, 0),
            1000, true, false },
        { "printed no lower than designed: too tall",
            testing_shared::labelDefinition("256  Custom", 4, 2, 1, 1, 0, 0), 3000, true, false },
        { "an envelope may print lower than designed",
            testing_shared::labelDefinition("256  Custom", 4, 2, 1, 1, 0, 0), 3000, false, true },
    };
    for (const Case& c : cases) {
        c.def.fillBuffer();
        EXPECT_EQ(shared::labelsFit(shared::labelStockPage(), rt::Mils(c.designedHeight), c.hold), c.fits)
            << c.name;
    }
}

} // namespace
