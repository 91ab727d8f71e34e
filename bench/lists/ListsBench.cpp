// The list frame on a MAIL file of 100,000 generated contacts, in a list over MAI:KEYLASTNAME
// like the contact list (tag marks, text thumb stops), each case side by side with the plain
// SQLite statement that returns the same rows from the same file:
//   Locate       a page filled after a locator at 1,000 random last names
//   PageDown     1,000 page-downs from the first page
//   TaggedFill   "Sho&w Tagged" with 10 tagged contacts: the fill after a locator, and paging
//   Stops        the thumb-stop preparation of the order
//   Memory       the list window over 100,000 contacts against the same window over 10
//   TagAll       "Tag &All" and then "Unta&g All" over the 100,000 contacts, against inserting
//                and then deleting the same tags in one transaction each
#include "GeneratedNames.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/TestApplication.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/lists/ListFormat.h"
#include "shared/lists/ListProcedure.h"
#include "shared/tags/Tagging.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <deque>
#include <random>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// The count doubles as a switch: folderWith records last names only when asked for exactly this
// many contacts, and Memory_List uses it to pick the shared folder over a small one.
constexpr int contactCount = 100000;
constexpr int probeCount = 1000;
constexpr int taggedCount = 10;

// benchList adds its controls in the order of these values and passes no id while doing so, so a
// control added in between needs its value at the same place here.
enum BenchControl : int {
    BenchList = 1,
    BenchSheet,
    LastNameLocator,
    ShowTaggedButton,
    TagAllButton,
    UntagAllButton
};

using bench_support::syllables;

// Filled by folderWith while it builds the full folder, in the order the contacts are added, so
// fullFolder has to run before this is read.
std::vector<QString>& lastNames()
{
    static std::vector<QString> names;
    return names;
}

// A data folder with `count` contacts, the first `taggedCount` multiples of 9973 tagged.
QString folderWith(int count)
{
    // Each folder lives for the run and is removed at exit.
    static std::deque<QTemporaryDir> folders;
    // A deque that grows at its end leaves its existing elements where they are, so this pointer
    // stays good when later folders are added.
    QTemporaryDir* dir = &folders.emplace_back();
    rt::setDataFolder(dir->path());
    data::initGlobals();
    // The fixed seed makes the same contacts in each run. Adding, dropping or moving a draw from
    // rng changes the values that follow it.
    std::mt19937 rng(1801);
    data::MAIL.create();
    data::MAIL.open();
    data::MAIL.beginBulk();
    for (int i = 0; i < count; ++i) {
        data::MAIL.clear();
        data::MAI_FIRSTNAME.set(syllables(rng, 2));
        // Kept in a local because the name is needed again after the add, for lastNames. The count
        // passed is 2, 3 or 4.
        const QString last = syllables(rng, 2 + int(rng() % 3));
        data::MAI_LASTNAME.set(last);
        data::MAI_COMPANYNAME.set(syllables(rng, 3) + QStringLiteral(" Ltd"));
        data::MAI_CITY.set(syllables(rng, 2));
        data::MAI_STATE.set(u"TX");
        data::MAI_ZIP.set(QString::number(10000 + rng() % 89999));
        data::MAI_HOMEPHONE.set(std::int64_t(2145550000 + rng() % 9999));
        data::MAI_NOTES3.set(u"Met at the fair; prefers calls after six.");
        data::MAIL.add();
        if (count == contactCount)
            lastNames().push_back(last);
    }
    data::MAIL.endBulk();
    data::MAIL.close();
    // The bound on t * 9973 keeps tags on contacts that exist: with 100,000 contacts the tenth tag
    // falls on 99,730, while with 10 contacts the first multiple is already too high and nothing
    // is tagged.
    for (int t = 1; t <= taggedCount && t * 9973 <= count; ++t)
        shared::SetTag_(1, t * 9973, QStringLiteral("x"));
    return dir->path();
}

// The folder is built on the first call and reused from then on. Building it also moves the global
// data folder, so insideList sets the folder again before opening a list.
const QString& fullFolder()
{
    static const QString path = folderWith(contactCount);
    return path;
}

// Gives the same 1,000 names on each call, so the list case and its plain counterpart look up
// identical values in identical order.
std::vector<QString> probes()
{
    // Called for its side effect: lastNames is empty until the full folder has been built, and the
    // indexing below needs contactCount entries.
    fullFolder();
    std::mt19937 rng(1066);
    std::vector<QString> v;
    // Where i is a multiple of 4 (0, 4, 8 and so on, 250 in all) the name is freshly generated and
    // need not be in the file; the other 750 are taken from real contacts.
    for (int i = 0; i < probeCount; ++i)
        v.push_back(i % 4 ? lastNames()[rng() % contactCount] : syllables(rng, 2));
    return v;
}

// Builds a new definition on each call, which insideList then moves into its ListProcedure. The
// fields and the file it names are the global ones of the catalogue.
shared::ListDef benchList()
{
    using rt::ControlDef;
    shared::ListDef def;
    def.procedure = QStringLiteral("BENCHLIST");
    def.format
        = QStringLiteral("10L|M@s10@60L|M~First Name~@s15@60L|M~Last Name~@s15@77L|M~Company Name~@s30@"
                         "60L|M~City~@s15@19L|M~State~@s2@21R(1)|M~Zip~@s12@"
                         "60R(1)|M~Home Phone~@P(###)-###-####P@60R(1)|M~Work Phone~@P(###)-###-####P@");
    rt::WindowDef& w = def.window;
    w.name = QStringLiteral("BENCHLIST$QUICKWINDOW");
    w.size = rt::DluSize { 500, 220 };
    w.add(shared::listControlFor(def.format).at(4, 40, 490, 150)); // about 15 rows
    w.add(ControlDef::sheet({ QStringLiteral("Last Name") }).at(4, 2, 200, 36));
    // The entry is bound to MAI_LASTNAME itself, which is why locate can stand in for typing by
    // setting that field.
    w.add(ControlDef::entry(shared::bindField(data::MAI_LASTNAME, QStringLiteral("@s15")))
              .onTab(BenchSheet, 1)
              .at(70, 20, 70, 12));
    w.add(ControlDef::button(QStringLiteral("Sho&w Tagged")).at(4, 200, 60, 14));
    w.add(ControlDef::button(QStringLiteral("Tag &All")).at(70, 200, 60, 14));
    w.add(ControlDef::button(QStringLiteral("Unta&g All")).at(136, 200, 60, 14));
    def.file = &data::MAIL;
    def.fileLabel = QStringLiteral("MAIL");
    def.list = BenchList;
    def.sheet = BenchSheet;
    // These eight fields follow the order of the eight titled columns in the format. The untitled
    // first column has no field here, so a new column must go into both at matching places.
    def.columns = { data::MAI_FIRSTNAME, data::MAI_LASTNAME, data::MAI_COMPANYNAME, data::MAI_CITY,
        data::MAI_STATE, data::MAI_ZIP, data::MAI_HOMEPHONE, data::MAI_WORKPHONE };
    def.tagTable = 1;
    def.showsTagMarks = true;
    // Ties the last-name key to its locator control: an Accepted event for LastNameLocator is what
    // locate sends to move the list in this order.
    def.orders = { { 1, 1, data::MAI_KEYLASTNAME, data::MAI_LASTNAME, LastNameLocator, {},
        shared::StopKind::Text } };
    def.buttons.showTagged = ShowTaggedButton;
    def.buttons.tagAll = TagAllButton;
    def.buttons.untagAll = UntagAllButton;
    return def;
}

// Runs `body` inside an open list window over the folder, on the list's own runtime thread.
void insideList(const QString& folder, const std::function<void(shared::ListProcedure&)>& body)
{
    rt::testing::ensureApplication();
    rt::setDataFolder(folder);
    data::initGlobals();
    // The lambdas capture by reference, and the cases read what their body wrote, such as the row
    // count in rowsOfPage, as soon as this call is over.
    rt::runMainLine([&] {
        shared::ListDef def = benchList();
        def.afterEvent = [&](shared::ListProcedure& list, const rt::Event& e) {
            // The hook sees other events too. Reacting to OpenWindow alone makes the body start
            // when the window is up, and keeps later events from starting it again.
            if (e.kind != rt::EventKind::OpenWindow)
                return;
            body(list);
            // Posted after the body is done, so that list.run() comes to an end without a user
            // closing the window.
            list.window().post(rt::EventKind::CloseWindow);
        };
        shared::ListProcedure list(std::move(def));
        list.run();
    });
}

// Does what a user does at the locator: the field is set first, because the Accepted event carries
// only the control and not the name.
void locate(shared::ListProcedure& list, const QString& name)
{
    data::MAI_LASTNAME.set(name);
    list.handle(rt::Event { rt::EventKind::Accepted, LastNameLocator });
}

// ---- the plain statements ------------------------------------------------------------------

struct Plain {
    // One read-only connection with its five prepared statements, made before the timed loops so
    // that opening and preparing are not measured.
    sqlite3* db = nullptr;
    sqlite3_stmt* from = nullptr; // a page at or after a name
    sqlite3_stmt* after = nullptr; // the page after a row
    sqlite3_stmt* tagged = nullptr; // tagged rows at or after a name, joined with the tags
    sqlite3_stmt* low = nullptr;
    sqlite3_stmt* high = nullptr;
    Plain()
    {
        sqlite3_open_v2((fullFolder() + QStringLiteral("/MAIL.TPS")).toUtf8().constData(), &db,
            SQLITE_OPEN_READONLY, nullptr);
        // The collation has to be registered on this connection before the statements are
        // prepared, since SQLite refuses to prepare one that names an unknown collation.
        rt::registerKeyCollation(db);
        const QByteArray tags = (fullFolder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
        // The attach must come before the tagged statement is prepared, because that one refers to
        // tags.TAGFILE.
        sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
        // The explicit COLLATE on the bound name makes the comparison follow the same order as the
        // sort. With recno as the second sort term, equal names have a fixed order.
        sqlite3_prepare_v2(db,
            "SELECT * FROM MAIL WHERE LASTNAME >= ? COLLATE KEYTEXT ORDER BY LASTNAME COLLATE KEYTEXT, recno "
            "LIMIT ?",
            -1, &from, nullptr);
        // Comparing name and recno as a pair continues exactly behind the last row read. After a
        // row with recno 17, a contact of the same name with recno 18 still comes next, where a
        // test on the name alone would skip it.
        sqlite3_prepare_v2(db,
            "SELECT * FROM MAIL WHERE (LASTNAME, recno) > (? COLLATE KEYTEXT, ?) "
            "ORDER BY LASTNAME COLLATE KEYTEXT, recno LIMIT ?",
            -1, &after, nullptr);
        // TBL = 1 is the table number that folderWith tags under and that benchList gives as
        // tagTable.
        sqlite3_prepare_v2(db,
            "SELECT m.* FROM tags.TAGFILE t JOIN MAIL m ON m.recno = t.PTR WHERE t.USR = 0 AND t.TBL = 1 "
            "AND m.LASTNAME >= ? COLLATE KEYTEXT ORDER BY m.LASTNAME COLLATE KEYTEXT, m.recno LIMIT ?",
            -1, &tagged, nullptr);
        sqlite3_prepare_v2(db, "SELECT LASTNAME FROM MAIL ORDER BY LASTNAME COLLATE KEYTEXT, recno LIMIT 1",
            -1, &low, nullptr);
        sqlite3_prepare_v2(db,
            "SELECT LASTNAME FROM MAIL ORDER BY LASTNAME COLLATE KEYTEXT DESC, recno DESC LIMIT 1", -1, &high,
            nullptr);
    }
    ~Plain()
    {
        // Statements go before the connection: sqlite3_close reports busy and leaves the
        // connection open while one of them is unfinalized. Finalizing a null statement does
        // nothing.
        for (sqlite3_stmt* s : { from, after, tagged, low, high })
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

// Steps the statement to its end reading every column; returns the last row's name and recno.
std::pair<QByteArray, std::int64_t> readAll(sqlite3_stmt* st, int& rows)
{
    // Stays an empty name and 0 when no row comes back, which as a start key for the after
    // statement means beginning again at the top.
    std::pair<QByteArray, std::int64_t> last;
    rows = 0;
    std::int64_t sum = 0;
    int nameColumn = 0;
    // The position of LASTNAME is looked up by name because the statements select different
    // columns; low and high return that column alone.
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        if (qstrcmp(sqlite3_column_name(st, c), "LASTNAME") == 0)
            nameColumn = c;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        // Touching each value makes SQLite decode the whole row, as a list that shows it would
        // need. Integers add their value, other types their length in bytes.
        for (int c = 0; c < n; ++c)
            sum += sqlite3_column_type(st, c) == SQLITE_INTEGER ? sqlite3_column_int64(st, c)
                                                                : sqlite3_column_bytes(st, c);
        // The name is copied, since SQLite's text pointer is good only until the next step. Column
        // 0 is taken as recno, which holds for the SELECT * statements; callers of low and high
        // ignore the result.
        last = { QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, nameColumn))),
            sqlite3_column_int64(st, 0) };
        ++rows;
    }
    // The reset leaves the statement ready for new bindings; SQLite rejects a bind on a statement
    // that is still being stepped.
    sqlite3_reset(st);
    // Without this the compiler could drop the sum and some of the work behind it.
    benchmark::DoNotOptimize(sum);
    return last;
}

// Opens a list once to learn how many rows its page holds, so that the plain statements use the
// same number as their LIMIT. Callers ask for it before their timed loop, because the first call
// runs a whole window.
int rowsOfPage()
{
    static int rows = 0;
    if (rows == 0)
        insideList(fullFolder(), [](shared::ListProcedure& l) { rows = l.page().size(); });
    return rows;
}

// ---- the cases -----------------------------------------------------------------------------

void Locate_List(benchmark::State& state)
{
    const auto names = probes();
    // The timed loop sits inside the body, so opening and closing the window stay out of the
    // measurement.
    insideList(fullFolder(), [&](shared::ListProcedure& list) {
        std::size_t i = 0;
        for (auto _ : state)
            locate(list, names[i++ % names.size()]);
        state.counters["rows"] = list.page().size();
    });
}

void Locate_Plain(benchmark::State& state)
{
    const auto names = probes();
    Plain plain;
    const int page = rowsOfPage();
    std::size_t i = 0;
    int rows = 0;
    for (auto _ : state) {
        const QByteArray n = names[i++ % names.size()].toUtf8();
        // SQLITE_TRANSIENT makes SQLite keep its own copy, as n lives only for this iteration.
        sqlite3_bind_text(plain.from, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(plain.from, 2, page);
        readAll(plain.from, rows);
    }
    state.counters["rows"] = rows;
}

void PageDown_List(benchmark::State& state)
{
    insideList(fullFolder(), [&](shared::ListProcedure& list) {
        int n = 0;
        for (auto _ : state) {
            // True for iterations 0, 1000, 2000 and so on, so paging begins at the top without the
            // jump being timed. At about 15 rows a page, 1,000 pages cover some 15,000 of the
            // 100,000 contacts and stay clear of the end.
            if (n++ % 1000 == 0) {
                state.PauseTiming();
                list.handle(rt::Event { rt::EventKind::ScrollTop, BenchList });
                state.ResumeTiming();
            }
            list.handle(rt::Event { rt::EventKind::PageDown, BenchList });
        }
    });
}

void PageDown_Plain(benchmark::State& state)
{
    Plain plain;
    const int page = rowsOfPage();
    std::pair<QByteArray, std::int64_t> last;
    int rows = 0;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 1000 == 0)
            last = { QByteArray(), 0 };
        sqlite3_bind_text(plain.after, 1, last.first.constData(), int(last.first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(plain.after, 2, last.second);
        sqlite3_bind_int(plain.after, 3, page);
        // The last row of this page is the start key of the next, so each iteration depends on the
        // one before it.
        last = readAll(plain.after, rows);
    }
}

void TaggedFill_List(benchmark::State& state)
{
    const auto names = probes();
    insideList(fullFolder(), [&](shared::ListProcedure& list) {
        // Switched on once before the loop, so the locates that follow all run on the list
        // narrowed to tagged contacts.
        list.handle(rt::Event { rt::EventKind::Accepted, ShowTaggedButton });
        std::size_t i = 0;
        for (auto _ : state)
            locate(list, names[i++ % names.size()].left(1)); // most first letters find a tagged row
        // Reports whether the list went through the tag file for these reads, without which the
        // times are hard to compare with the plain join.
        state.counters["throughTags"] = list.readsThroughTags() ? 1 : 0;
    });
}

void TaggedFill_Plain(benchmark::State& state)
{
    const auto names = probes();
    Plain plain;
    const int page = rowsOfPage();
    std::size_t i = 0;
    int rows = 0;
    for (auto _ : state) {
        const QByteArray n = names[i++ % names.size()].left(1).toUtf8();
        sqlite3_bind_text(plain.tagged, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(plain.tagged, 2, page);
        readAll(plain.tagged, rows);
    }
}

void TaggedPageDown_List(benchmark::State& state)
{
    insideList(fullFolder(), [&](shared::ListProcedure& list) {
        list.handle(rt::Event { rt::EventKind::Accepted, ShowTaggedButton });
        // There is no return to the top here: the ten tagged contacts fit on a page of about 15
        // rows, so paging has no further rows to reach.
        for (auto _ : state)
            list.handle(rt::Event { rt::EventKind::PageDown, BenchList });
    });
}

void TaggedPageDown_Plain(benchmark::State& state)
{
    Plain plain;
    const int page = rowsOfPage();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_bind_text(plain.tagged, 1, "", 0, SQLITE_STATIC);
        sqlite3_bind_int(plain.tagged, 2, page);
        readAll(plain.tagged, rows);
    }
}

void Stops_List(benchmark::State& state)
{
    insideList(fullFolder(), [&](shared::ListProcedure& list) {
        for (auto _ : state)
            list.PrepareStops();
    });
}

void Stops_Plain(benchmark::State& state)
{
    Plain plain;
    int rows = 0;
    // The plain side reads just the two ends of the order, the lowest and the highest last name.
    for (auto _ : state) {
        readAll(plain.low, rows);
        readAll(plain.high, rows);
    }
}

// Returns 0 when the proc file cannot be read, in which case the growth in Memory_List comes out
// as 0 too.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages. With pages of 4,096 bytes, 5,000 pages give 5,000 *
    // 4 = 20,000 KiB.
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The window's growth in resident memory, opened and paged through, over 10 and 100,000 contacts.
void Memory_List(benchmark::State& state)
{
    const QString folder = state.range(0) == contactCount ? fullFolder() : folderWith(int(state.range(0)));
    long grown = 0;
    for (auto _ : state) {
        // Taken before the window opens, so the growth covers opening it as well as paging and
        // preparing the stops.
        const long before = residentKiB();
        insideList(folder, [&](shared::ListProcedure& list) {
            for (int i = 0; i < 50; ++i)
                list.handle(rt::Event { rt::EventKind::PageDown, BenchList });
            list.PrepareStops();
            // Measured inside the body, while the window still holds its rows. As grown starts at
            // 0, a drop in resident memory is reported as 0.
            grown = std::max(grown, residentKiB() - before);
        });
    }
    state.counters["grownKiB"] = double(grown);
}

// Each run starts from the folder's own 10 tags; the table's count is cached as a list has it.
void TagAll_List(benchmark::State& state)
{
    // The argument selects the timed half: 1 times Tag All, 0 times Untag All. The other half runs
    // with the timer paused.
    const bool tagging = state.range(0) != 0;
    insideList(fullFolder(), [&](shared::ListProcedure& list) {
        for (auto _ : state) {
            // Untagging needs a full set of tags to remove, so they are put in place untimed on
            // each pass.
            if (!tagging) {
                state.PauseTiming();
                list.handle(rt::Event { rt::EventKind::Accepted, TagAllButton });
                state.ResumeTiming();
            }
            list.handle(rt::Event { rt::EventKind::Accepted, tagging ? TagAllButton : UntagAllButton });
            state.PauseTiming();
            // Read after the timed step and before the clean-up below, so the counter shows the
            // state that the timed step left.
            state.counters["tags"] = shared::CNTTAG_(1);
            if (tagging)
                list.handle(rt::Event { rt::EventKind::Accepted, UntagAllButton });
            state.ResumeTiming();
        }
    });
}

void TagAll_Plain(benchmark::State& state)
{
    const bool tagging = state.range(0) != 0;
    fullFolder();
    sqlite3* db = nullptr;
    sqlite3_open_v2((fullFolder() + QStringLiteral("/MAIL.TPS")).toUtf8().constData(), &db,
        SQLITE_OPEN_READWRITE, nullptr);
    rt::registerKeyCollation(db);
    // With a rollback journal and full synchronization a commit waits for the disk, so the time
    // includes making the tags durable.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    const QByteArray tags = (fullFolder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
    sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
    // The attached file has settings of its own, so they are given again under its name, and only
    // after the ATTACH.
    sqlite3_exec(
        db, "PRAGMA tags.journal_mode=DELETE; PRAGMA tags.synchronous=FULL", nullptr, nullptr, nullptr);
    // OR IGNORE passes over a tag that would break a uniqueness constraint instead of failing the
    // whole insert. IMMEDIATE takes the write lock at the start of the transaction.
    const char* tagEvery = "BEGIN IMMEDIATE; INSERT OR IGNORE INTO tags.TAGFILE (USR, TBL, PTR, VAL) "
                           "SELECT 0, 1, recno, substr(FIRSTNAME, 1, 10) FROM MAIL ORDER BY LASTNAME COLLATE "
                           "KEYTEXT, recno; COMMIT";
    // With TBL = 1 the bracketed condition is always true, so it changes no result; the IN clause
    // limits the delete to tags whose contact exists.
    const char* untagEvery
        = "BEGIN IMMEDIATE; DELETE FROM tags.TAGFILE WHERE USR = 0 AND TBL = 1 "
          "AND (USR <> 0 OR TBL <> 0 OR PTR <> 0) AND PTR IN (SELECT recno FROM MAIL); COMMIT";
    for (auto _ : state) {
        if (!tagging) {
            state.PauseTiming();
            sqlite3_exec(db, tagEvery, nullptr, nullptr, nullptr);
            state.ResumeTiming();
        }
        sqlite3_exec(db, tagging ? tagEvery : untagEvery, nullptr, nullptr, nullptr);
        state.PauseTiming();
        if (tagging)
            sqlite3_exec(db, untagEvery, nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_close(db);
    // Needed because untagEvery removes these ten along with the rest. The numbers must match
    // those that folderWith tags.
    for (int t = 1; t <= taggedCount; ++t) // the folder's own tags, as the list cases expect them
        shared::SetTag_(1, t * 9973, QStringLiteral("x"));
}

} // namespace

BENCHMARK(Locate_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(Locate_Plain)->Unit(benchmark::kMicrosecond);
// The fixed count makes both sides walk the same 1,000 pages, with a single start from the top.
BENCHMARK(PageDown_List)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(PageDown_Plain)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(TaggedFill_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(TaggedFill_Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(TaggedPageDown_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(TaggedPageDown_Plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stops_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stops_Plain)->Unit(benchmark::kMicrosecond);
// A single iteration, because a second window in the same process could reuse memory the first one
// had already claimed and show less growth.
BENCHMARK(Memory_List)->Arg(10)->Arg(contactCount)->Iterations(1)->Unit(benchmark::kMillisecond);
// The tagging cases are registered last, and benchmarks run in that order by default: they delete
// the tags that the TaggedFill and TaggedPageDown cases read.
BENCHMARK(TagAll_List)->ArgName("tag")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TagAll_Plain)->ArgName("tag")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// No application is created here; insideList makes sure of one before it opens a window.
BENCHMARK_MAIN();
