// The contact list as BROWSEMAIL builds it, on a MAIL file of 100,000 generated contacts, each
// case side by side with plain SQLite doing the same reads and writes on the same files:
//   Open         the first page with its tag marks, and the first-name stops (OpenWindow: the
//                whole window built, filled and closed, for scale)
//   Locate       a page filled after a locator at 1,000 random values, on each of the six tabs
//   TagAll       "Tag &All" over every contact, against one INSERT of the same tags
//   UntagAll     "Unta&g All", against one DELETE of them
//   ShowTagged   "Sho&w Tagged" with 1,000 and with every contact tagged, against the join
#include "GeneratedNames.h"
#include "ListBench.h"
#include "contacts/ContactList.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/KeyCollation.h"
#include "shared/lists/ListProcedure.h"
#include "shared/tags/Tagging.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

namespace {

// Times the contact list against hand-written SQLite statements over one generated data folder.
// folder() builds that folder on its first call and fills tabValues() along the way, so code that
// picks probe values has to call it first. The _List cases work in a list opened by insideList(),
// while the _Plain cases use a connection of their own from Plain, whose constructor calls
// folder(). rowsOfPage() takes the page size from the real list so that both sides ask for equally
// long pages. Tags stay in the shared files between cases, so the tagging cases clear or restore
// them outside the timed part.
constexpr int contactCount = 100000;
// Goes to Iterations() for the Locate cases, which therefore make a fixed 1,000 passes each
// instead of a number the library derives from elapsed time.
constexpr int probeCount = 1000;

using bench_support::press;
using bench_support::syllables;

// One column of every generated contact per tab, for the locator probes.
std::vector<std::vector<QString>>& tabValues()
{
    // The six inner vectors exist from the start, so folder() can append by index, and a reference
    // to one of them stays valid because the outer vector is not resized.
    static std::vector<std::vector<QString>> values(6);
    return values;
}

// Builds the MAIL file once, in the initialiser of a static, and returns the same path on later
// calls. The temporary folder is a static too, so it lasts until the program ends. The seed is
// fixed and the output of mt19937 is laid down by the standard, which makes the random draws the
// same on each run.
const QString& folder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        rt::setDataFolder(dir.path());
        data::initGlobals();
        std::mt19937 rng(1801);
        data::MAIL.create();
        data::MAIL.open();
        data::MAIL.beginBulk();
        static const char* states[] = { "TX", "CA", "NY", "FL", "OH", "WA" };
        for (int i = 0; i < contactCount; ++i) {
            data::MAIL.clear();
            // Braced initialisers are evaluated left to right, so the draws from rng keep a fixed
            // order. Last names get 2 to 4 syllables, and the zip runs from 10000 to 99998, so it
            // has five digits in each contact. The order of the six values must match kColumns,
            // since the same index picks a column there.
            const QString values[6] = { syllables(rng, 2), syllables(rng, 2 + int(rng() % 3)),
                syllables(rng, 3) + QStringLiteral(" Ltd"), syllables(rng, 2), QString::fromLatin1(states[rng() % 6]),
                QString::number(10000 + rng() % 89999) };
            data::MAI_FIRSTNAME.set(values[0]);
            data::MAI_LASTNAME.set(values[1]);
            data::MAI_COMPANYNAME.set(values[2]);
            data::MAI_CITY.set(values[3]);
            data::MAI_STATE.set(values[4]);
            data::MAI_ZIP.set(values[5]);
            data::MAI_HOMEPHONE.set(std::int64_t(2145550000 + rng() % 9999));
            data::MAIL.add();
            for (int t = 0; t < 6; ++t)
                tabValues()[std::size_t(t)].push_back(values[t]);
        }
        data::MAIL.endBulk();
        data::MAIL.close();
        return dir.path();
    }();
    return path;
}

void insideList(const std::function<void(shared::ListProcedure&)>& body)
{
    bench_support::insideList(folder(), contacts::contactListDefinition(), body);
}

// ---- the plain statements ------------------------------------------------------------------

const char* const kColumns[6] = { "FIRSTNAME", "LASTNAME", "COMPANYNAME", "CITY", "STATE", "ZIP" };

// A second, direct connection to the same files, with its statements prepared up front so that
// preparing is not part of the timing. It owns the connection and the statements and frees them in
// its destructor; a copy would free them twice, so pass it by reference, as the helpers below do.
struct Plain {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> pageAt; // per tab: a page at or after a value
    sqlite3_stmt* marks = nullptr; // the tag of one record
    sqlite3_stmt* stops = nullptr;
    sqlite3_stmt* tagged = nullptr; // the first page of tagged contacts
    Plain()
    {
        // Opened for writing because tagAllPlain() and untagAllPlain() change the attached tag
        // file through this connection.
        sqlite3_open_v2((folder() + QStringLiteral("/MAIL.TPS")).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
            nullptr);
        // Must come before the statements are prepared: SQLite rejects a statement that names an
        // unknown collation. The ATTACH below has to precede them for the same reason, as several
        // read tags.TAGFILE.
        rt::registerKeyCollation(db);
        const QByteArray tags = (folder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
        sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
        for (const char* c : kColumns) {
            sqlite3_stmt* st = nullptr;
            // The comparison and the ordering use the same collation, so the page starts where the
            // value would stand in that order. The record number settles the order of equal
            // values. Parameter 1 is the value and parameter 2 the number of rows.
            const QByteArray sql = QByteArray("SELECT * FROM MAIL WHERE ") + c + " >= ? COLLATE KEYTEXT ORDER BY " + c
                + " COLLATE KEYTEXT, recno LIMIT ?";
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            pageAt.push_back(st);
        }
        sqlite3_prepare_v2(db, "SELECT VAL FROM tags.TAGFILE WHERE USR = ? AND TBL = 1 AND PTR = ?", -1, &marks,
            nullptr);
        // One row with two columns: the lowest and the highest first name, the two ends of the
        // scroll range.
        sqlite3_prepare_v2(db,
            "SELECT (SELECT FIRSTNAME FROM MAIL ORDER BY FIRSTNAME COLLATE KEYTEXT LIMIT 1), "
            "(SELECT FIRSTNAME FROM MAIL ORDER BY FIRSTNAME COLLATE KEYTEXT DESC LIMIT 1)",
            -1, &stops, nullptr);
        sqlite3_prepare_v2(db,
            "SELECT m.* FROM MAIL m JOIN tags.TAGFILE t ON t.PTR = m.recno AND t.USR = ? AND t.TBL = 1 "
            "ORDER BY m.FIRSTNAME COLLATE KEYTEXT, m.recno LIMIT ?",
            -1, &tagged, nullptr);
    }
    ~Plain()
    {
        // Statements go before the connection, because sqlite3_close() refuses to close while any
        // of them is still open.
        for (sqlite3_stmt* s : pageAt)
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : { marks, stops, tagged })
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    void exec(const char* sql) const { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

using bench_support::readAll;

// Opens a list window the first time to count the rows it shows, then answers from the static.
// Zero means not measured yet. Call it outside insideList(), as one list cannot open inside
// another.
int rowsOfPage()
{
    static int rows = 0;
    if (rows == 0)
        insideList([](shared::ListProcedure& l) { rows = l.page().size(); });
    return rows;
}

// Tags every contact for the current user in table 1, with up to ten characters of the first name
// as the value. OR IGNORE passes over a row that would break a unique key instead of failing the
// whole statement.
void tagAllPlain(const Plain& plain)
{
    const QByteArray sql = "INSERT OR IGNORE INTO tags.TAGFILE (USR, TBL, PTR, VAL) SELECT "
        + QByteArray::number(shared::CurrentTagUser()) + ", 1, recno, substr(FIRSTNAME, 1, 10) FROM MAIL";
    plain.exec("BEGIN");
    plain.exec(sql.constData());
    plain.exec("COMMIT");
}

// Removes only the current user's tags in table 1; those of other users and tables stay.
void untagAllPlain(const Plain& plain)
{
    const QByteArray sql
        = "DELETE FROM tags.TAGFILE WHERE USR = " + QByteArray::number(shared::CurrentTagUser()) + " AND TBL = 1";
    plain.exec("BEGIN");
    plain.exec(sql.constData());
    plain.exec("COMMIT");
}

// ---- the cases -----------------------------------------------------------------------------

// The reads of an opening: the page rebuilt from the first contact with its marks, and the stops.
void Open_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) {
        for (auto _ : state) {
            list.forceRefresh();
            list.RefreshList();
            benchmark::DoNotOptimize(list.page().size());
        }
    });
}

// The whole window: built, filled and closed again.
void OpenWindow_List(benchmark::State& state)
{
    folder();
    for (auto _ : state)
        insideList([](shared::ListProcedure& list) { benchmark::DoNotOptimize(list.page().size()); });
}

// Reads the page first and then looks up the tag of each row on its own, as a list marking its
// rows would. A page of 20 rows thus takes 1 + 20 + 1 = 22 statement runs per pass, the last for
// the stops.
void Open_Plain(benchmark::State& state)
{
    Plain plain;
    const int page = rowsOfPage();
    for (auto _ : state) {
        sqlite3_bind_text(plain.pageAt[0], 1, "", 0, SQLITE_STATIC);
        sqlite3_bind_int(plain.pageAt[0], 2, page);
        for (std::int64_t recno : readAll(plain.pageAt[0])) {
            sqlite3_bind_int64(plain.marks, 1, shared::CurrentTagUser());
            sqlite3_bind_int64(plain.marks, 2, recno);
            readAll(plain.marks);
        }
        readAll(plain.stops);
    }
}

void Locate_List(benchmark::State& state)
{
    const int tab = int(state.range(0));
    // The comma operator runs folder() first, since that call is what fills tabValues(). Tabs
    // count from 1 and the vectors from 0, so tab 6 reads index 5.
    const std::vector<QString>& values = (folder(), tabValues()[std::size_t(tab - 1)]);
    insideList([&](shared::ListProcedure& list) { bench_support::locateAtRandom(state, list, tab, values); });
}

void Locate_Plain(benchmark::State& state)
{
    const int tab = int(state.range(0));
    Plain plain;
    // rowsOfPage() is an argument, so a first measurement with its window is over before the
    // helper starts the timed loop.
    bench_support::pageAtRandom(state, plain.pageAt[std::size_t(tab - 1)], tabValues()[std::size_t(tab - 1)], rowsOfPage());
}

void TagAll_List(benchmark::State& state)
{
    insideList([&](shared::ListProcedure& list) {
        for (auto _ : state) {
            press(list, list.def().buttons.tagAll);
            // Untagging happens with the clock stopped, so each timed press again finds the
            // contacts untagged.
            state.PauseTiming();
            press(list, list.def().buttons.untagAll);
            state.ResumeTiming();
        }
    });
}

void TagAll_Plain(benchmark::State& state)
{
    Plain plain;
    for (auto _ : state) {
        tagAllPlain(plain);
        state.PauseTiming();
        untagAllPlain(plain);
        state.ResumeTiming();
    }
}

void UntagAll_List(benchmark::State& state)
{
    insideList([&](shared::ListProcedure& list) {
        bench_support::untagAllList(state, list);
    });
}

void UntagAll_Plain(benchmark::State& state)
{
    Plain plain;
    for (auto _ : state) {
        // The mirror of TagAll_Plain: here the tagging is the untimed preparation and the DELETE
        // is what counts.
        state.PauseTiming();
        tagAllPlain(plain);
        state.ResumeTiming();
        untagAllPlain(plain);
    }
}

// The first `count` contacts of the file tagged, or every one.
void tagFirst(int count)
{
    Plain plain;
    // Clearing first is needed because the INSERT below has no OR IGNORE. A count equal to the
    // number of contacts tags them all.
    untagAllPlain(plain);
    const QByteArray sql = "INSERT INTO tags.TAGFILE (USR, TBL, PTR, VAL) SELECT "
        + QByteArray::number(shared::CurrentTagUser()) + ", 1, recno, 'x' FROM MAIL ORDER BY recno LIMIT "
        + QByteArray::number(count);
    plain.exec(sql.constData());
}

void ShowTagged_List(benchmark::State& state)
{
    folder();
    tagFirst(int(state.range(0)));
    insideList([&](shared::ListProcedure& list) {
        for (auto _ : state) {
            // The button is a toggle, so each pass presses it twice; without the untimed second
            // press every other pass would time switching the filter off.
            press(list, list.def().buttons.showTagged); // on
            state.PauseTiming();
            press(list, list.def().buttons.showTagged); // off again
            state.ResumeTiming();
        }
    });
}

void ShowTagged_Plain(benchmark::State& state)
{
    folder();
    tagFirst(int(state.range(0)));
    Plain plain;
    const int page = rowsOfPage();
    for (auto _ : state) {
        sqlite3_bind_int64(plain.tagged, 1, shared::CurrentTagUser());
        sqlite3_bind_int(plain.tagged, 2, page);
        readAll(plain.tagged);
    }
}

} // namespace

BENCHMARK(Open_List)->Unit(benchmark::kMillisecond);
BENCHMARK(Open_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow_List)->Unit(benchmark::kMillisecond);
// The range value is the tab number, giving six separate results, one for each of tabs 1 to 6.
BENCHMARK(Locate_List)->DenseRange(1, 6)->Iterations(probeCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(Locate_Plain)->DenseRange(1, 6)->Iterations(probeCount)->Unit(benchmark::kMicrosecond);
// Three fixed passes, each of which tags and untags all 100,000 contacts, though only one of the
// two is timed.
BENCHMARK(TagAll_List)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TagAll_Plain)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(UntagAll_List)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(UntagAll_Plain)->Iterations(3)->Unit(benchmark::kMillisecond);
// The argument is the number of contacts that tagFirst() tags before the timing starts.
BENCHMARK(ShowTagged_List)->Arg(1000)->Arg(contactCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowTagged_Plain)->Arg(1000)->Arg(contactCount)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
