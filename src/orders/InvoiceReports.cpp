// The invoices of the tagged orders, PRINTINVOICE and PRINTUNPRINTEDINVOICES, one page each
// under the letterhead of the thread's company, and PRINTTAGGEDRPTINV, the "Invoice Report"
// of one line per order with the sums of their tax and totals.
#include "orders/Orders.h"

#include "data/Catalogue.h"
#include "orders/OrderFigures.h"
#include "runtime/report/ReportDef.h"
#include "runtime/values/Dates.h"
#include "shared/company/ChosenCompany.h"
#include "shared/reports/ReportProcedure.h"

#include <QColor>

namespace orders {

namespace {

using rt::ReportControl;

// Must equal the tag table number of the invoice list, where the orders are tagged.
constexpr int kInvoiceTags = 10;

// Returns a function that reads the field when it is called, not now. The layout is built once
// while records come and go, so a value read here would repeat on each page.
rt::ReportValue field(rt::FieldRef f)
{
    return [f] { return f.value(); };
}

// What a run keeps from its start: the date, the time and the company it prints under.
struct RunValues {
    // Zero until saveValues fills it in, as is the time below.
    rt::DayNumber date = 0;
    rt::TimeValue time = 0;
    shared::ChosenCompany company;
    // Running sums for the "Invoice Report", raised order by order in computeFields; the invoices
    // leave them alone.
    rt::Decimal taxSum, totalSum;
};

// Wraps a decimal source as a report value, again read at print time; text below does the same for
// strings.
rt::ReportValue number(std::function<rt::Decimal()> f)
{
    return [f = std::move(f)] { return rt::Value(f()); };
}

rt::ReportValue text(std::function<QString()> f)
{
    return [f = std::move(f)] { return rt::Value(f()); };
}

ReportControl filledBox(int x, int y, int width, int height, QColor colour)
{
    ReportControl box = ReportControl::box();
    box.at(x, y, width, height).fill(colour);
    return box;
}

// The controls keep a reference to run, not copies of its values. The letterhead can therefore be
// laid out before the date and company are known, but run must outlive the report.
void addLetterhead(rt::ReportBand& h, const RunValues& run)
{
    const QString arial = QStringLiteral("Arial");
    h.at(500, 500, 7500, 1802);
    h.add(ReportControl::string(QStringLiteral("INVOICE")).at(3083, 177).font({ arial, 18, true }));
    h.add(ReportControl::string(
        number([&run] { return rt::Decimal::fromInt(run.date); }), QStringLiteral("@D1"))
              .at(6604, 198));
    h.add(ReportControl::string(text([&run] { return run.company.name; }), QStringLiteral("@s30"))
              .at(615, 438)
              .font({ arial, 24, true }));
    h.add(ReportControl::string(text([&run] { return run.company.address; }), QStringLiteral("@s30"))
              .at(2406, 844)
              .font({ arial, 10, true }));
    h.add(ReportControl::string(text([&run] { return run.company.cityStateZip; }), QStringLiteral("@s30"))
              .at(2406, 1073)
              .font({ arial, 10, true }));
    // The numbers are kept as their digits; the pictures place the dashes.
    h.add(ReportControl::string(QStringLiteral("Phone")).at(167, 875));
    // The picture spreads ten digits over its marks, so 5551234567 prints as 555-123-4567. The
    // closing b leaves the place blank when the number is zero.
    h.add(ReportControl::string(number([&run] { return rt::Decimal::fromText(run.company.phone.trimmed()); }),
        QStringLiteral("@P###-###-####Pb"))
              .at(167, 1073));
    h.add(ReportControl::string(QStringLiteral("Fax")).at(6500, 854));
    h.add(ReportControl::string(number([&run] { return rt::Decimal::fromText(run.company.fax.trimmed()); }),
        QStringLiteral("@P###-###-####P"))
              .at(6490, 1073));
}

// One printed field with its picture and position. The picture points at a string literal, which
// lives as long as the program.
struct Placed {
    rt::FieldRef field;
    const char* picture;
    int x, y;
};

// Lays out one order as one page. Labels and fields come from tables of positions; item lines are
// computed. The frame and column bars are not here but in addInvoiceForm, so moving a column means
// changing both.
void addInvoiceDetail(rt::ReportBand& d)
{
    using namespace data;
    d.at(0, 0, 7490, 8063);
    struct Label {
        const char* text;
        int x, y;
    };
    const Label labels[]
        = { { "To", 583, 542 }, { "Invoice Number", 5740, 542 }, { "Payment Type", 5146, 1000 },
              { "Ship", 4958, 1510 }, { "Item #", 229, 1917 }, { "Item Description", 1063, 1917 },
              { "Quantity", 2823, 1917 }, { "Price Each", 4229, 1906 }, { "Total", 6208, 1917 },
              { "Subtotal", 4990, 6844 }, { "Sales Tax", 4917, 7042 }, { "Shipping", 5010, 7229 },
              { "Total", 5198, 7427 }, { "Amount Paid", 4750, 7615 }, { "Balance", 5042, 7802 } };
    for (const Label& l : labels)
        d.add(ReportControl::string(QString::fromLatin1(l.text)).at(l.x, l.y));
    const Placed fields[] = { { ORD_COMPANY, "@s30", 1063, 542 }, { ORD_FIRSTNAME, "@s15", 1063, 760 },
        { ORD_LASTNAME, "@s15", 2229, 750 }, { ORD_ADDRESS, "@s30", 1063, 979 },
        { ORD_CITY, "@s15", 1063, 1188 }, { ORD_STATE, "@s2", 2302, 1188 }, { ORD_ZIP, "@s5", 2635, 1188 },
        { ORD_INVOICENUMBER, "@n-13", 5594, 719 }, { ORD_PAYMENTTYPE, "@s12", 6188, 1010 },
        { ORD_CARDNUMBER, "@s30", 4969, 1271 }, { ORD_SHIPPINGTYPE, "@s10", 5354, 1510 },
        { ORD_SPEED, "@s12", 6135, 1510 }, { ORD_SUBTOTAL, "@n-10.2", 5688, 6844 },
        { ORD_TAX, "@n-7.2", 5896, 7042 }, { ORD_SHIPPING, "@n-7.2", 5896, 7229 },
        { ORD_TOTAL, "@n-10.2", 5698, 7427 } };
    for (const Placed& p : fields)
        d.add(ReportControl::string(field(p.field), QString::fromLatin1(p.picture)).at(p.x, p.y));
    const rt::FieldRef items[] = { ORD_ITEMNO1, ORD_ITEMNO2, ORD_ITEMNO3, ORD_ITEMNO4, ORD_ITEMNO5,
        ORD_ITEMNO6, ORD_ITEMNO7, ORD_ITEMNO8 };
    const rt::FieldRef descriptions[]
        = { ORD_DISC1, ORD_DISC2, ORD_DISC3, ORD_DISC4, ORD_DISC5, ORD_DISC6, ORD_DISC7, ORD_DISC8 };
    // The two arrays above hold eight fields each and are read at line - 1, so kPricedLines must
    // not pass 8.
    for (int line = 1; line <= kPricedLines; ++line) {
        const int y = 2313 + 448 * (line - 1);
        d.add(ReportControl::string(field(items[line - 1]), QStringLiteral("@s8")).at(260, y));
        d.add(ReportControl::string(field(descriptions[line - 1]), QStringLiteral("@s20")).at(1073, y));
        d.add(ReportControl::string(field(quantityField(line)), QStringLiteral("@n3")).at(2979, y));
        d.add(ReportControl::string(field(priceField(line)), QStringLiteral("@n-10.2")).at(3854, y));
        d.add(ReportControl::string(field(lineTotalField(line)), QStringLiteral("@n-10.2")).at(5708, y));
    }
    d.add(ReportControl::textBox([] { return rt::Value(ORD_MEMO.text()); }).at(125, 6823, 4385, 1240));
    // Paid and balance are kept as number text.
    d.add(
        ReportControl::string(number([] { return amountOfText(ORD_PAID.text()); }), QStringLiteral("@n-10.2"))
            .at(5677, 7625));
    d.add(ReportControl::string(
        number([] { return amountOfText(ORD_BALANCE.text()); }), QStringLiteral("@n-10.2"))
              .at(5677, 7802));
}

// Draws the fixed frame of the page. It is placed from 500 down the paper while the detail area
// starts at 1500, so a detail position lies 1000 further down in form terms: the first item row,
// 2313, falls at 3313, just inside the box that begins at 3260.
void addInvoiceForm(rt::ReportBand& f)
{
    f.at(500, 500, 7500, 10000);
    f.add(ReportControl::box().at(52, 42, 7417, 1354));
    f.add(ReportControl::box().at(52, 1510, 7417, 1354));
    f.add(ReportControl::box().at(31, 3260, 7396, 4573));
    // The four bars separate the five item columns. The one at 844, for example, runs between item
    // codes at 260 and descriptions at 1073.
    for (int x : { 844, 2542, 3688, 5323 })
        f.add(filledBox(x, 2854, 63, 4990, Qt::black));
    f.add(ReportControl::box().at(4646, 7865, 2792, 1458));
}

// Both invoice procedures share this layout and differ here just in the report's name, made from
// the procedure's.
rt::ReportDef invoiceReport(const QString& procedure, const RunValues& run)
{
    rt::ReportDef r;
    r.name = procedure + QStringLiteral("$REPORT");
    r.jobName = QStringLiteral("Invoice");
    r.area = rt::milsRect(500, 1500, 7500, 8750);
    r.font = rt::FontDef { QStringLiteral("Arial"), 10 };
    addLetterhead(r.pageHeader, run);
    addInvoiceDetail(r.detail);
    r.pageFooter.at(500, 10250, 7500, 406);
    r.pageFooter.add(filledBox(63, 31, 7396, 344, QColor(0xd8, 0xd8, 0xd8)));
    r.pageFooter.add(ReportControl::string(QStringLiteral("Thank You For Your Business")).at(302, 52));
    addInvoiceForm(r.form);
    return r;
}

// The common run behind both invoice procedures: the filter picks the orders, saveValues fills
// run, and afterPrint marks what was printed. The run object is declared before the report that
// refers to it, so it is destroyed after it; keep that order.
void runInvoices(const QString& procedure, const QString& filter)
{
    RunValues run;
    shared::ReportProcedureDef def;
    def.procedure = procedure;
    // A function that builds the layout, not the layout itself; procedure is copied into it, run
    // is referred to.
    def.report = [procedure, &run] { return invoiceReport(procedure, run); };
    def.file = &data::ORDERS;
    def.order = data::ORD_KEYFIRSTNAME;
    def.filter = filter;
    def.fileText = QStringLiteral("ORDERS");
    def.tagTable = kInvoiceTags;
    def.otherFiles = { &data::COMPANY };
    def.previewIcon = rt::MessageIcon::Question;
    // Sets the date and company once for the run, so pages printed around midnight carry one date.
    // The time stays unset because the letterhead doesn't print it.
    def.saveValues = [&run] {
        run.date = rt::today();
        run.company = shared::chosenCompany();
    };
    // Decides per order whether anything needs saving. An order already marked "Y" gives back an
    // empty update, so a reprint leaves it alone; for others the change is returned as a function
    // and made when that is called, not here.
    def.afterPrint = []() -> shared::PrintedRecordUpdate {
        if (data::ORD_PRINTED.text() == QStringLiteral("Y"))
            return {};
        return [] {
            data::ORD_PRINTED.set(u"Y");
            return true;
        };
    };
    shared::ReportProcedure report(std::move(def));
    report.run();
}

// Builds the whole report: heading, one line per order, and a closing box with the sums. As in the
// letterhead, values are read through run at print time.
rt::ReportDef invoiceListReport(RunValues& run)
{
    using namespace data;
    rt::ReportDef r;
    r.name = QStringLiteral("PRINTTAGGEDRPTINV$REPORT");
    r.jobName = QStringLiteral("Invoice Report");
    r.area = rt::milsRect(500, 1500, 7500, 8750);
    r.font = rt::FontDef { QStringLiteral("Arial"), 10 };

    rt::ReportBand& h = r.pageHeader;
    h.at(500, 500, 7490, 1052);
    h.add(filledBox(21, 10, 7438, 719, QColor(0xe0, 0xe0, 0xe0)));
    h.add(ReportControl::string(QStringLiteral("Run:")).at(73, 52));
    h.add(ReportControl::string(
        number([&run] { return rt::Decimal::fromInt(run.date); }), QStringLiteral("@D1"))
              .at(396, 63));
    h.add(ReportControl::string(
        number([&run] { return rt::Decimal::fromInt(run.time); }), QStringLiteral("@T3"))
              .at(396, 240));
    h.add(ReportControl::string(QStringLiteral("Invoice Report"))
              .at(2188, 271)
              .font({ QStringLiteral("Arial"), 20, true, true }));
    h.add(ReportControl::string(QStringLiteral("Page:")).at(63, 521));
    h.add(ReportControl::pageNumber(QStringLiteral("@N4")).at(563, 510));
    const std::pair<const char*, int> headings[] = { { "Invoice #", 83 }, { "Date", 1063 },
        { "Company", 1583 }, { "Name", 3781 }, { "Tax", 6031 }, { "Total", 6708 } };
    for (const auto& [heading, x] : headings)
        h.add(ReportControl::string(QString::fromLatin1(heading)).at(x, 740));
    h.add(ReportControl::line().at(10, 958, 7438, 0));

    rt::ReportBand& d = r.detail;
    d.at(0, 0, 7500, 375);
    const Placed fields[] = { { ORD_INVOICENUMBER, "@n_8", 52, 52 }, { ORD_ORDERDATE, "@d1", 875, 52 },
        { ORD_COMPANY, "@s30", 1510, 52 }, { ORD_FIRSTNAME, "@s15", 3750, 52 },
        { ORD_LASTNAME, "@s15", 4885, 52 },
        // The largest tax is $999.99 and the largest total $99,999.99: each shows whole.
        { ORD_TAX, "@n$7.2", 6083, 42 }, { ORD_TOTAL, "@n$10.2", 6729, 42 } };
    for (const Placed& p : fields)
        d.add(ReportControl::string(field(p.field), QString::fromLatin1(p.picture)).at(p.x, p.y));
    d.add(ReportControl::line().at(10, 302, 7458, 0));

    // The totals print once, after the last order: the footer of a group of every order.
    rt::BreakGroup all;
    // The key gives the same value for each order, so no break falls between two of them. A key
    // that changed along the way would print the sums too early, while they are still growing.
    all.key = [] { return rt::Value(QString()); };
    // With no height and no controls, the group's header takes no room above the first order.
    all.header.at(0, 0, 7500, 0);
    rt::ReportBand& t = all.footer;
    t.at(0, 0, 7500, 469);
    t.add(ReportControl::box().at(83, 21, 7375, 417));
    t.add(ReportControl::string(QStringLiteral("Total Sales Tax")).at(3323, 146));
    // Sums of many orders: pictures wide enough for any number of them.
    t.add(ReportControl::string(number([&run] { return run.taxSum; }), QStringLiteral("@n$17.2"))
              .at(4344, 135));
    t.add(ReportControl::string(QStringLiteral("Total Orders")).at(5542, 146));
    t.add(ReportControl::string(number([&run] { return run.totalSum; }), QStringLiteral("@n$19.2"))
              .at(6375, 135));
    // The variable t refers to the footer inside all, so the footer must be complete before all is
    // moved into the report.
    r.breaks.push_back(std::move(all));

    r.pageFooter.at(500, 10250, 7500, 177);
    r.pageFooter.add(ReportControl::box().at(73, 10, 7406, 125));
    return r;
}

} // namespace

void PRINTINVOICE()
{
    runInvoices(QStringLiteral("PRINTINVOICE"), QString());
}

// The filter matches orders whose printed mark is blank. Printing sets the mark to "Y", so once
// that is saved a second run passes over the same orders.
void PRINTUNPRINTEDINVOICES()
{
    runInvoices(QStringLiteral("PRINTUNPRINTEDINVOICES"), QStringLiteral("Ord:Printed = ' '"));
}

// Prints the tagged orders, or all of them when none is tagged, and leaves the orders' printed
// marks as they are. The sums live in a local, so each run starts them afresh.
void PRINTTAGGEDRPTINV()
{
    RunValues run;
    shared::ReportProcedureDef def;
    def.procedure = QStringLiteral("PRINTTAGGEDRPTINV");
    def.report = [&run] { return invoiceListReport(run); };
    def.file = &data::ORDERS;
    def.fileText = QStringLiteral("ORDERS");
    def.tagTable = kInvoiceTags;
    def.everyRecordWhenNoneTagged = true;
    def.previewIcon = rt::MessageIcon::Question;
    def.saveValues = [&run] {
        run.date = rt::today();
        run.time = rt::clock();
    };
    // Adds the current order to the sums and so has to run once per printed order. Two orders with
    // tax 4.50 and 2.25 and totals 64.50 and 32.25 end at 6.75 and 96.75.
    def.computeFields = [&run] {
        run.taxSum += data::ORD_TAX.decimal();
        run.totalSum += data::ORD_TOTAL.decimal();
    };
    shared::ReportProcedure report(std::move(def));
    report.run();
}

} // namespace orders
