// The invoices and the Invoice Report on a recording printer: which orders print, which are
// marked printed and when, the letterhead of the thread's company, and the report's sums.
#include "OrdersFixture.h"

#include "runtime/report/PreviewWindow.h"
#include "runtime/report/Printers.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/FaultInjection.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/MessageWindow.h"
#include "shared/company/ChosenCompany.h"
#include "shared/tags/Tagging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

using namespace testing_orders;

// One order row as a test writes it. The amounts are text so that they reach the decimal fields
// exactly, without passing through floating point.
struct Order {
    int number;
    const char* first;
    const char* tax;
    const char* total;
    bool printed;
    const char* memo;
};

class OrdersInvoices : public OrdersFixture {
protected:
    // The base set-up has to run first, since it creates the empty ORDERS file that addOrders
    // opens. Cleo, Abe and Bea become invoices 1, 2 and 3, and only Abe starts as printed, so
    // printedMarks would give "-Y-" before a test does anything.
    void SetUp() override
    {
        OrdersFixture::SetUp();
        rt::Printers::instance().reset();
        office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office"));
        rt::Printers::instance().add(office);
        ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office")));
        addOrders({ { 1, "Cleo", "4.49", "64.34", false, "Leave at the back door" },
            { 2, "Abe", "0", "10", true, "" }, { 3, "Bea", "1.5", "1000", false, "" } });
    }
    // The printer list is one for the whole process, so it is reset here too; otherwise a
    // selection such as "PDF File" could reach the next test.
    void TearDown() override
    {
        rt::Printers::instance().reset();
        OrdersFixture::TearDown();
    }

    void addOrders(const std::vector<Order>& orders)
    {
        using namespace data;
        ASSERT_TRUE(ORDERS.open());
        for (const Order& o : orders) {
            ORDERS.clear();
            ORD_INVOICENUMBER.set(o.number);
            ORD_FIRSTNAME.set(QString::fromLatin1(o.first));
            ORD_TAX.set(rt::Decimal::fromText(QString::fromLatin1(o.tax)));
            ORD_TOTAL.set(rt::Decimal::fromText(QString::fromLatin1(o.total)));
            ORD_PRINTED.set(o.printed ? u"Y" : u"");
            ORD_PAID.set(u"20");
            ORD_MEMO.set(QString::fromLatin1(o.memo));
            ASSERT_TRUE(ORDERS.add());
            // Read straight after the add, while ORDERS still stands on the new row. Tags go by
            // this record number, not by the invoice number.
            records.push_back(std::int32_t(ORDERS.recordNumber()));
        }
        ASSERT_TRUE(ORDERS.close());
    }

    // Takes zero-based positions in the list given to addOrders, not invoice numbers: tag({ 0, 2
    // }) tags invoices 1 and 3, Cleo and Bea. It needs records, so the orders must have been added
    // first.
    void tag(std::initializer_list<int> orders)
    {
        for (int i : orders)
            shared::SetTag_(10, records[std::size_t(i)], QString());
    }

    // Runs the report with the thread's company set; answers the preview question, then
    // the previewer (if asked for) with that button.
    void print(void (*report)(), int previewAnswer = rt::ButtonNo, const char* previewButton = "&Print",
        const std::function<void(ScriptedUser&)>& thenOutput = {})
    {
        ScriptedUser::run(
            [report] {
                // The company is set inside the procedure's own function, ahead of the report,
                // because the choice belongs to the thread that runs it.
                shared::ChosenCompany company;
                company.name = QStringLiteral("Fern Sales");
                company.phone = QStringLiteral("5125551234");
                shared::setChosenCompany(company);
                // A different name goes into the global, so a letterhead taken from there instead
                // of from the thread's company shows up as the wrong text.
                data::globals().SelectedCompanyName = QStringLiteral("Another Window's Choice");
                report();
            },
            [&](ScriptedUser& user) {
                rt::testing::MessageDriver m = user.message();
                EXPECT_EQ(m.text(), "Do you wish to PREVIEW this Report?");
                previewIcon = m.icon();
                m.answer(previewAnswer);
                // With any other answer there is no previewer to drive and previewButton is
                // ignored, which is why the PDF test can pass an empty one.
                if (previewAnswer == rt::ButtonYes)
                    user.window(rt::kPreviewWindowName).press(QString::fromLatin1(previewButton));
                // Runs before the closing loop, which answers message boxes and nothing else; a
                // save dialog has to be dealt with here.
                if (thenOutput)
                    thenOutput(user);
                // Goes on until the report has no window left, so every message box is answered
                // and its caption kept. A window that neither closes by itself nor is a message
                // box would keep the loop running.
                while (!user.openWindowNames().isEmpty()) {
                    if (user.isOpen(QLatin1String(rt::kMessageBoxName))) {
                        messages << user.message().caption();
                        user.message().answer(rt::ButtonOk);
                    }
                    user.settle();
                }
            });
    }

    // Flattens all jobs of the current office printer into one list of pages, in printing order.
    // Texts are trimmed, and contains() on a page compares whole items: "Cleo" matches only an
    // item that is exactly that name.
    std::vector<QStringList> pageTexts() const
    {
        std::vector<QStringList> pages;
        for (const auto& job : office->jobs())
            for (const rt::Page& page : job.pages) {
                QStringList texts;
                for (const rt::PageItem& item : page.items)
                    if (item.kind == rt::PageItemKind::Text)
                        texts << item.text.trimmed();
                pages.push_back(texts);
            }
        return pages;
    }

    // Reads the file back as one character for each order, in invoice-number order: "YY-" means
    // invoices 1 and 2 are marked and 3 is not. Setting the key before the first next() is what
    // ties a position to an invoice.
    static QString printedMarks()
    {
        QString marks;
        EXPECT_TRUE(data::ORDERS.open());
        data::ORDERS.setOrder(data::ORD_KEYINVOICENUMBER);
        while (data::ORDERS.next())
            marks += data::ORD_PRINTED.text() == QStringLiteral("Y") ? u'Y' : u'-';
        data::ORDERS.close();
        return marks;
    }

    // Shared with the printer list, so the jobs can still be read after the report has ended. A
    // test may put another printer here to start with no jobs.
    std::shared_ptr<rt::testing::RecordingPrinter> office;
    std::vector<std::int32_t> records;
    // Starts as None, so the check for Question passes only if the preview question really set it.
    rt::MessageIcon previewIcon = rt::MessageIcon::None;
    // Captions of the message boxes closed at the end of each print; they add up over all runs of
    // one test.
    QStringList messages;
};

TEST_F(OrdersInvoices, UnprintedInvoicesPrintOnlyTheTaggedOrdersNotYetPrinted)
{
    // Cleo is unprinted and Abe already printed, so of the two tagged orders only Cleo gives a
    // page. Bea is unprinted but untagged and stays unmarked.
    tag({ 0, 1 });
    print(orders::PRINTUNPRINTEDINVOICES);
    const auto pages = pageTexts();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Cleo")));
    EXPECT_EQ(printedMarks(), QStringLiteral("YY-"));
    EXPECT_EQ(previewIcon, rt::MessageIcon::Question);
}

TEST_F(OrdersInvoices, TaggedInvoicesPrintEveryTaggedOrderUnderTheThreadsCompany)
{
    // The same tags as for the unprinted invoices, but here Abe prints again although he is
    // marked. He comes before Cleo in spite of his higher invoice number.
    tag({ 0, 1 });
    print(orders::PRINTINVOICE);
    const auto pages = pageTexts();
    ASSERT_EQ(pages.size(), 2u); // one page each, in first-name order
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Abe")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Cleo")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Fern Sales")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Another Window's Choice")));
    // The phone was set as ten bare digits; the letterhead puts the dashes in.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("512-555-1234")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("INVOICE")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Thank You For Your Business")));
    EXPECT_EQ(printedMarks(), QStringLiteral("YY-"));
    // pageTexts joins the pages of all jobs, so this line is what shows that both invoices went
    // out as a single job.
    EXPECT_EQ(office->jobs()[0].pages.size(), 2u);
}

TEST_F(OrdersInvoices, NothingIsMarkedWhenTheInvoicesNeverReachedThePrinter)
{
    tag({ 0, 2 });
    print(orders::PRINTINVOICE, rt::ButtonYes, "&Close"); // previewed, then closed
    // Closing the previewer sends no job, and Cleo and Bea keep their unprinted state: marking
    // depends on output, not on the report having been built.
    EXPECT_TRUE(office->jobs().empty());
    EXPECT_EQ(printedMarks(), QStringLiteral("-Y-"));

    // Set only after the first half, so the failures are still waiting when the second run writes
    // its marks. This time the job does reach the printer, yet the marks stay as they were because
    // the writes fail.
    rt::injectFault(QStringLiteral("ORDERS.TPS"), rt::FaultPoint::Write, rt::AccessDenied, 3);
    print(orders::PRINTINVOICE);
    EXPECT_EQ(office->jobs().size(), 1u);
    EXPECT_FALSE(messages.isEmpty()); // the failed write is told
    EXPECT_EQ(printedMarks(), QStringLiteral("-Y-"));
}

TEST_F(OrdersInvoices, TheMemoPrintsInItsBoxAtTheLowerLeft)
{
    tag({ 0 });
    print(orders::PRINTINVOICE);
    ASSERT_EQ(office->jobs().size(), 1u);
    const rt::Page& page = office->jobs()[0].pages.at(0);
    bool found = false;
    for (const rt::PageItem& item : page.items)
        if (item.text.trimmed() == QStringLiteral("Leave at the back door")) {
            found = true;
            // The report area starts at (500, 1500); the box at (125, 6823) in the detail.
            EXPECT_EQ(item.rect.topLeft(), (rt::MilsPoint { rt::Mils(625), rt::Mils(8323) }));
        }
    // Without this flag a page lacking the memo would never reach the position check, and the test
    // would pass.
    EXPECT_TRUE(found);
}

TEST_F(OrdersInvoices, WithoutTagsTheInvoiceReportListsEveryOrderAndSumsThem)
{
    print(orders::PRINTTAGGEDRPTINV);
    const auto pages = pageTexts();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList& t = pages[0];
    EXPECT_TRUE(t.contains(QStringLiteral("Invoice Report")));
    for (const char* name : { "Cleo", "Abe", "Bea" })
        EXPECT_TRUE(t.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(t.contains(QStringLiteral("$1,000.00"))); // a total of four digits shows whole
    // The sum of the tax column: 4.49 + 0 + 1.50 = 5.99. The next line is the sum of the totals:
    // 64.34 + 10 + 1000 = 1074.34.
    EXPECT_TRUE(t.contains(QStringLiteral("$5.99")));
    EXPECT_TRUE(t.contains(QStringLiteral("$1,074.34")));
    // filter() matches parts of a text, unlike contains() on the list. Equal counts mean that a
    // "#" appears only in texts that also hold "Invoice #".
    EXPECT_EQ(t.filter(QStringLiteral("#")).size(), t.filter(QStringLiteral("Invoice #")).size());
    EXPECT_EQ(printedMarks(), QStringLiteral("-Y-")); // the report marks nothing

    // With a tag, only the tagged orders.
    office = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Office 2"));
    // A fresh printer under another name, so that pageTexts sees just the second run and not the
    // page that listed all three orders.
    rt::Printers::instance().add(office);
    ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("Office 2")));
    tag({ 2 });
    print(orders::PRINTTAGGEDRPTINV);
    const auto tagged = pageTexts();
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_FALSE(tagged[0].contains(QStringLiteral("Cleo")));
    EXPECT_TRUE(tagged[0].contains(QStringLiteral("$1.50")));
}

TEST_F(OrdersInvoices, APdfFileOfTheInvoicesIsWrittenAndACancelledFileMarksNothing)
{
    tag({ 0 });
    // This printer was not added by the test; the list offers it by itself, even after a reset.
    ASSERT_TRUE(rt::Printers::instance().select(QStringLiteral("PDF File")));
    QTemporaryDir out;
    const QString pdf = QDir(out.path()).filePath(QStringLiteral("invoice.pdf"));
    QString offered;
    print(orders::PRINTINVOICE, rt::ButtonNo, "", [&](ScriptedUser& user) {
        // Cancelling the dialog leaves Cleo unmarked and the tag in place, so the second run below
        // can print the same order without tagging it again.
        auto dialog = user.saveDialog();
        offered = dialog.offered();
        dialog.cancel();
    });
    EXPECT_TRUE(offered.endsWith(QStringLiteral("/Invoice.pdf"))) << offered.toStdString();
    EXPECT_EQ(printedMarks(), QStringLiteral("-Y-"));

    print(orders::PRINTINVOICE, rt::ButtonNo, "", [&](ScriptedUser& user) { user.saveDialog().save(pdf); });
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file starts with these bytes, so this tells a real document from an empty or
    // foreign file.
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
    EXPECT_EQ(printedMarks(), QStringLiteral("YY-"));
}

} // namespace
