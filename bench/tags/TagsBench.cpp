// The tag services on a tag file of 100,000 tags of table 1 and 100,000 of table 2, each
// side by side with the plain SQLite statements that do the same work on the same file:
//   SetTag       100,000 records of table 1 tagged inside bulk mode (table 2 already there)
//   IsTagged     100,000 random pointers of table 1, half of them tagged
//   Count        an uncached CNTTAG_ of table 1
//   Clear        NEWTAG_ of table 1 (table 2 stays, so tag by tag)
// Count and Clear run as the program runs them, behind their progress windows, whose timer
// paces the work: at least 100 reads or 10 deletions per hundredth of a second, more while
// the tick's time slice lasts.
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/Scheduler.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/tags/Tagging.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>
#include <vector>

namespace {

using shared::RecordPointer;

constexpr int tagsPerTable = 100000;

QString tagValue(int pointer)
{
    static const char16_t* const names[] = { u"Ann", u"Bob", u"Christopher", u"Dora", u"Émile", u"Frank",
        u"Greta", u"Hugo", u"Ines", u"Jonas" };
    return QString::fromUtf16(names[pointer % 10]) + QString::number(pointer);
}

void tagTable(shared::TagTableNumber table)
{
    for (int p = 1; p <= tagsPerTable; ++p)
        shared::SetTag_(table, p, tagValue(p));
}

// Tags through the services, in bulk mode, the file held open as a procedure holds it.
bool tagInBulk(shared::TagTableNumber table)
{
    shared::HeldFiles held;
    held.acquire(data::TAGFILE);
    if (!data::TAGFILE.beginBulk())
        return false;
    tagTable(table);
    return data::TAGFILE.endBulk();
}

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Tag files made once, kept for the whole run: table 2 alone, and both tables.
QString baseFile(bool withTable1)
{
    static QTemporaryDir dirs[2];
    static const bool made = [] {
        for (int i = 0; i < 2; ++i) {
            rt::setDataFolder(dirs[i].path());
            if (!tagInBulk(2) || (i == 1 && !tagInBulk(1)))
                return false;
        }
        return true;
    }();
    if (!made)
        std::abort();
    rt::setDataFolder(dirs[withTable1 ? 1 : 0].path());
    return data::TAGFILE.path();
}

// A fresh copy of a base file as the tag file of the scratch folder.
void freshCopy(bool withTable1)
{
    const QString base = baseFile(withTable1);
    rt::setDataFolder(scratch().path());
    QFile::remove(data::TAGFILE.path());
    if (!QFile::copy(base, data::TAGFILE.path()))
        std::abort();
    shared::tagCountCache() = {};
}

// The key's entries are a partial index; a statement names its condition to use it.
#define IN_PTRKEY " AND (USR <> 0 OR TBL <> 0 OR PTR <> 0)"

struct PlainConnection {
    sqlite3* db = nullptr;
    PlainConnection()
    {
        sqlite3_open_v2(data::TAGFILE.path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        rt::registerKeyCollation(db);
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    ~PlainConnection() { sqlite3_close(db); }
    sqlite3_stmt* prepare(const char* sql) const
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    }
    void exec(const char* sql) const { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

// Looks the tag up, then adds it: what SetTag_ does for an untagged record.
bool tagPlain()
{
    PlainConnection plain;
    sqlite3_stmt* find
        = plain.prepare("SELECT recno FROM TAGFILE WHERE USR = 0 AND TBL = 1 AND PTR = ?" IN_PTRKEY);
    sqlite3_stmt* add = plain.prepare("INSERT INTO TAGFILE (USR, TBL, PTR, VAL) VALUES (0, 1, ?, ?)");
    plain.exec("BEGIN IMMEDIATE");
    bool ok = true;
    for (int p = 1; p <= tagsPerTable && ok; ++p) {
        sqlite3_bind_int(find, 1, p);
        ok = sqlite3_step(find) == SQLITE_DONE;
        sqlite3_reset(find);
        const QByteArray value = tagValue(p).left(shared::tagValueWidth).toUtf8();
        sqlite3_bind_int(add, 1, p);
        sqlite3_bind_text(add, 2, value.constData(), int(value.size()), SQLITE_STATIC);
        ok = ok && sqlite3_step(add) == SQLITE_DONE;
        sqlite3_reset(add);
    }
    plain.exec("COMMIT");
    sqlite3_finalize(find);
    sqlite3_finalize(add);
    return ok;
}

void SetTag_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy(false);
        state.ResumeTiming();
        if (!tagInBulk(1))
            state.SkipWithError(rt::errorState().text.toUtf8().constData());
    }
    state.SetItemsProcessed(state.iterations() * tagsPerTable);
}

void SetTag_Plain(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy(false);
        state.ResumeTiming();
        if (!tagPlain())
            state.SkipWithError("plain insert failed");
    }
    state.SetItemsProcessed(state.iterations() * tagsPerTable);
}

const std::vector<RecordPointer>& randomPointers()
{
    static const std::vector<RecordPointer> v = [] {
        std::mt19937 rng(2718);
        std::vector<RecordPointer> p(tagsPerTable);
        for (RecordPointer& x : p)
            x = RecordPointer(1 + rng() % (2 * tagsPerTable)); // half beyond the last tag
        return p;
    }();
    return v;
}

// Without a holder, each call opens and closes the tag file, as a lone call in the program does.
void IsTagged_Layer(benchmark::State& state)
{
    freshCopy(true);
    const bool held = state.range(0) != 0;
    shared::HeldFiles holder;
    if (held)
        holder.acquire(data::TAGFILE);
    std::int64_t found = 0;
    for (auto _ : state)
        for (RecordPointer p : randomPointers())
            found += shared::IsTagged(1, p);
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * tagsPerTable);
}

void IsTagged_Plain(benchmark::State& state)
{
    freshCopy(true);
    PlainConnection plain;
    sqlite3_stmt* find
        = plain.prepare("SELECT * FROM TAGFILE WHERE USR = 0 AND TBL = 1 AND PTR = ?" IN_PTRKEY);
    std::int64_t found = 0;
    for (auto _ : state) {
        for (RecordPointer p : randomPointers()) {
            sqlite3_bind_int(find, 1, p);
            found += sqlite3_step(find) == SQLITE_ROW;
            sqlite3_reset(find);
        }
    }
    sqlite3_finalize(find);
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * tagsPerTable);
}

void Count_Layer(benchmark::State& state)
{
    freshCopy(true);
    std::int32_t n = 0;
    for (auto _ : state) {
        shared::tagCountCache() = {};
        rt::runMainLine([&] { n = shared::CNTTAG_(1); });
    }
    if (n != tagsPerTable)
        state.SkipWithError("wrong count");
}

void Count_Plain(benchmark::State& state)
{
    freshCopy(true);
    PlainConnection plain;
    sqlite3_stmt* count = plain.prepare("SELECT COUNT(*) FROM TAGFILE WHERE USR = 0 AND TBL = 1" IN_PTRKEY);
    std::int64_t n = 0;
    for (auto _ : state) {
        sqlite3_step(count);
        n = sqlite3_column_int64(count, 0);
        sqlite3_reset(count);
    }
    sqlite3_finalize(count);
    if (n != tagsPerTable)
        state.SkipWithError("wrong count");
}

void Clear_Layer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy(true);
        state.ResumeTiming();
        rt::runMainLine([] { shared::NEWTAG_(1); });
    }
}

void Clear_Plain(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy(true);
        state.ResumeTiming();
        PlainConnection plain;
        plain.exec("BEGIN IMMEDIATE; DELETE FROM TAGFILE WHERE USR = 0 AND TBL = 1" IN_PTRKEY "; COMMIT");
    }
}

} // namespace

BENCHMARK(SetTag_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SetTag_Plain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IsTagged_Layer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(IsTagged_Plain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Count_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Count_Plain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Clear_Layer)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Clear_Plain)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    data::initGlobals();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
