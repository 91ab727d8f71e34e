// 10,000 three-line address labels, three across: through the report engine into display
// lists and then into a PDF, next to a plain loop that draws the same texts at the same
// places with QPainter onto a QPdfWriter. Both write the PDF into memory.

#include "runtime/report/PageRenderer.h"
#include "runtime/report/PdfPrinter.h"
#include "runtime/report/Report.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int labelCount = 10'000;

struct Address {
    QString name, street, city;
};

const std::vector<Address>& addresses()
{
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
    def.area = rt::milsRect(250, 500, 8250, 10500);
    def.detail.at(0, 0, 2625, 1000);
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
        std::size_t current = 0;
        rt::Report report(labelReport(current));
        report.open(letter);
        for (current = 0; current < addresses().size(); ++current)
            report.printDetail();
        report.finish();
        benchmark::DoNotOptimize(report.pages().size());
    }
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
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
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
    const double ascent = QFontMetricsF(font).ascent();
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setResolution(rt::PdfPrinter::Resolution);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.scale(writer.logicalDpiX() / 1000.0, writer.logicalDpiY() / 1000.0);
        painter.setFont(font);
        for (int i = 0; i < labelCount; ++i) {
            const int onPage = i % 30;
            if (i > 0 && onPage == 0)
                writer.newPage();
            const double x = 250 + (onPage % 3) * 2625 + 344;
            const double y = 500 + (onPage / 3) * 1000;
            const Address& a = addresses()[std::size_t(i)];
            painter.drawText(QPointF(x, y + 115 + ascent), a.name);
            painter.drawText(QPointF(x, y + 302 + ascent), a.street);
            painter.drawText(QPointF(x, y + 500 + ascent), a.city);
        }
        painter.end();
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(state.iterations() * labelCount);
}

BENCHMARK(EngineDisplayLists)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLoopToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Fonts need the application object, not a screen.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
