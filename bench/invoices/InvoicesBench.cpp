// The invoice list as INVOICEBROWSE builds it, on an ORDERS file of 100,000 generated orders
// of five lines each (a third unprinted, a third with a balance), each case side by side with
// plain SQLite doing the same reads and writes on the same files:
//   Open        the first page of the first tab with its marks
//   Locate      a page after a locator at 1,000 random values, on each of the four tabs with one
//   PageDown    1,000 page-downs from the first page
//   FirstPage   the first page of "Unprinted Invoices Only" (tab 5) and "With Balance" (tab 6)
//   TagAll      "Tag &All" on the first tab, every order tagged
//   NextTag     "&Next Tag" from the top with 10 orders tagged (beside it, plain SQLite finding the
//               next tagged order through a join, which reads no order in between)
#include "GeneratedNames.h"
#include "ListBench.h"
#include "data/Catalogue.h"
#include "orders/InvoiceList.h"
#include "runtime/storage/KeyCollation.h"
#include "shared/tags/Tagging.h"

#include <QTemporaryDir>
#include <random>
#include <set>

namespace {

// Builds one set of order files in a temporary folder on first use, then times pairs of functions
// on it: the _List one drives the real list procedure through events, the _Plain one runs prepared
// statements on its own SQLite connection. folder() has to run before tabValues() is read, because
// generating the orders is what fills it. The page size for the plain side is measured from the
// list itself, so both sides fetch equally many rows. Tags live in a table that all the benchmarks
// share, so those that write tags delete them again when they end.
constexpr int orderCount = 100000;
constexpr int locateCount = 1000;
constexpr int taggedForWalk = 10;
constexpr int firstDay = 80000;

using bench_support::readAll;
using bench_support::syllables;

// Locator columns of tabs 1 to 3, in tab order. Their positions must agree with tabValues() and
// with Plain::pageAt, where the order date follows as the fourth entry.
const char* const kTabColumns[] = { "FIRSTNAME", "LASTNAME", "COMPANY" };

// The generated key values, one vector per locator tab at index tab - 1. Locate benchmarks draw
// from them, so a locator value always belongs to an existing order.
std::vector<std::vector<QString>>& tabValues()
{
    static std::vector<std::vector<QString>> values(4);
    return values;
}

// The static initializer runs once per process, so the first benchmark that needs the folder pays
// for generating it and later calls just return the path. The fixed seed gives the same orders on
// every run.
const QString& folder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        using namespace data;
        // The data folder is set before ORDERS is created, so that the file lands in the temporary
        // folder where Plain opens it.
        rt::setDataFolder(dir.path());
        data::initGlobals();
        std::mt19937 rng(1801);
        ORDERS.create();
        ORDERS.open();
        ORDERS.beginBulk();
        const rt::FieldRef items[] = { ORD_ITEMNO1, ORD_ITEMNO2, ORD_ITEMNO3, ORD_ITEMNO4, ORD_ITEMNO5 };
        const rt::FieldRef prices[] = { ORD_P1, ORD_P2, ORD_P3, ORD_P4, ORD_P5 };
        for (int i = 1; i <= orderCount; ++i) {
            ORDERS.clear();
            // A braced list is evaluated left to right, so the draws from rng keep a fixed order
            // and the data stays reproducible. Last names get 2 to 4 syllables, and days run from
            // 80000 to 83649.
            const QString values[4] = { syllables(rng, 2), syllables(rng, 2 + int(rng() % 3)),
                syllables(rng, 3) + QStringLiteral(" Ltd"), QString::number(firstDay + int(rng() % 3650)) };
            ORD_INVOICENUMBER.set(i);
            ORD_FIRSTNAME.set(values[0]);
            ORD_LASTNAME.set(values[1]);
            ORD_COMPANY.set(values[2]);
            ORD_ORDERDATE.set(values[3].toInt());
            for (int l = 0; l < 5; ++l) {
                items[l].set(QStringLiteral("I%1").arg(rng() % 500));
                // Scaled by two decimals: 100 to 9999 becomes a price of 1.00 to 99.99.
                prices[l].set(rt::Decimal::fromScaled(std::int64_t(100 + rng() % 9900), 2));
            }
            // The remainder of i by 3 decides both fields: 0 gives the 33,333 unprinted orders, 1
            // the 33,334 with a balance of 1 to 500, and 2 neither. The two groups therefore never
            // overlap.
            ORD_PRINTED.set(i % 3 == 0 ? u"" : u"Y");
            ORD_BALANCE.set(i % 3 == 1 ? QString::number(1 + rng() % 500) : QStringLiteral("0"));
            ORDERS.add();
            for (int t = 0; t < 4; ++t)
                tabValues()[std::size_t(t)].push_back(values[t]);
        }
        ORDERS.endBulk();
        ORDERS.close();
        return dir.path();
    }();
    return path;
}

// Evaluating folder() as an argument makes sure the orders exist before the list opens on them.
void insideList(const std::function<void(shared::ListProcedure&)>& body)
{
    bench_support::insideList(folder(), orders::invoiceListDefinition(), body);
}

// The plain SQLite side: one connection with its statements, all owned by the object and released
// in its destructor. Constructing it also generates the data if that has not happened yet.
struct Plain {
    sqlite3* db = nullptr;
    // Index is tab - 1, so pageAt[3] is the order date. Each takes the start value first and the
    // row limit second.
    std::vector<sqlite3_stmt*> pageAt; // per locator tab: a page at or after a value
    sqlite3_stmt* after = nullptr; // the page after a row, in first-name order
    sqlite3_stmt* unprinted = nullptr;
    sqlite3_stmt* withBalance = nullptr;
    sqlite3_stmt* marks = nullptr;
    sqlite3_stmt* everyOrder = nullptr;
    sqlite3_stmt* tag = nullptr;
    sqlite3_stmt* untagAll = nullptr;
    sqlite3_stmt* nextTagged = nullptr;
    Plain()
    {
        sqlite3_open_v2((folder() + QStringLiteral("/ORDERS.TPS")).toUtf8().constData(), &db,
            SQLITE_OPEN_READWRITE, nullptr);
        // The collation belongs to this connection and must be registered before the statements
        // below are prepared, since SQLite looks up KEYTEXT while compiling them.
        rt::registerKeyCollation(db);
        const QByteArray tags = (folder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
        // Attached before preparing for the same reason: the statements on tags.TAGFILE compile
        // only once the schema name tags exists.
        sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
        for (const char* c : kTabColumns) {
            // The comparison and the sort use the same collation, and recno breaks ties so that
            // equal names keep one fixed order.
            const QByteArray sql = QByteArray("SELECT * FROM ORDERS WHERE ") + c
                + " >= ? COLLATE KEYTEXT ORDER BY " + c + " COLLATE KEYTEXT, recno LIMIT ?";
            pageAt.push_back(prepare(sql.constData()));
        }
        pageAt.push_back(prepare("SELECT * FROM ORDERS WHERE ORDERDATE >= ? AND ORDERDATE <> 0 ORDER BY "
                                 "ORDERDATE, recno LIMIT ?"));
        // The row comparison continues strictly after a given row even inside a run of equal
        // names: after a name at recno 17, the same name at recno 40 still comes before the next
        // name. Comparing the name alone would skip the rest of the run.
        after = prepare("SELECT * FROM ORDERS WHERE (FIRSTNAME, recno) > (? COLLATE KEYTEXT, ?) "
                        "ORDER BY FIRSTNAME COLLATE KEYTEXT, recno LIMIT ?");
        unprinted = prepare("SELECT * FROM ORDERS WHERE IFNULL(PRINTED, '') = '' "
                            "ORDER BY FIRSTNAME COLLATE KEYTEXT, recno LIMIT ?");
        // BALANCE is set from text, so the cast makes this a numeric comparison.
        withBalance = prepare("SELECT * FROM ORDERS WHERE CAST(BALANCE AS REAL) > 0 "
                              "ORDER BY FIRSTNAME COLLATE KEYTEXT, recno LIMIT ?");
        marks = prepare("SELECT VAL FROM tags.TAGFILE WHERE USR = ? AND TBL = 10 AND PTR = ?");
        // recno has to stay the first column and FIRSTNAME the second, because the tagging loops
        // read them by position.
        everyOrder = prepare("SELECT recno, FIRSTNAME FROM ORDERS ORDER BY FIRSTNAME COLLATE KEYTEXT, recno");
        tag = prepare("INSERT OR REPLACE INTO tags.TAGFILE (USR, TBL, PTR, VAL) VALUES (?, 10, ?, ?)");
        untagAll = prepare("DELETE FROM tags.TAGFILE WHERE USR = ? AND TBL = 10");
        // The offset passes over the first tagged order, the one at the top. With tags at
        // positions 0, 10,000, 20,000 and so on, the row returned is the one at 10,000.
        nextTagged
            = prepare("SELECT o.recno FROM ORDERS o JOIN tags.TAGFILE t ON t.PTR = o.recno AND t.USR = ? "
                      "AND t.TBL = 10 ORDER BY o.FIRSTNAME COLLATE KEYTEXT, o.recno LIMIT 1 OFFSET 1");
    }
    // Statements are finalized before the connection, because sqlite3_close refuses to close while
    // any are outstanding. Finalizing a null statement does nothing.
    ~Plain()
    {
        for (sqlite3_stmt* s : pageAt)
            sqlite3_finalize(s);
        for (sqlite3_stmt* s :
            { after, unprinted, withBalance, marks, everyOrder, tag, untagAll, nextTagged })
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    // The result is released by the destructor only if it is stored in one of the fields above.
    // Otherwise the caller must finalize it before this object goes away.
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    }
    // Runs a page whose parameters the caller has already bound, then one tag lookup per row: a
    // page of 20 rows costs 21 queries. Rebinding marks on each pass depends on readAll leaving
    // the statement reset.
    void withMarks(sqlite3_stmt* page)
    {
        for (std::int64_t recno : readAll(page)) {
            sqlite3_bind_int64(marks, 1, shared::CurrentTagUser());
            sqlite3_bind_int64(marks, 2, recno);
            readAll(marks);
        }
    }
};

// Opens the list once to count the rows it shows and keeps the number for later calls. A count of
// 0 is not kept and would be measured again.
int rowsOfPage()
{
    static int rows = 0;
    if (rows == 0)
        insideList([](shared::ListProcedure& l) { rows = l.page().size(); });
    return rows;
}

// Deletes the current user's order tags through a connection of its own, closed on return. A list
// that is open meanwhile is not told, so callers that go on using one refresh it.
void untagEveryOrder()
{
    Plain plain;
    sqlite3_bind_int64(plain.untagAll, 1, shared::CurrentTagUser());
    sqlite3_step(plain.untagAll);
    sqlite3_reset(plain.untagAll);
}

void Open_List(benchmark::State& state)
{
    folder();
    // The list is opened once, outside the loop; what is timed is a forced refresh of the open
    // list.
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
    // Fetched before the loop, so that opening a list to measure its page is not timed here.
    const int page = rowsOfPage();
    for (auto _ : state) {
        sqlite3_bind_text(plain.pageAt[0], 1, "", 0, SQLITE_STATIC);
        sqlite3_bind_int(plain.pageAt[0], 2, page);
        plain.withMarks(plain.pageAt[0]);
    }
}

void Locate_List(benchmark::State& state)
{
    const int tab = int(state.range(0));
    // The comma operator runs folder() first, so the values are filled in before use.
    const std::vector<QString>& values = (folder(), tabValues()[std::size_t(tab - 1)]);
    insideList([&](shared::ListProcedure& list) {
        if (tab != 4) {
            bench_support::locateAtRandom(state, list, tab, values);
            return;
        }
        // The order date's locator takes a day number.
        std::mt19937 rng(1066);
        // The tab is selected and refreshed once before timing, so the loop measures only the
        // locating.
        list.window().setChoice(list.def().sheet, tab);
        list.RefreshList();
        const shared::ListOrderDef& order = list.def().orders[3];
        for (auto _ : state) {
            // The key field is set first, then the locator's Accepted event is sent, as when a
            // user completes the entry. The handler finds the day in the field.
            order.keyField.set(values[rng() % values.size()].toInt());
            list.handle(rt::Event { rt::EventKind::Accepted, order.locator });
        }
    });
}

void Locate_Plain(benchmark::State& state)
{
    const int tab = int(state.range(0));
    Plain plain;
    const std::vector<QString>& values = tabValues()[std::size_t(tab - 1)];
    if (tab != 4) {
        bench_support::pageAtRandom(state, plain.pageAt[std::size_t(tab - 1)], values, rowsOfPage());
        return;
    }
    // Same seed and same single draw per pass as in Locate_List, so both sides look up the same
    // days in the same order.
    std::mt19937 rng(1066);
    for (auto _ : state) {
        sqlite3_bind_int(plain.pageAt[3], 1, values[rng() % values.size()].toInt());
        sqlite3_bind_int(plain.pageAt[3], 2, rowsOfPage());
        readAll(plain.pageAt[3]);
    }
}

void PageDown_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) { bench_support::pageDownList(state, list); });
}

void PageDown_Plain(benchmark::State& state)
{
    Plain plain;
    bench_support::pageDownPlain(state, plain.after, "FIRSTNAME", rowsOfPage());
}

void FirstPage_List(benchmark::State& state)
{
    const int tab = int(state.range(0));
    folder();
    insideList([&](shared::ListProcedure& list) {
        for (auto _ : state) {
            // Each pass goes back to tab 1 first, so that choosing the tab under test is a real
            // change. The time therefore covers two pages, and FirstPage_Plain reads two as well.
            list.window().setChoice(list.def().sheet, 1);
            list.RefreshList();
            list.window().setChoice(list.def().sheet, tab);
            list.RefreshList();
        }
    });
}

void FirstPage_Plain(benchmark::State& state)
{
    Plain plain;
    sqlite3_stmt* page = state.range(0) == 5 ? plain.unprinted : plain.withBalance;
    for (auto _ : state) {
        sqlite3_bind_text(plain.pageAt[0], 1, "", 0, SQLITE_STATIC);
        sqlite3_bind_int(plain.pageAt[0], 2, rowsOfPage());
        plain.withMarks(plain.pageAt[0]);
        sqlite3_bind_int(page, 1, rowsOfPage());
        plain.withMarks(page);
    }
}

void TagAll_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) {
        const int tagAll = list.def().buttons.tagAll;
        for (auto _ : state) {
            // Clearing the tags and refreshing happen with the clock stopped, so only the button
            // press is timed, and it starts from an untagged file every time.
            state.PauseTiming();
            untagEveryOrder();
            list.forceRefresh();
            list.RefreshList();
            state.ResumeTiming();
            list.handle(rt::Event { rt::EventKind::Accepted, tagAll });
        }
    });
    untagEveryOrder();
}

void TagAll_Plain(benchmark::State& state)
{
    folder();
    Plain plain;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_bind_int64(plain.untagAll, 1, shared::CurrentTagUser());
        sqlite3_step(plain.untagAll);
        sqlite3_reset(plain.untagAll);
        state.ResumeTiming();
        // One transaction around all the inserts; without it SQLite would commit 100,000 times.
        sqlite3_exec(plain.db, "BEGIN", nullptr, nullptr, nullptr);
        while (sqlite3_step(plain.everyOrder) == SQLITE_ROW) {
            sqlite3_bind_int64(plain.tag, 1, shared::CurrentTagUser());
            sqlite3_bind_int64(plain.tag, 2, sqlite3_column_int64(plain.everyOrder, 0));
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(plain.everyOrder, 1));
            // Stores at most 10 bytes of the first name: 4 bytes go in whole, 14 are cut to 10.
            // SQLite is told to copy them, because the column's pointer is valid only until
            // everyOrder steps again.
            sqlite3_bind_text(plain.tag, 3, name, std::min(10, int(qstrlen(name))), SQLITE_TRANSIENT);
            sqlite3_step(plain.tag);
            sqlite3_reset(plain.tag);
        }
        sqlite3_reset(plain.everyOrder);
        sqlite3_exec(plain.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    untagEveryOrder();
}

// Ten orders tagged, one in each tenth of the first-name order, the first of them at the top.
void tagTenOrders()
{
    Plain plain;
    std::vector<std::int64_t> recnos;
    while (sqlite3_step(plain.everyOrder) == SQLITE_ROW)
        recnos.push_back(sqlite3_column_int64(plain.everyOrder, 0));
    sqlite3_reset(plain.everyOrder);
    for (int i = 0; i < taggedForWalk; ++i) {
        sqlite3_bind_int64(plain.tag, 1, shared::CurrentTagUser());
        // Multiplying before dividing spreads the picks evenly: with 100,000 orders, i = 0 takes
        // position 0, i = 1 takes 10,000 and i = 9 takes 90,000.
        sqlite3_bind_int64(plain.tag, 2, recnos[std::size_t(i) * recnos.size() / taggedForWalk]);
        sqlite3_bind_text(plain.tag, 3, "", 0, SQLITE_STATIC);
        sqlite3_step(plain.tag);
        sqlite3_reset(plain.tag);
    }
}

// From the top (itself tagged) to the next tagged order, a tenth of the file further on.
void NextTag_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) {
        tagTenOrders(); // after the opening cleared the table
        const int nextTag = list.def().buttons.nextTag;
        for (auto _ : state) {
            state.PauseTiming();
            // Returns to the top row before each press, untimed. Otherwise the second press would
            // go on from the order the first one found.
            list.handle(rt::Event { rt::EventKind::ScrollTop, list.def().list });
            list.window().setChoice(list.def().list, 1);
            state.ResumeTiming();
            list.handle(rt::Event { rt::EventKind::Accepted, nextTag });
        }
    });
    untagEveryOrder();
}

// The same walk: every order after the top one read whole, until one is tagged.
void NextTag_Plain(benchmark::State& state)
{
    folder();
    tagTenOrders();
    Plain plain;
    // The tags are loaded once before timing, so the walk checks each order in memory and not with
    // a query.
    std::set<std::int64_t> tagged;
    sqlite3_stmt* tags = plain.prepare("SELECT PTR FROM tags.TAGFILE WHERE USR = ? AND TBL = 10");
    sqlite3_bind_int64(tags, 1, shared::CurrentTagUser());
    while (sqlite3_step(tags) == SQLITE_ROW)
        tagged.insert(sqlite3_column_int64(tags, 0));
    sqlite3_finalize(tags);
    sqlite3_stmt* walk = plain.prepare("SELECT * FROM ORDERS ORDER BY FIRSTNAME COLLATE KEYTEXT, recno");
    for (auto _ : state) {
        std::int64_t sum = 0;
        bool first = true;
        while (sqlite3_step(walk) == SQLITE_ROW) {
            // Asking for the size of every column makes SQLite decode the whole row, and
            // DoNotOptimize below keeps the sum from being dropped.
            for (int c = 0; c < sqlite3_column_count(walk); ++c)
                sum += sqlite3_column_bytes(walk, c);
            // The top order is tagged itself and must not end the walk. The match comes at
            // position 10,000, after 10,001 rows have been read.
            if (!first && tagged.count(sqlite3_column_int64(walk, 0)))
                break;
            first = false;
        }
        // The break leaves the statement in the middle of the file; without the reset the next
        // pass would carry on from there.
        sqlite3_reset(walk);
        benchmark::DoNotOptimize(sum);
        // The page read here has the same parameters on each pass, whichever order the walk
        // stopped at.
        sqlite3_bind_text(plain.after, 1, "", 0, SQLITE_STATIC);
        sqlite3_bind_int64(plain.after, 2, 0);
        sqlite3_bind_int(plain.after, 3, rowsOfPage());
        plain.withMarks(plain.after);
    }
    // walk is not one of Plain's fields, so it is finalized here, before plain closes its
    // connection.
    sqlite3_finalize(walk);
    untagEveryOrder();
}

// What an index of the tags could do instead: the next tagged order found through a join.
void NextTag_PlainJoin(benchmark::State& state)
{
    folder();
    tagTenOrders();
    Plain plain;
    for (auto _ : state) {
        sqlite3_bind_int64(plain.nextTagged, 1, shared::CurrentTagUser());
        readAll(plain.nextTagged);
        sqlite3_bind_text(plain.after, 1, "", 0, SQLITE_STATIC);
        sqlite3_bind_int64(plain.after, 2, 0);
        sqlite3_bind_int(plain.after, 3, rowsOfPage());
        plain.withMarks(plain.after);
    }
    untagEveryOrder();
}

} // namespace

BENCHMARK(Open_List)->Unit(benchmark::kMillisecond);
BENCHMARK(Open_Plain)->Unit(benchmark::kMillisecond);
// The argument is the tab number. The fixed iteration count gives List and Plain the same number
// of random draws.
BENCHMARK(Locate_List)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(locateCount)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Locate_Plain)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(locateCount)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PageDown_List)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageDown_Plain)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstPage_List)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPage_Plain)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
// Each pass tags the whole file again, so the count is kept to three.
BENCHMARK(TagAll_List)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TagAll_Plain)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(NextTag_List)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(NextTag_Plain)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(NextTag_PlainJoin)->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
