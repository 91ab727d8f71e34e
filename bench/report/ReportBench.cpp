// 10,000 three-line address labels, three across: through the report engine into display
// lists and then into a PDF, next to a plain loop that draws the same texts at the same
// places with QPainter onto a QPdfWriter. Both write the PDF into memory.
// FrameToPdf runs the whole report frame over a file of 10,000 cards holding the same
// addresses, as a user does: "No" to the preview, the progress window showing while it
// scans, the pages printed on a PDF printer into a file.

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/report/PageRenderer.h"
#include "runtime/report/PdfPrinter.h"
#include "runtime/report/Printers.h"
#include "runtime/report/Report.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/reports/ReportProcedure.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Measures four ways of producing the same 10,000 labels. Two cases drive rt::Report directly
// through labelReport, one stopping at the display lists and the other also rendering them, so the
// gap between the two is the cost of rendering. A third draws the texts with QPainter alone, and
// the last runs ReportProcedure over a CARDS file that cardsFolder() fills once from the same
// addresses. main creates the application and initialises the globals before any case runs, as
// fonts and windows depend on the former.
constexpr int labelCount = 10'000;

struct Address {
    QString name, street, city;
};

const std::vector<Address>& addresses()
{
    // Built on the first call and then shared by all cases. Entry 1234 reads "Customer Number
    // 1234", "8638 Main Street", "Dallas, TX 75234".
    static const std::vector<Address> a = [] {
        std::vector<Address> out;
        for (int i = 0; i < labelCount; ++i)
            out.push_back(
                { QStringLiteral("Customer Number %1").arg(i), QStringLiteral("%1 Main Street").arg(i * 7),
                    QStringLiteral("Dallas, TX %1").arg(75000 + i % 1000) });
        return out;
    }();
    return a;
}

// The mailing label: 2625 x 1000 in letter's area less a quarter inch left and half an inch top.
rt::ReportDef labelReport(const std::size_t& current)
{
    rt::ReportDef def;
    // Three widths of 2625 come to 7875 and ten heights of 1000 to 10000, so 30 labels fit a page.
    // The plain loop relies on that number.
    def.area = rt::milsRect(250, 500, 8250, 10500);
    def.detail.at(0, 0, 2625, 1000);
    // The lambdas refer to the caller's own index, not a copy: moving it changes what the next
    // detail prints, and it must outlive the report.
    def.detail.add(rt::ReportControl::string([&] { return rt::Value(addresses()[current].name); }, "@s30")
                       .at(344, 115)
                       .sizedHeight(156));
    def.detail.add(rt::ReportControl::string([&] { return rt::Value(addresses()[current].street); }, "@s31")
                       .at(344, 302, 2323, 167));
    def.detail.add(
        rt::ReportControl::string([&] { return rt::Value(addresses()[current].city); }, "@s30").at(344, 500));
    return def;
}

constexpr rt::MilsSize letter { rt::Mils(8500), rt::Mils(11000) };

void EngineDisplayLists(benchmark::State& state)
{
    for (auto _ : state) {
        // Declared before the report, whose controls refer to it, so it is destroyed after it.
        std::size_t current = 0;
        rt::Report report(labelReport(current));
        report.open(letter);
        // The loop counter is the captured index itself; printDetail takes no argument and finds
        // its address through it.
        for (current = 0; current < addresses().size(); ++current)
            report.printDetail();
        report.finish();
        benchmark::DoNotOptimize(report.pages().size());
    }
    // Turns the time into labels per second: 3 iterations count as 30,000 items.
    state.SetItemsProcessed(state.iterations() * labelCount);
}

void EngineToPdf(benchmark::State& state)
{
    for (auto _ : state) {
        std::size_t current = 0;
        rt::Report report(labelReport(current));
        report.open(letter);
        for (current = 0; current < addresses().size(); ++current)
            report.printDetail();
        report.finish();
        // The buffer is declared before the writer that holds a pointer to it, and so outlives it.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        // The same resolution as in the plain loop, so that the two PDFs are comparable.
        writer.setResolution(rt::PdfPrinter::Resolution);
        rt::renderPages(writer, report.pages(), QPageSize(QPageSize::Letter));
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(state.iterations() * labelCount);
}

// The same texts at the same places, drawn directly.
void PlainLoopToPdf(benchmark::State& state)
{
    const QFont font = rt::reportFont(rt::FontDef(QStringLiteral("Arial"), 10));
    // drawText at a point places the baseline, while the label's positions are the tops of the
    // lines, so each y below has the ascent added.
    const double ascent = QFontMetricsF(font).ascent();
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setResolution(rt::PdfPrinter::Resolution);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        // With margins, the painter's origin would move inside them; the positions here count from
        // the edge of the paper.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // Makes one painter unit a thousandth of an inch. At 600 dots an inch the factor would be
        // 0.6 and 250 units 150 dots. The resolution must be set before this, as the factor comes
        // from it.
        painter.scale(writer.logicalDpiX() / 1000.0, writer.logicalDpiY() / 1000.0);
        painter.setFont(font);
        for (int i = 0; i < labelCount; ++i) {
            const int onPage = i % 30;
            // The writer starts with a page of its own, so label 0 must not ask for another.
            if (i > 0 && onPage == 0)
                writer.newPage();
            // Label 34 is number 4 on the second page: column 1, row 1, so x is 250 + 2625 + 344 =
            // 3219 and y is 500 + 1000 = 1500.
            const double x = 250 + (onPage % 3) * 2625 + 344;
            const double y = 500 + (onPage / 3) * 1000;
            const Address& a = addresses()[std::size_t(i)];
            painter.drawText(QPointF(x, y + 115 + ascent), a.name);
            painter.drawText(QPointF(x, y + 302 + ascent), a.street);
            painter.drawText(QPointF(x, y + 500 + ascent), a.city);
        }
        // Ending the painter completes the PDF, so the size read next is that of the whole
        // document.
        painter.end();
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(state.iterations() * labelCount);
}

// The cards file of the addresses, in a data folder kept for the run.
QString cardsFolder()
{
    static QTemporaryDir dir;
    // The static initialiser makes the file once, however often the case is entered. The data
    // folder is set before the globals are initialised and CARDS is created.
    static const bool made = [] {
        rt::setDataFolder(dir.path());
        data::initGlobals();
        // The calls run left to right and stop at the first failure, so nothing is added to a file
        // that did not open.
        if (!data::CARDS.create() || !data::CARDS.open() || !data::CARDS.beginBulk())
            return false;
        for (const Address& a : addresses()) {
            data::CARDS.clear();
            data::CAR_NAME.set(a.name);
            data::CAR_ADDRESS.set(a.street);
            data::CAR_CITYSTATEZIP.set(a.city);
            if (!data::CARDS.add())
                return false;
        }
        return data::CARDS.endBulk() && data::CARDS.close();
    }();
    // Stops the whole program, as timing a missing or partial file would give meaningless figures.
    if (!made)
        std::abort();
    return dir.path();
}

shared::ReportProcedureDef cardLabels()
{
    shared::ReportProcedureDef def;
    def.procedure = QStringLiteral("BENCHLABELS");
    def.report = [] {
        rt::ReportDef r;
        r.name = QStringLiteral("BENCHLABELS$REPORT");
        r.area = rt::milsRect(250, 500, 8250, 10500);
        r.detail.at(0, 0, 2625, 1000);
        // Copies the field reference into the closure, because the parameter is gone once the
        // helper returns. The value is read only when the control is evaluated, so each label
        // shows the record current at that moment.
        auto field = [](rt::FieldRef f) { return [f] { return f.value(); }; };
        // Positions and pictures repeat those of labelReport; change both together, or the cases
        // no longer print the same label.
        r.detail.add(rt::ReportControl::string(field(data::CAR_NAME), "@s30").at(344, 115).sizedHeight(156));
        r.detail.add(rt::ReportControl::string(field(data::CAR_ADDRESS), "@s31").at(344, 302, 2323, 167));
        r.detail.add(rt::ReportControl::string(field(data::CAR_CITYSTATEZIP), "@s30").at(344, 500));
        return r;
    };
    def.file = &data::CARDS;
    def.fileText = QStringLiteral("Cards");
    return def;
}

void FrameToPdf(benchmark::State& state)
{
    const QString folder = cardsFolder();
    const QString pdf = folder + QStringLiteral("/labels.pdf");
    // Clears the printers first, so that the PDF printer is the one selected and the output goes
    // to the file measured below.
    rt::Printers::instance().reset();
    rt::Printers::instance().add(std::make_shared<rt::PdfPrinter>(QStringLiteral("Bench PDF"), pdf));
    rt::Printers::instance().select(QStringLiteral("Bench PDF"));
    for (auto _ : state) {
        // The first callable runs the report, the second plays the user and answers the preview
        // question with "No".
        rt::testing::ScriptedUser::run([] { shared::ReportProcedure(cardLabels()).run(); },
            [](rt::testing::ScriptedUser& user) { user.message().answer(rt::ButtonNo); });
        // A run that did not print is reported as an error, not as a very fast time.
        if (data::globals().SharedResponse != 1)
            state.SkipWithError("the report did not print");
    }
    // Taken after the loop, so it describes the file as the last iteration left it. The division
    // is on integers and drops the part of a KiB left over.
    state.counters["pdfKiB"] = double(QFileInfo(pdf).size() / 1024);
    state.SetItemsProcessed(state.iterations() * labelCount);
    rt::Printers::instance().reset();
}

BENCHMARK(EngineDisplayLists)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLoopToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// Qt chooses its platform plugin when the application object is constructed, so the variable is
// set before that; a value already in the environment is kept.
int main(int argc, char** argv)
{
    // Fonts need the application object, not a screen.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv); // the frame's windows need widgets
    data::initGlobals();
    // Removes the flags the library knows from argv, so whatever is left counts as unrecognized
    // and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
