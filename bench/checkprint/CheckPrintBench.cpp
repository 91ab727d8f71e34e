// Printing checks into a PDF file as the program does it, behind the report's progress window
// with its paced timer, next to a plain loop that draws the same texts and rules at the same
// places with QPainter onto a QPdfWriter:
//   AllStubs       1,000 unprinted checks through PRINTCHECKSALLSTUBS, each marked printed
//   Drafts         10,000 tagged drafts through PRINTDRAFTCHECKS, each numbered and counted
//   PlainLoop/N    the pages of the run above drawn directly
//   MarksWrite/N   the printed marks of N checks written as the report writes them afterwards
// Each run of a report starts from a fresh copy of its files.
#include "checks/Checks.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/report/PdfPrinter.h"
#include "runtime/report/Printers.h"
#include "runtime/report/ReportFont.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/testing/TestApplication.h"
#include "runtime/values/Dates.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/reports/PrintedRecordUpdates.h"
#include "shared/tags/Tagging.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kAllStubs = 1'000;
constexpr int kDrafts = 10'000;

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString base(int checks)
{
    return QDir(scratch().path()).filePath(QStringLiteral("base%1").arg(checks));
}

// A folder of its own for each run, so nothing of an earlier run's files is met again.
QString work(bool next = false)
{
    static int run = 0;
    if (next)
        ++run;
    return QDir(scratch().path()).filePath(QStringLiteral("work%1").arg(run));
}

// A data folder of that many unprinted checks, each with drafts left and tagged as a draft.
void makeBase(int checks)
{
    QDir().mkpath(base(checks));
    rt::setDataFolder(base(checks));
    data::CHECKS.create();
    data::CHECKS.open();
    data::CHECKS.beginBulk();
    for (int i = 1; i <= checks; ++i) {
        using namespace data;
        CHECKS.clear();
        CHE_CHECKID.set(std::int64_t(i));
        CHE_FIRSTNAME.set(QStringLiteral("Holder %1").arg(i, 5, 10, QLatin1Char('0')));
        CHE_LASTNAME.set(u"Adams");
        CHE_CHECKNAME.set(QStringLiteral("Holder %1 Adams").arg(i));
        CHE_ADDRESS.set(QStringLiteral("%1 Elm Street").arg(i));
        CHE_CITY.set(u"Dallas");
        CHE_STATE.set(u"TX");
        CHE_ZIP.set(u"75201");
        CHE_PHONE.set(u"2145550123");
        CHE_BANKNAME.set(u"First Bank");
        CHE_BANKADDRESS.set(u"1 Main Street");
        CHE_BANKCITYSTATEZIP.set(u"Dallas, TX 75202");
        CHE_FEDNUMBER1.set(u"32-1/1110");
        CHE_CHECKNUMBER.set(QString::number(1000 + i));
        CHE_CHECKDATE.set(std::int64_t(rt::today()));
        CHE_PAYTO.set(u"Acme Supply");
        CHE_CKADDRESS.set(u"9 Mill Road");
        CHE_CKCITYSTATEADDRESS.set(u"Tulsa, OK 74103");
        CHE_AMOUNT.set(rt::Decimal::fromScaled(1000 + i, 2));
        CHE_FUNDS.set(u"Payable In U.S. Funds");
        CHE_CHECKMEMO.set(u"Monthly payment");
        CHE_TRANSIT.set(u"123456789");
        CHE_ACCOUNTNUMBER.set(u"12345678");
        CHE_CKSIGN.set(u"C");
        CHE_ANSIGN.set(u"A");
        CHE_X2.set(u"12");
        CHECKS.add();
    }
    data::CHECKS.endBulk();
    data::CHECKS.close();
    shared::HeldFiles held;
    held.acquire(data::TAGFILE);
    data::TAGFILE.beginBulk();
    for (int r = 1; r <= checks; ++r)
        shared::SetTag_(8, r, QString());
    data::TAGFILE.endBulk();
}

// A fresh copy of the base folder as the folder the report works in.
void freshFolder(int checks)
{
    static bool made[2] = {};
    bool& done = made[checks == kDrafts ? 1 : 0];
    if (!done) {
        makeBase(checks);
        done = true;
    }
    QDir(work()).removeRecursively();
    QDir().mkpath(work(true));
    for (const QString& name : QDir(base(checks)).entryList(QDir::Files))
        QFile::copy(QDir(base(checks)).filePath(name), QDir(work()).filePath(name));
    rt::setDataFolder(work());
    data::initGlobals();
}

QString pdfPath()
{
    return QDir(scratch().path()).filePath(QStringLiteral("checks.pdf"));
}

// Prints on the PDF printer with no question asked but the preview's, answered No.
void printReport(void (*report)())
{
    rt::Printers::instance().reset();
    rt::Printers::instance().add(std::make_shared<rt::PdfPrinter>(QStringLiteral("Bench PDF"), pdfPath()));
    rt::Printers::instance().select(QStringLiteral("Bench PDF"));
    rt::setMessageHandler([](const rt::MessageRequest&) { return int(rt::ButtonNo); });
    rt::runMainLine(report);
}

void AllStubs(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshFolder(kAllStubs);
        state.ResumeTiming();
        printReport(checks::PRINTCHECKSALLSTUBS);
    }
    state.SetItemsProcessed(state.iterations() * kAllStubs);
}

void Drafts(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshFolder(kDrafts);
        data::globals().LastCheckNumber = QStringLiteral("1001");
        state.ResumeTiming();
        printReport(checks::PRINTDRAFTCHECKS);
    }
    state.SetItemsProcessed(state.iterations() * kDrafts);
}

// The pages a report run makes, kept by a recording printer.
const rt::testing::PrintJob& pagesOf(int checks)
{
    static std::map<int, rt::testing::PrintJob> jobs;
    auto it = jobs.find(checks);
    if (it != jobs.end())
        return it->second;
    freshFolder(checks);
    data::globals().LastCheckNumber = QStringLiteral("1001");
    auto recorder = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Recorder"));
    rt::Printers::instance().reset();
    rt::Printers::instance().add(recorder);
    rt::Printers::instance().select(QStringLiteral("Recorder"));
    rt::setMessageHandler([](const rt::MessageRequest&) { return int(rt::ButtonNo); });
    rt::runMainLine(checks == kDrafts ? checks::PRINTDRAFTCHECKS : checks::PRINTCHECKSALLSTUBS);
    return jobs[checks] = recorder->jobs().at(0);
}

// The same texts and rules at the same places, drawn directly.
void PlainLoop(benchmark::State& state)
{
    const int checks = int(state.range(0));
    const rt::testing::PrintJob& job = pagesOf(checks);
    std::vector<QFont> fonts;
    std::vector<double> ascents;
    for (const rt::FontDef& f : job.fonts) {
        fonts.push_back(rt::reportFont(f));
        ascents.push_back(QFontMetricsF(fonts.back()).ascent());
    }
    for (auto _ : state) {
        QFile out(pdfPath());
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setResolution(rt::PdfPrinter::Resolution);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.scale(writer.logicalDpiX() / 1000.0, writer.logicalDpiY() / 1000.0);
        bool first = true;
        for (const rt::Page& page : job.pages) {
            if (!first)
                writer.newPage();
            first = false;
            for (const rt::PageItem& item : page.items) {
                if (item.kind == rt::PageItemKind::Line) {
                    painter.setPen(QPen(Qt::black, 0));
                    painter.drawLine(QPointF(item.rect.x.value(), item.rect.y.value()),
                        QPointF(item.rect.right().value(), item.rect.bottom().value()));
                } else if (!item.text.isEmpty()) {
                    painter.setFont(fonts[item.font]);
                    painter.drawText(QPointF(item.rect.x.value(), item.rect.y.value() + ascents[item.font]), item.text);
                }
            }
        }
        painter.end();
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(state.iterations() * checks);
}

// The marks a run writes once its pages are printed: one transaction over every check.
void MarksWrite(benchmark::State& state)
{
    const int checks = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        freshFolder(checks);
        shared::HeldFiles held;
        held.acquire(data::CHECKS);
        shared::PrintedRecordUpdates updates;
        for (int r = 1; r <= checks; ++r)
            updates.add(r, 0, [] {
                data::CHE_X2.set(u"11");
                data::CHE_DONE.set(u"Y");
                return true;
            });
        state.ResumeTiming();
        benchmark::DoNotOptimize(updates.apply(data::CHECKS, QStringLiteral("Checks"), 1));
    }
    state.SetItemsProcessed(state.iterations() * checks);
}

BENCHMARK(AllStubs)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(PlainLoop)->Arg(kAllStubs)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(MarksWrite)->Arg(kAllStubs)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Drafts)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(PlainLoop)->Arg(kDrafts)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(MarksWrite)->Arg(kDrafts)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The progress window needs the application object, not a screen.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    rt::testing::ensureApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
