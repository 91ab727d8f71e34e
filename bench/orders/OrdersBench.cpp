// The invoices on an ORDERS file of 100,000 generated orders of five lines, 1,000 of them
// tagged: PRINTINVOICE into a PDF file (its progress window and timer ticks included), next to
// a plain loop that reads the tagged orders with one SQLite join on the tag file and draws
// the same texts and boxes with QPainter on a QPdfWriter.
#include "GeneratedNames.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "orders/Orders.h"
#include "runtime/report/PdfPrinter.h"
#include "runtime/report/Printers.h"
#include "runtime/report/ReportFont.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/testing/TestApplication.h"
#include "shared/company/ChosenCompany.h"
#include "shared/tags/Tagging.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <sqlite3.h>

namespace {

// taggedCount should divide orderCount, as the quotient is the step between tagged orders.
constexpr int orderCount = 100000;
constexpr int taggedCount = 1000;
constexpr int linesPerOrder = 5;

using bench_support::syllables;

// Builds the data on the first call and returns the same path afterwards. Both cases call it
// before their timed loop, so generating the orders is not measured.
const QString& folder()
{
    static QTemporaryDir dir;
    // The static initializer is what makes the block run only once; its value carries no meaning.
    static const bool made = [] {
        rt::setDataFolder(dir.path());
        data::initGlobals();
        std::mt19937 rng(4101);
        data::ORDERS.create();
        data::ORDERS.open();
        data::ORDERS.beginBulk();
        // The arrays turn the numbered fields into something a loop can index: line n of an order
        // uses entry n of each, so all five must list their fields in the same order.
        const rt::FieldRef items[] = { data::ORD_ITEMNO1, data::ORD_ITEMNO2, data::ORD_ITEMNO3,
            data::ORD_ITEMNO4, data::ORD_ITEMNO5 };
        const rt::FieldRef discs[]
            = { data::ORD_DISC1, data::ORD_DISC2, data::ORD_DISC3, data::ORD_DISC4, data::ORD_DISC5 };
        const rt::FieldRef quantities[]
            = { data::ORD_Q1, data::ORD_Q2, data::ORD_Q3, data::ORD_Q4, data::ORD_Q5 };
        const rt::FieldRef prices[]
            = { data::ORD_P1, data::ORD_P2, data::ORD_P3, data::ORD_P4, data::ORD_P5 };
        const rt::FieldRef totals[]
            = { data::ORD_T1, data::ORD_T2, data::ORD_T3, data::ORD_T4, data::ORD_T5 };
        for (int i = 1; i <= orderCount; ++i) {
            data::ORDERS.clear();
            data::ORD_INVOICENUMBER.set(i);
            data::ORD_FIRSTNAME.set(syllables(rng, 2));
            data::ORD_LASTNAME.set(syllables(rng, 3));
            data::ORD_COMPANY.set(syllables(rng, 3) + QStringLiteral(" Ltd"));
            data::ORD_ADDRESS.set(QStringLiteral("%1 Main Street").arg(rng() % 9000));
            data::ORD_CITY.set(syllables(rng, 2));
            data::ORD_STATE.set(u"TX");
            data::ORD_ZIP.set(QString::number(75000 + rng() % 999));
            for (int n = 0; n < linesPerOrder; ++n) {
                items[n].set(QStringLiteral("I%1").arg(rng() % 9999));
                discs[n].set(syllables(rng, 3));
                quantities[n].set(int(1 + rng() % 9));
                // The draw runs from 100 to 9,999 and is scaled by two decimals, giving prices
                // from 1.00 to 99.99.
                prices[n].set(rt::Decimal::fromScaled(std::int64_t(100 + rng() % 9900), 2));
                // Computed from the stored fields, so a line's total agrees with its own quantity
                // and price: 3 at 12.34 gives 37.02.
                totals[n].set(quantities[n].decimal() * prices[n].decimal());
            }
            data::ORD_MEMO.set(u"Leave at the back door.");
            data::ORDERS.add();
        }
        data::ORDERS.endBulk();
        data::ORDERS.close();
        // The step is 100,000 / 1,000 = 100, so orders 100, 200 and so on up to 100,000 are
        // tagged, spread evenly over the file. The plain query looks for the same table number,
        // 10.
        for (int t = 1; t <= taggedCount; ++t)
            shared::SetTag_(10, t * (orderCount / taggedCount), QStringLiteral("x"));
        return true;
    }();
    (void)made;
    static const QString path = dir.path();
    return path;
}

void PrintInvoice_ToPdf(benchmark::State& state)
{
    const QString path = folder() + QStringLiteral("/invoices.pdf");
    rt::Printers& printers = rt::Printers::instance();
    // The printer list is cleared first, so the PDF printer added below is the one selected and
    // the output goes to this path.
    printers.reset();
    printers.add(std::make_shared<rt::PdfPrinter>(QStringLiteral("Bench PDF"), path));
    printers.select(QStringLiteral("Bench PDF"));
    // Answers each message in place of a user, so the run does not wait for input.
    rt::setMessageHandler([](const rt::MessageRequest&) { return int(rt::ButtonNo); }); // print, no preview
    for (auto _ : state) {
        rt::runMainLine([] {
            shared::ChosenCompany company;
            company.name = QStringLiteral("Fern Sales");
            shared::setChosenCompany(company);
            orders::PRINTINVOICE();
        });
    }
    state.counters["bytes"] = double(QFile(path).size());
    // Counts invoices and not runs, so the rate of both cases reads as orders per second.
    state.SetItemsProcessed(state.iterations() * taggedCount);
}

// The tagged orders in first-name order, each drawn as the invoice draws its texts and boxes.
void PlainLoop_ToPdf(benchmark::State& state)
{
    const QString pdf = folder() + QStringLiteral("/plain.pdf");
    sqlite3* db = nullptr;
    sqlite3_open_v2(
        (folder() + QStringLiteral("/ORDERS.TPS")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Must come before the prepare below, whose ORDER BY names KEYTEXT.
    rt::registerKeyCollation(db);
    const QByteArray tags = (folder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
    sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
        "SELECT o.* FROM tags.TAGFILE t JOIN ORDERS o ON o.recno = t.PTR WHERE t.TBL = 10 "
        "ORDER BY o.FIRSTNAME COLLATE KEYTEXT, o.recno",
        -1, &st, nullptr);
    const QFont font = rt::reportFont(rt::FontDef(QStringLiteral("Arial"), 10));
    // drawText places the baseline at the given point, so the ascent is added to the top edge of a
    // text to get there.
    const double ascent = QFontMetricsF(font).ascent();
    for (auto _ : state) {
        // Writer and painter are made anew in each iteration, so creating and finishing the file
        // is part of the time, as it is for PRINTINVOICE.
        QPdfWriter writer(pdf);
        writer.setResolution(rt::PdfPrinter::Resolution);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // Makes one drawing unit a thousandth of an inch. At 300 dpi the factor is 0.3, so 1,000
        // units cover 300 dots, and a Letter page is 8,500 units wide.
        painter.scale(writer.logicalDpiX() / 1000.0, writer.logicalDpiY() / 1000.0);
        painter.setFont(font);
        bool first = true;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // A new writer already starts on its first page, so asking for one before the first
            // order would leave a blank sheet in front.
            if (!first)
                writer.newPage();
            first = false;
            painter.drawRect(QRectF(552, 542, 7417, 1354));
            painter.drawRect(QRectF(552, 2010, 7417, 1354));
            painter.drawRect(QRectF(531, 3760, 7396, 4573));
            painter.drawRect(QRectF(5146, 8365, 2792, 1458));
            painter.drawText(QPointF(3583, 677 + ascent), QStringLiteral("INVOICE"));
            painter.drawText(QPointF(1115, 938 + ascent), QStringLiteral("Fern Sales"));
            // Every column as text at a place of its own, as the invoice's fields are.
            const int columns = sqlite3_column_count(st);
            // Starts at 1, leaving out the leading column.
            for (int c = 1; c < columns; ++c) {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                if (text && *text)
                    painter.drawText(QPointF(600 + (c % 6) * 1200, 2100 + (c / 6) * 380 + ascent),
                        QString::fromUtf8(text));
            }
        }
        // Lets the next iteration step through the tagged orders from the first one again.
        sqlite3_reset(st);
        // Ends the painting inside the timed loop, which completes the PDF; the size read after
        // the loop is that of the finished file.
        painter.end();
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["bytes"] = double(QFile(pdf).size());
    state.SetItemsProcessed(state.iterations() * taggedCount);
}

BENCHMARK(PrintInvoice_ToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PlainLoop_ToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The application has to exist before either case runs, since the plain loop uses fonts and a
    // painter without opening a window. That is why this program has a main of its own.
    rt::testing::ensureApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
