// The genealogy's lists and report on a MAIL file of 100,000 generated contacts: a sponsor tree
// 12 levels deep (each sponsor written as the sponsor's last name, the level as the depth) and a
// third at level 0 with an entry date and no sponsor; 10,000 of them tagged in table 4. Each case
// runs side by side with plain SQLite doing the same reads on the same files:
//   Upline        a level-12 member's up-line as a user walks it: the up-line list located at
//                 the member's last name, then at each sponsor's in turn, up to the top
//   SponsorPages  the sponsor list located at a top sponsor and paged through its recruits
//   LevelOpen     the level list's first page and thumb stops, then located at level 12
//   Report        PRINTGENEALOGY into a PDF file behind its progress window, against the
//                 key-order scan with a tag lookup per record and a QPainter loop drawing the
//                 same texts and rules
#include "GeneratedNames.h"
#include "ListBench.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "genealogy/Genealogy.h"
#include "genealogy/GenealogyLists.h"
#include "runtime/report/PdfPrinter.h"
#include "runtime/report/Printers.h"
#include "runtime/report/ReportFont.h"
#include "runtime/report/testing/RecordingPrinter.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/MessageBox.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/tags/TagBatch.h"
#include "shared/tags/Tagging.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <random>
#include <sqlite3.h>

namespace {

constexpr int kContacts = 100'000;
constexpr int kLevels = 12;
constexpr int kTopSponsors = 10;
constexpr int kTagged = 10'000;
constexpr shared::TagTableNumber kGenealogyTags = 4;

// What the generated file holds that the cases walk.
struct Tree {
    QStringList upline; // a level-12 member's last name, then its sponsors' up to the top
    QString topSponsor; // a level-1 member's last name
    int recruits = 0; // of that top sponsor
};

Tree& tree()
{
    static Tree t;
    return t;
}

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

const QString& folder()
{
    static const QString path = [] {
        rt::testing::ensureApplication();
        rt::setDataFolder(scratch().path());
        data::initGlobals();
        std::mt19937 rng(1801);
        std::vector<std::vector<QString>> names(kLevels + 1); // last names by level
        std::map<QString, QString> sponsorOf;
        const int inTree = kContacts * 2 / 3;
        data::MAIL.create();
        data::MAIL.open();
        data::MAIL.beginBulk();
        for (int i = 0; i < kContacts; ++i) {
            data::MAIL.clear();
            const QString last = bench_support::syllables(rng, 2) + QString::number(i);
            data::MAI_FIRSTNAME.set(bench_support::syllables(rng, 2));
            data::MAI_LASTNAME.set(last);
            data::MAI_STATE.set(u"TX");
            data::MAI_HOMEPHONE.set(std::int64_t(2145550000 + rng() % 9999));
            data::MAI_DATE.set(std::int64_t(70000 + rng() % 5000));
            if (i < inTree) {
                const int level = i < kTopSponsors ? 1 : 2 + (i - kTopSponsors) % (kLevels - 1);
                data::MAI_LEVEL.set(std::int64_t(level));
                if (level > 1) {
                    const std::vector<QString>& above = names[std::size_t(level - 1)];
                    const QString& sponsor = above[rng() % above.size()];
                    data::MAI_SPONSOR.set(sponsor);
                    sponsorOf[last] = sponsor;
                    if (sponsor == names[1].front())
                        ++tree().recruits;
                }
                names[std::size_t(level)].push_back(last);
            }
            data::MAIL.add();
        }
        data::MAIL.endBulk();
        data::MAIL.close();

        for (QString at = names[kLevels].back(); !at.isEmpty(); at = sponsorOf[at])
            tree().upline << at;
        tree().topSponsor = names[1].front();

        shared::HeldFiles held;
        held.acquire(data::TAGFILE);
        shared::TagBatch tags(kGenealogyTags, shared::TagBatch::Mode::Set);
        for (int i = 0; i < kTagged; ++i)
            tags.add(shared::RecordPointer(1 + rng() % kContacts));
        tags.flush();
        return scratch().path();
    }();
    return path;
}

void press(shared::ListProcedure& list, rt::EventKind kind, int control)
{
    list.handle(rt::Event { kind, control });
}

// The rows of a page of each list, as the list shows them, so that each plain side reads as
// many. Measured once, before any benchmark runs a list (a list cannot open inside another).
struct PageRows {
    int upline = 0, sponsor = 0, level = 0;
};

const PageRows& pageRows()
{
    static const PageRows rows = [] {
        PageRows r;
        auto measure = [](shared::ListDef def, int& into) {
            bench_support::insideList(
                folder(), std::move(def), [&into](shared::ListProcedure& l) { into = l.page().size(); });
        };
        measure(genealogy::uplineListDefinition(), r.upline);
        measure(genealogy::sponsorListDefinition(), r.sponsor);
        measure(genealogy::levelListDefinition(), r.level);
        return r;
    }();
    return rows;
}

// ---- the plain statements ------------------------------------------------------------------

struct Plain {
    sqlite3* db = nullptr;
    Plain()
    {
        sqlite3_open_v2((folder() + QStringLiteral("/MAIL.TPS")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
            nullptr);
        rt::registerKeyCollation(db);
        const QByteArray tags = (folder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
        sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
    }
    ~Plain() { sqlite3_close(db); }
    sqlite3_stmt* prepare(const char* sql) const
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    }
};

void bindText(sqlite3_stmt* st, int n, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(st, n, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// ---- Upline --------------------------------------------------------------------------------

void Upline_List(benchmark::State& state)
{
    pageRows(); // the folder too, and no list opened inside the running one
    bench_support::insideList(folder(), genealogy::uplineListDefinition(), [&](shared::ListProcedure& list) {
        const shared::ListOrderDef& order = list.def().orders.front();
        for (auto _ : state)
            for (const QString& name : tree().upline) {
                order.keyField.set(name);
                press(list, rt::EventKind::Accepted, order.locator);
            }
    });
    state.counters["locates"] = double(tree().upline.size());
}

void Upline_Plain(benchmark::State& state)
{
    Plain plain;
    sqlite3_stmt* page = plain.prepare("SELECT recno, LASTNAME, FIRSTNAME, LEVEL FROM MAIL WHERE LASTNAME >= ? "
                                       "COLLATE KEYTEXT ORDER BY LASTNAME COLLATE KEYTEXT, recno LIMIT ?");
    const int rows = pageRows().upline;
    for (auto _ : state)
        for (const QString& name : tree().upline) {
            bindText(page, 1, name);
            sqlite3_bind_int(page, 2, rows);
            bench_support::readAll(page);
        }
    sqlite3_finalize(page);
}

// ---- SponsorPages --------------------------------------------------------------------------

int sponsorPages()
{
    return tree().recruits / std::max(1, pageRows().sponsor) + 1;
}

void SponsorPages_List(benchmark::State& state)
{
    pageRows(); // the folder too, and no list opened inside the running one
    bench_support::insideList(folder(), genealogy::sponsorListDefinition(), [&](shared::ListProcedure& list) {
        const shared::ListOrderDef& order = list.def().orders.front();
        for (auto _ : state) {
            order.keyField.set(tree().topSponsor);
            press(list, rt::EventKind::Accepted, order.locator);
            for (int p = 0; p < sponsorPages(); ++p)
                press(list, rt::EventKind::PageDown, list.def().list);
        }
    });
    state.counters["pages"] = sponsorPages();
}

void SponsorPages_Plain(benchmark::State& state)
{
    Plain plain;
    // The sponsor key's own condition, so that its partial index serves.
    const char* columns = "SELECT recno, SPONSOR, LEVEL, FIRSTNAME, LASTNAME, COMPANYNAME, CITY, STATE, ZIP, "
                          "HOMEPHONE, WORKPHONE FROM MAIL WHERE (\"SPONSOR\" <> '') AND ";
    sqlite3_stmt* first = plain.prepare((QByteArray(columns)
        + "SPONSOR >= ? COLLATE KEYTEXT ORDER BY SPONSOR COLLATE KEYTEXT, recno LIMIT ?")
                                            .constData());
    sqlite3_stmt* after = plain.prepare((QByteArray(columns)
        + "SPONSOR = ?1 COLLATE KEYTEXT AND recno > ?2 ORDER BY SPONSOR COLLATE KEYTEXT, recno LIMIT ?3")
                                            .constData());
    const int rows = pageRows().sponsor;
    for (auto _ : state) {
        bindText(first, 1, tree().topSponsor);
        sqlite3_bind_int(first, 2, rows);
        std::int64_t last = bench_support::readAll(first).back();
        // The recruits share their sponsor: the pages go on by record number within it.
        for (int p = 0; p < sponsorPages(); ++p) {
            bindText(after, 1, tree().topSponsor);
            sqlite3_bind_int64(after, 2, last);
            sqlite3_bind_int(after, 3, rows);
            const std::vector<std::int64_t> page = bench_support::readAll(after);
            if (page.empty())
                break;
            last = page.back();
        }
    }
    for (sqlite3_stmt* s : { first, after })
        sqlite3_finalize(s);
}

// ---- LevelOpen -----------------------------------------------------------------------------

void LevelOpen_List(benchmark::State& state)
{
    pageRows(); // the folder too, and no list opened inside the running one
    bench_support::insideList(folder(), genealogy::levelListDefinition(), [&](shared::ListProcedure& list) {
        const shared::ListOrderDef& order = list.def().orders.front();
        for (auto _ : state) {
            list.forceRefresh();
            list.RefreshList();
            order.keyField.set(std::int64_t(kLevels));
            press(list, rt::EventKind::Accepted, order.locator);
        }
    });
}

void LevelOpen_Plain(benchmark::State& state)
{
    Plain plain;
    // The level key's own condition, so that its partial index serves; the levels below and
    // above 0 as two ranges of it, so that the level-0 entries are passed by a seek.
    const char* columns = "SELECT recno, LEVEL, FIRSTNAME, LASTNAME, SPONSOR, COMPANYNAME, CITY, STATE, ZIP, "
                          "HOMEPHONE, WORKPHONE, DATE FROM MAIL "
                          "WHERE (\"LEVEL\" <> 0 OR \"SPONSOR\" <> '' OR \"DATE\" <> 0) AND ";
    const char* order = " ORDER BY LEVEL, SPONSOR COLLATE KEYTEXT, DATE, recno LIMIT ?";
    sqlite3_stmt* below = plain.prepare((QByteArray(columns) + "LEVEL < 0" + order).constData());
    sqlite3_stmt* from = plain.prepare((QByteArray(columns) + "LEVEL >= ?" + order).constData());
    sqlite3_stmt* last = plain.prepare(
        "SELECT LEVEL FROM MAIL WHERE (\"LEVEL\" <> 0 OR \"SPONSOR\" <> '' OR \"DATE\" <> 0) AND LEVEL <> 0 "
        "ORDER BY LEVEL DESC, SPONSOR COLLATE KEYTEXT DESC, DATE DESC, recno DESC LIMIT 1");
    const int rows = pageRows().level;
    for (auto _ : state) {
        sqlite3_bind_int(below, 1, rows);
        const int left = rows - int(bench_support::readAll(below).size());
        sqlite3_bind_int(from, 1, 1);
        sqlite3_bind_int(from, 2, left);
        bench_support::readAll(from); // the first page, its first row the low stop
        bench_support::readAll(last); // the high stop
        sqlite3_bind_int(from, 1, kLevels);
        sqlite3_bind_int(from, 2, rows);
        bench_support::readAll(from);
    }
    for (sqlite3_stmt* s : { below, from, last })
        sqlite3_finalize(s);
}

// ---- Report --------------------------------------------------------------------------------

QString pdfPath()
{
    return QDir(scratch().path()).filePath(QStringLiteral("genealogy.pdf"));
}

void runReportOn(std::shared_ptr<rt::PrinterDevice> printer)
{
    rt::setDataFolder(folder());
    data::initGlobals();
    rt::Printers::instance().reset();
    const QString name = printer->name();
    rt::Printers::instance().add(std::move(printer));
    rt::Printers::instance().select(name);
    rt::setMessageHandler([](const rt::MessageRequest&) { return int(rt::ButtonNo); });
    rt::runMainLine(genealogy::PRINTGENEALOGY);
}

void Report_Pdf(benchmark::State& state)
{
    folder();
    for (auto _ : state)
        runReportOn(std::make_shared<rt::PdfPrinter>(QStringLiteral("Bench PDF"), pdfPath()));
    state.SetItemsProcessed(state.iterations() * kContacts);
}

const rt::testing::PrintJob& reportPages()
{
    static rt::testing::PrintJob job = [] {
        auto recorder = std::make_shared<rt::testing::RecordingPrinter>(QStringLiteral("Recorder"));
        runReportOn(recorder);
        return recorder->jobs().at(0);
    }();
    return job;
}

void Report_Plain(benchmark::State& state)
{
    const rt::testing::PrintJob& job = (folder(), reportPages());
    Plain plain;
    sqlite3_stmt* scan = plain.prepare(
        "SELECT recno, LEVEL, FIRSTNAME, LASTNAME, SPONSOR, DATE, STATE, HOMEPHONE FROM MAIL "
        "WHERE (\"LEVEL\" <> 0 OR \"SPONSOR\" <> '' OR \"DATE\" <> 0) "
        "ORDER BY LEVEL, SPONSOR COLLATE KEYTEXT, DATE, recno");
    sqlite3_stmt* tagged = plain.prepare("SELECT 1 FROM tags.TAGFILE WHERE (\"USR\" <> 0 OR \"TBL\" <> 0 OR "
                                         "\"PTR\" <> 0) AND USR = ? AND TBL = 4 AND PTR = ?");
    std::vector<QFont> fonts;
    std::vector<double> ascents;
    for (const rt::FontDef& f : job.fonts) {
        fonts.push_back(rt::reportFont(f));
        ascents.push_back(QFontMetricsF(fonts.back()).ascent());
    }
    for (auto _ : state) {
        std::int64_t printed = 0;
        while (sqlite3_step(scan) == SQLITE_ROW) {
            sqlite3_bind_int64(tagged, 1, shared::CurrentTagUser());
            sqlite3_bind_int64(tagged, 2, sqlite3_column_int64(scan, 0));
            printed += sqlite3_step(tagged) == SQLITE_ROW ? sqlite3_column_bytes(scan, 2) : 0;
            sqlite3_reset(tagged);
        }
        sqlite3_reset(scan);
        benchmark::DoNotOptimize(printed);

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
            if (!std::exchange(first, false))
                writer.newPage();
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
    sqlite3_finalize(scan);
    sqlite3_finalize(tagged);
    state.SetItemsProcessed(state.iterations() * kContacts);
    state.counters["pages"] = double(job.pages.size());
}

BENCHMARK(Upline_List)->Unit(benchmark::kMillisecond);
BENCHMARK(Upline_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(SponsorPages_List)->Unit(benchmark::kMillisecond);
BENCHMARK(SponsorPages_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelOpen_List)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelOpen_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(Report_Pdf)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(Report_Plain)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The windows need the application object, not a screen.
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
