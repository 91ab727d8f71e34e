// The posting list as POSTCHECKS builds it, on a CHECKS file of 100,000 generated checks, half
// of them printed, each case side by side with plain SQLite doing the same reads:
//   Open       the first page with its marks and the total of the unprinted checks
//   Locate     a page filled after a locator at 20 random values, on each tab with one
//   PageDown   1,000 page-downs from the first page
#include "GeneratedNames.h"
#include "ListBench.h"
#include "checks/PostChecks.h"
#include "data/Catalogue.h"
#include "runtime/storage/KeyCollation.h"
#include "shared/tags/Tagging.h"

#include <QTemporaryDir>
#include <random>

namespace {

// Times the posting list against hand-written SQLite statements that read the same generated
// database. The first call of folder() builds the CHECKS file and fills tabValues() with the
// generated column values, so every case goes through folder(), directly or by constructing Plain,
// before it touches either. The list cases run inside insideList, while the plain cases step the
// statements that Plain prepared. rowsOfPage() takes the page size from the list itself, so both
// sides fetch equally long pages.
constexpr int checkCount = 100000;
// Each locate refills the page and so walks every unprinted check for the total: 20 of them
// per tab, not 1,000, keep the run short.
constexpr int locateCount = 20;

using bench_support::readAll;
using bench_support::syllables;

// The columns of the tabs with a locator, and each generated check's values in them.
const char* const kTabColumns[] = { "FIRSTNAME", "LASTNAME", "COMPANYNAME", nullptr, "STATE", "ZIP", "CHECKNUMBER" };

// Indexed by tab number less one, then by check. Printed checks are stored too, so a value picked
// here may belong to a row the list filters out; the page then starts at the next unprinted check
// in that order.
std::vector<std::vector<QString>>& tabValues()
{
    static std::vector<std::vector<QString>> values(7);
    return values;
}

const QString& folder()
{
    // Static, so the directory outlives all the cases and is removed only at exit.
    static QTemporaryDir dir;
    static const QString path = [] {
        rt::setDataFolder(dir.path());
        data::initGlobals();
        // The fixed seed makes each run generate the same checks, which keeps timings comparable
        // between runs.
        std::mt19937 rng(1801);
        data::CHECKS.create();
        data::CHECKS.open();
        data::CHECKS.beginBulk();
        static const char* states[] = { "TX", "CA", "NY", "FL", "OH", "WA" };
        for (int i = 1; i <= checkCount; ++i) {
            data::CHECKS.clear();
            // The elements of a braced list are evaluated left to right, so the generator's draws
            // fall in a fixed order. Last names take 2 to 4 as their syllable argument, zips run
            // from 10000 to 99998 and check numbers from 1000 to 90999.
            const QString values[7] = { syllables(rng, 2), syllables(rng, 2 + int(rng() % 3)),
                syllables(rng, 3) + QStringLiteral(" Ltd"), syllables(rng, 2), QString::fromLatin1(states[rng() % 6]),
                QString::number(10000 + rng() % 89999), QString::number(1000 + rng() % 90000) };
            data::CHE_CHECKID.set(i);
            data::CHE_FIRSTNAME.set(values[0]);
            data::CHE_LASTNAME.set(values[1]);
            data::CHE_COMPANYNAME.set(values[2]);
            data::CHE_CITY.set(values[3]);
            data::CHE_STATE.set(values[4]);
            data::CHE_ZIP.set(values[5]);
            data::CHE_CHECKNUMBER.set(values[6]);
            data::CHE_AMOUNT.set(rt::Decimal::fromScaled(std::int64_t(100 + rng() % 99900), 2));
            // Odd numbers are printed and even ones not, which leaves 50,000 checks for the list.
            data::CHE_DONE.set(i % 2 ? u"Y" : u"");
            data::CHECKS.add();
            for (int t = 0; t < 7; ++t)
                tabValues()[std::size_t(t)].push_back(values[t]);
        }
        data::CHECKS.endBulk();
        data::CHECKS.close();
        return dir.path();
    }();
    return path;
}

void insideList(const std::function<void(shared::ListProcedure&)>& body)
{
    static rt::Value total;
    bench_support::insideList(folder(), checks::postChecksDefinition(total), body);
}

// Owns one read-only connection and the statements prepared on it. An entry of pageAt is null
// where the tab has no locator.
struct Plain {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> pageAt; // per tab: a page of unprinted checks at or after a value
    sqlite3_stmt* after = nullptr; // the page after a row, in first-name order
    sqlite3_stmt* total = nullptr;
    sqlite3_stmt* marks = nullptr;
    Plain()
    {
        sqlite3_open_v2((folder() + QStringLiteral("/CHECKS.TPS")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
            nullptr);
        // Has to come before the statements are prepared: SQLite refuses to compile one that names
        // an unknown collation.
        rt::registerKeyCollation(db);
        const QByteArray tags = (folder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
        sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
        for (const char* c : kTabColumns) {
            sqlite3_stmt* st = nullptr;
            if (c) {
                // A column name can't be a bound parameter, so it is joined in from the fixed
                // table above. Parameter 1 is the value to start at and 2 the row count. IS NOT
                // also keeps rows whose DONE is NULL, which <> would drop, and recno settles the
                // order of equal values.
                const QByteArray sql = QByteArray("SELECT * FROM CHECKS WHERE DONE IS NOT 'Y' AND ") + c
                    + " >= ? COLLATE KEYTEXT ORDER BY " + c + " COLLATE KEYTEXT, recno LIMIT ?";
                sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            }
            // The null for tab 4 is pushed as well, so that index and tab number stay in step.
            pageAt.push_back(st);
        }
        // The pair is compared name first, then recno, so a run of equal names can be split
        // between pages without loss or repeats: after ("Ann", 5) comes ("Ann", 9), but not
        // ("Ann", 3).
        sqlite3_prepare_v2(db,
            "SELECT * FROM CHECKS WHERE DONE IS NOT 'Y' AND (FIRSTNAME, recno) > (? COLLATE KEYTEXT, ?) "
            "ORDER BY FIRSTNAME COLLATE KEYTEXT, recno LIMIT ?",
            -1, &after, nullptr);
        sqlite3_prepare_v2(db, "SELECT SUM(AMOUNT) FROM CHECKS WHERE DONE IS NOT 'Y'", -1, &total, nullptr);
        sqlite3_prepare_v2(db, "SELECT VAL FROM tags.TAGFILE WHERE USR = ? AND TBL = 25 AND PTR = ?", -1, &marks,
            nullptr);
    }
    ~Plain()
    {
        // Statements go before the connection, since sqlite3_close fails with SQLITE_BUSY while
        // any is left. Finalizing the null entry does nothing.
        for (sqlite3_stmt* s : pageAt)
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : { after, total, marks })
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

// Opens the list once to measure its page and keeps the result. The callers ask for it before
// their timed loop starts, so that opening isn't counted.
int rowsOfPage()
{
    static int rows = 0;
    if (rows == 0)
        insideList([](shared::ListProcedure& l) { rows = l.page().size(); });
    return rows;
}

void Open_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) {
        for (auto _ : state) {
            list.forceRefresh();
            list.RefreshList();
        }
    });
}

void Open_Plain(benchmark::State& state)
{
    Plain plain;
    const int page = rowsOfPage();
    for (auto _ : state) {
        sqlite3_bind_text(plain.pageAt[0], 1, "", 0, SQLITE_STATIC);
        sqlite3_bind_int(plain.pageAt[0], 2, page);
        // One lookup per row: a page of 20 rows costs 22 statement runs, with the page itself and
        // the total.
        for (std::int64_t recno : readAll(plain.pageAt[0])) {
            sqlite3_bind_int64(plain.marks, 1, shared::CurrentTagUser());
            sqlite3_bind_int64(plain.marks, 2, recno);
            readAll(plain.marks);
        }
        readAll(plain.total);
    }
}

void Locate_List(benchmark::State& state)
{
    const int tab = int(state.range(0));
    // The comma operator runs folder() first; without it the values could still be empty here.
    // Tabs count from 1.
    const std::vector<QString>& values = (folder(), tabValues()[std::size_t(tab - 1)]);
    insideList([&](shared::ListProcedure& list) { bench_support::locateAtRandom(state, list, tab, values); });
}

void Locate_Plain(benchmark::State& state)
{
    const int tab = int(state.range(0));
    Plain plain;
    bench_support::pageAtRandom(state, plain.pageAt[std::size_t(tab - 1)], tabValues()[std::size_t(tab - 1)], rowsOfPage());
}

void PageDown_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) {
        // The list keeps its position between iterations, so each one reads a further page.
        for (auto _ : state)
            list.handle(rt::Event { rt::EventKind::PageDown, list.def().list });
    });
}

void PageDown_Plain(benchmark::State& state)
{
    Plain plain;
    bench_support::pageDownPlain(state, plain.after, "FIRSTNAME", rowsOfPage());
}

} // namespace

BENCHMARK(Open_List)->Unit(benchmark::kMillisecond);
BENCHMARK(Open_Plain)->Unit(benchmark::kMillisecond);
// Tab 4 is left out because its column entry is null and there is no statement for it.
BENCHMARK(Locate_List)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Arg(6)->Arg(7)->Iterations(locateCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(Locate_Plain)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Arg(6)->Arg(7)->Iterations(locateCount)->Unit(benchmark::kMicrosecond);
// The count is fixed because every iteration moves further down the file. With pages of 49 rows,
// the first page and 1,000 more take 49,049 of the 50,000 unprinted checks.
BENCHMARK(PageDown_List)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageDown_Plain)->Iterations(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
