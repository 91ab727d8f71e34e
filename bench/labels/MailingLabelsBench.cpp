// Mailing labels into a PDF file as the program prints them, from the label chooser to the
// closed file, behind the report's progress window with its paced timer, next to a plain loop
// that reads the same tagged contacts from SQLite and draws the same lines at the same places
// with QPainter onto a QPdfWriter. MAIL holds 100,000 contacts:
//   Program/10000    10,000 of them tagged: 334 pages of three by ten labels
//   Plain/10000      the same pages drawn directly
//   Program/100000   every contact tagged, to see that time and memory grow with the count
//   Plain/100000
// Peak memory is the process's own: run one benchmark per process (--benchmark_filter) and
// read the "peak RSS" line it writes at the end.
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "labels/LabelProcedures.h"
#include "labels/Labels.h"
#include "runtime/report/PdfPrinter.h"
#include "runtime/report/Printers.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/ui/MessageBox.h"
#include "runtime/ui/MessageWindow.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/ui/testing/TestApplication.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/reports/LabelDefinitionChooser.h"
#include "shared/tags/Tagging.h"

#include "GeneratedNames.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <random>
#include <unordered_set>

namespace {

constexpr int kContacts = 100'000;

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString folderFor(int tagged)
{
    return QDir(scratch().path()).filePath(QStringLiteral("tagged%1").arg(tagged));
}

QString pdfPath()
{
    return QDir(scratch().path()).filePath(QStringLiteral("labels.pdf"));
}

rt::Decimal inches(int thousandths)
{
    return rt::Decimal::fromScaled(thousandths, 3);
}

// MAIL of generated contacts, every (kContacts / tagged)th one tagged in the contact list's
// table, and the letter definition with labels of 2.625 by 1 inch.
void makeFolder(int tagged)
{
    static std::unordered_set<int> made;
    rt::setDataFolder(folderFor(tagged));
    if (!made.insert(tagged).second)
        return;
    QDir().mkpath(folderFor(tagged));
    std::mt19937 rng(24);
    data::MAIL.create();
    data::MAIL.open();
    data::MAIL.beginBulk();
    for (int i = 0; i < kContacts; ++i) {
        using namespace data;
        MAIL.clear();
        MAI_FIRSTNAME.set(bench_support::syllables(rng, 2));
        MAI_LASTNAME.set(bench_support::syllables(rng, 3));
        if (i % 4)
            MAI_COMPANYNAME.set(bench_support::syllables(rng, 3) + QStringLiteral(" Supply"));
        MAI_ADDRESS.set(
            QStringLiteral("%1 %2 Street").arg(i % 9000 + 1).arg(bench_support::syllables(rng, 2)));
        MAI_CITY.set(bench_support::syllables(rng, 3));
        MAI_STATE.set(u"TX");
        MAI_ZIP.set(QStringLiteral("%1").arg(70000 + int(rng() % 9999)));
        MAIL.add();
    }
    data::MAIL.endBulk();
    data::MAIL.close();
    shared::HeldFiles held;
    held.acquire(data::TAGFILE);
    data::TAGFILE.beginBulk();
    const int step = kContacts / tagged;
    for (int r = 1; r <= kContacts; r += step)
        shared::SetTag_(1, r, QString());
    data::TAGFILE.endBulk();
    data::DYNALBLS.create();
    data::DYNALBLS.open();
    data::DYNALBLS.clear();
    data::DYN_LABELNAME.set(u"Avery 5160");
    data::DYN_LABELTYPE.set(2);
    data::DYN_PAPERNAME.set(u"1    8.5x11");
    data::DYN_PAPERWIDTH.set(inches(8500));
    data::DYN_PAPERHEIGHT.set(inches(11000));
    data::DYN_LABELWIDTH.set(inches(2625));
    data::DYN_LABELHEIGHT.set(inches(1000));
    data::DYN_TOPMARGIN.set(inches(500));
    data::DYN_LEFTMARGIN.set(inches(250));
    data::DYNALBLS.add();
    data::DYNALBLS.close();
}

// From the chooser, where the user picks the definition, to the closed PDF file.
void Program(benchmark::State& state)
{
    const int tagged = int(state.range(0));
    makeFolder(tagged);
    shared::setLabelDefinitionChooser(labels::BROWSEDYNALBLS);
    for (auto _ : state) {
        rt::Printers::instance().reset();
        rt::Printers::instance().add(
            std::make_shared<rt::PdfPrinter>(QStringLiteral("Bench PDF"), pdfPath()));
        rt::Printers::instance().select(QStringLiteral("Bench PDF"));
        data::initGlobals();
        rt::testing::ScriptedUser::run(labels::PRINTLABELSTHREEUP, [](rt::testing::ScriptedUser& user) {
            rt::testing::WindowDriver chooser = user.window(QStringLiteral("BROWSEDYNALBLS$QUICKWINDOW"));
            chooser.pickRow(1, 1);
            chooser.press(QStringLiteral("&Print"));
            user.message().answer(rt::ButtonNo); // no preview
            while (!user.openWindowNames().isEmpty())
                user.settle();
        });
    }
    state.counters["pages"] = double((tagged + 29) / 30);
    state.SetItemsProcessed(state.iterations() * tagged);
}

// The label of a row of MAIL: company, name line, address and city line, as the labels cut them.
struct Label {
    QString company, name, address, city;
};

QString column(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
}

// The same tagged contacts, read straight from the files in last-name order, drawn at the
// labels' places: three across from (250, 500), ten down, the four lines 344 in.
void Plain(benchmark::State& state)
{
    const int tagged = int(state.range(0));
    makeFolder(tagged);
    const int tops[4] = { 115, 302, 500, 698 };
    const QFont font(QStringLiteral("Liberation Sans"), 10);
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(data::MAIL.path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        const QByteArray tags = data::TAGFILE.path().toUtf8();
        sqlite3_stmt* attach = nullptr;
        sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS tags", -1, &attach, nullptr);
        sqlite3_bind_text(attach, 1, tags.constData(), -1, SQLITE_STATIC);
        sqlite3_step(attach);
        sqlite3_finalize(attach);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
            "SELECT m.COMPANYNAME, m.FIRSTNAME, m.LASTNAME, m.ADDRESS, m.CITY, m.STATE, m.ZIP FROM MAIL m "
            "JOIN tags.TAGFILE t ON t.PTR = m.recno AND t.TBL = 1 AND t.USR = ?1 "
            "ORDER BY m.LASTNAME COLLATE NOCASE, m.recno",
            -1, &s, nullptr);
        sqlite3_bind_int64(s, 1, shared::CurrentTagUser());
        QFile out(pdfPath());
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setResolution(rt::PdfPrinter::Resolution);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.scale(writer.logicalDpiX() / 1000.0, writer.logicalDpiY() / 1000.0);
        painter.setFont(font);
        const double ascent = QFontMetricsF(font, &writer).ascent() * 1000.0 / writer.logicalDpiY();
        int n = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            if (n > 0 && n % 30 == 0)
                writer.newPage();
            const int x = 250 + (n % 3) * 2625 + 344;
            const int y = 500 + (n / 3 % 10) * 1000;
            const QString lines[4]
                = { column(s, 0), (column(s, 1) + u' ' + column(s, 2)).left(31), column(s, 3),
                      (column(s, 4) + u',' + column(s, 5).leftJustified(2) + u' ' + column(s, 6)).left(30) };
            for (int l = 0; l < 4; ++l)
                if (!lines[l].isEmpty())
                    painter.drawText(QPointF(x, y + tops[l] + ascent), lines[l]);
            ++n;
        }
        painter.end();
        sqlite3_finalize(s);
        sqlite3_close(db);
        benchmark::DoNotOptimize(out.size());
        if (n != tagged)
            state.SkipWithError("the plain loop read another number of labels");
    }
    state.SetItemsProcessed(state.iterations() * tagged);
}

BENCHMARK(Program)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Plain)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Program)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(Plain)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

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
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak RSS: %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
