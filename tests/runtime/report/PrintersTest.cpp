// The printer service and the paper test: choosing printers by name, the Windows paper codes
// on Qt's page sizes, and what each kind of printer lists.

#include "runtime/report/Printers.h"

#include "runtime/report/PdfPrinter.h"
#include "runtime/report/PreviewKit.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/ui/testing/TestApplication.h"

#include <QPrinterInfo>
#include <gtest/gtest.h>

using namespace rt;
using rt::testing::RecordingPrinter;

namespace {

class ReportPrinters : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::testing::ensureApplication();
        Printers::instance().reset();
    }
    void TearDown() override { Printers::instance().reset(); }
};

TEST_F(ReportPrinters, SelectingByNameKeepsTheCurrentPrinterWhenNoneHasTheName)
{
    Printers& printers = Printers::instance();
    auto office = std::make_shared<RecordingPrinter>(QStringLiteral("Office"));
    auto labels = std::make_shared<RecordingPrinter>(QStringLiteral("Zebra Labels"));
    printers.add(office);
    printers.add(labels);
    ASSERT_TRUE(printers.select(QStringLiteral("Office")));
    EXPECT_EQ(printers.currentName(), "Office");
    EXPECT_TRUE(printers.select(QStringLiteral("zebra labels"))) << "device names ignore case";
    EXPECT_EQ(printers.current(), labels.get());
    EXPECT_FALSE(printers.select(QStringLiteral("No Such Printer")));
    EXPECT_FALSE(printers.select(QStringLiteral("   ")));
    EXPECT_EQ(printers.current(), labels.get()) << "an unknown name leaves the printer in effect";

    PageQueue q;
    q.push(Page {});
    ApplyCopies(q, 3);
    ApplyCopies(q, 2);
    EXPECT_EQ(printers.send(q), PrintResult::Printed);
    ASSERT_EQ(labels->jobs().size(), 1u);
    EXPECT_EQ(labels->jobs()[0].copies, 2) << "a second ApplyCopies replaces the count";
    EXPECT_TRUE(office->jobs().empty());
}

TEST_F(ReportPrinters, PaperCodesAreWindowsCodesOnQtPageSizes)
{
    struct Case {
        int code;
        std::optional<QPageSize::PageSizeId> id;
    };
    for (const Case& c :
        { Case { 1, QPageSize::Letter }, Case { 5, QPageSize::Legal }, Case { 9, QPageSize::A4 },
            Case { 20, QPageSize::Envelope10 }, Case { 0, std::nullopt }, Case { 9999, std::nullopt } }) {
        const std::optional<QPageSize> size = pageSizeOf(Paper { c.code });
        EXPECT_EQ(size.has_value(), c.id.has_value()) << c.code;
        if (size && c.id) {
            EXPECT_EQ(size->id(), *c.id) << c.code;
        }
    }
    const std::optional<QPageSize> custom = pageSizeOf(Paper { Paper::Custom, 1016, 1524 });
    ASSERT_TRUE(custom);
    EXPECT_EQ(milsSizeOf(*custom), (MilsSize { Mils(4000), Mils(6000) }));
    EXPECT_FALSE(pageSizeOf(Paper { Paper::Custom }));
}

TEST_F(ReportPrinters, ThePaperTestAsksTheCurrentPrinter)
{
    Printers& printers = Printers::instance();
    printers.add(std::make_shared<RecordingPrinter>(QStringLiteral("Laser"), std::set<int> { 1, 5 }));
    printers.add(std::make_shared<PdfPrinter>(QStringLiteral("PDF"), QStringLiteral("/dev/null")));
    struct Case {
        const char* printer;
        int code;
        bool listed;
    };
    for (const Case& c : { Case { "Laser", 1, true }, Case { "Laser", 5, true }, Case { "Laser", 256, false },
             Case { "Laser", 9, false }, Case { "Laser", 0, false }, Case { "PDF", 9, true },
             Case { "PDF", 256, true }, Case { "PDF", 20, true }, Case { "PDF", 0, false },
             Case { "PDF", 9999, false } }) {
        ASSERT_TRUE(printers.select(QLatin1String(c.printer)));
        EXPECT_EQ(PrinterHasPaper(c.code), c.listed) << c.printer << " " << c.code;
    }
}

TEST_F(ReportPrinters, WithoutASystemPrinterThePdfFileIsTheCurrentPrinter)
{
    Printers& printers = Printers::instance();
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "this machine has a system printer";
    EXPECT_EQ(printers.currentName(), "PDF File");
    EXPECT_TRUE(PrinterHasPaper(1));
    PageQueue q;
    q.push(Page {});
    EXPECT_EQ(printers.send(q), PrintResult::Cancelled) << "off a runtime thread nobody names the file";

    printers.add(std::make_shared<RecordingPrinter>(QStringLiteral("Office")));
    ASSERT_TRUE(printers.select(QStringLiteral("Office")));
    EXPECT_TRUE(printers.select(QStringLiteral("pdf file"))) << "offered beside the others";
    EXPECT_EQ(printers.currentName(), "PDF File");
}

TEST_F(ReportPrinters, AFailedJobIsReported)
{
    Printers& printers = Printers::instance();
    auto p = std::make_shared<RecordingPrinter>(QStringLiteral("Office"));
    printers.add(p);
    ASSERT_TRUE(printers.select(QStringLiteral("Office")));
    PageQueue q;
    q.push(Page {});
    p->failNextJob();
    EXPECT_EQ(printers.send(q), PrintResult::Failed);
    EXPECT_TRUE(p->jobs().empty());
    printers.add(
        std::make_shared<PdfPrinter>(QStringLiteral("PDF"), QStringLiteral("/no/such/folder/x.pdf")));
    ASSERT_TRUE(printers.select(QStringLiteral("PDF")));
    EXPECT_EQ(printers.send(q), PrintResult::Failed);
}

} // namespace
