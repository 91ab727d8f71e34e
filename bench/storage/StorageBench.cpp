// The storage layer on a MAIL file of 100,000 generated contacts, each case side by side
// with the plain SQLite statement that does the same work on the same file:
//   AddAll     every contact added in one bulk transaction
//   ScanAll    every record read in MAI:KEYLASTNAME order
//   PageFrom   a page of 15 records from set-order-from at 1,000 random last names
//   GetByKey   get by MAI:KEYLASTNAME at the same 1,000 names
#include "GeneratedNames.h"
#include "data/Catalogue.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/ErrorState.h"
#include "runtime/storage/KeyCollation.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int contactCount = 100000;
// One iteration of a PageFrom or GetByKey case looks up this many names, and the item counts are
// scaled by it, so the reported rate is per lookup.
constexpr int probeCount = 1000;
// PageFrom_Sqlite repeats this number as the literal LIMIT 15 in its statement, so the two must
// change together.
constexpr int pageSize = 15;

// One generated record, kept outside the record buffer so that fill() and addAllPlain() write the
// same eleven values.
struct Contact {
    QString first, last, company, address, city, state, zip, sponsor, notes;
    std::int64_t phone = 0;
    std::int32_t date = 0;
};

// n must be at least 1, because the shared helper capitalises the first letter of the result.
QString syllables(std::mt19937& rng, int n)
{
    return bench_support::syllables(rng, n, true);
}

const std::vector<Contact>& contacts()
{
    static const std::vector<Contact> all = [] {
        // The fixed seed gives both sides of AddAll the same contacts. All fields draw from this
        // one sequence, so adding or removing a draw changes every value generated after it.
        std::mt19937 rng(1801);
        std::vector<Contact> v(contactCount);
        for (Contact& c : v) {
            c.first = syllables(rng, 1 + int(rng() % 3));
            // Two to four syllables: a draw of 7 leaves remainder 1 and gives three.
            c.last = syllables(rng, 2 + int(rng() % 3));
            c.company = syllables(rng, 3) + QStringLiteral(" Ltd");
            c.address = QString::number(rng() % 9999) + u' ' + syllables(rng, 2) + QStringLiteral(" Street");
            c.city = syllables(rng, 2);
            c.state = QStringLiteral("TX");
            c.zip = QString::number(10000 + rng() % 89999);
            // Remainder 0, about one contact in three, leaves the sponsor empty and draws no
            // syllables.
            c.sponsor = rng() % 3 ? QString() : syllables(rng, 2);
            c.notes = QStringLiteral("Met at the fair; prefers calls after six.");
            c.phone = 2145550000 + std::int64_t(rng() % 9999);
            c.date = std::int32_t(70000 + rng() % 9000);
        }
        return v;
    }();
    return all;
}

// Last names to look for: most exist, some fall between entries.
const std::vector<QString>& probes()
{
    static const std::vector<QString> names = [] {
        std::mt19937 rng(1066);
        std::vector<QString> v;
        // Every fourth name, 250 of the 1,000, is freshly made and may match no record; the other
        // 750 are copied from contacts.
        for (int i = 0; i < probeCount; ++i)
            v.push_back(i % 4 ? contacts()[rng() % contactCount].last : syllables(rng, 2));
        return v;
    }();
    return names;
}

void fill(const Contact& c)
{
    // One buffer serves every record, so it is cleared before the new values go in; clearing later
    // would wipe them.
    data::MAIL.clear();
    data::MAI_FIRSTNAME.set(c.first);
    data::MAI_LASTNAME.set(c.last);
    data::MAI_COMPANYNAME.set(c.company);
    data::MAI_ADDRESS.set(c.address);
    data::MAI_CITY.set(c.city);
    data::MAI_STATE.set(c.state);
    data::MAI_ZIP.set(c.zip);
    data::MAI_SPONSOR.set(c.sponsor);
    data::MAI_HOMEPHONE.set(c.phone);
    data::MAI_DATE.set(std::int64_t(c.date));
    data::MAI_NOTES3.set(c.notes);
}

// Works in whatever data folder the caller has set, and returns false at the first step that
// fails.
bool addAllThroughTheLayer()
{
    if (!data::MAIL.create() || !data::MAIL.open() || !data::MAIL.beginBulk())
        return false;
    for (const Contact& c : contacts()) {
        fill(c);
        if (!data::MAIL.add())
            return false;
    }
    return data::MAIL.endBulk() && data::MAIL.close();
}

// The plain statements run on their own connection to the same file, with the same key
// collation (the indexes need it).
struct PlainConnection {
    sqlite3* db = nullptr;
    explicit PlainConnection(const QString& path)
    {
        // The flags do not include SQLITE_OPEN_CREATE, so the file must already exist.
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        rt::registerKeyCollation(db);
        // Set explicitly so that the cost of a commit does not depend on the defaults SQLite was
        // built with.
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    ~PlainConnection() { sqlite3_close(db); }
    // The statement belongs to the caller: sqlite3_close refuses a connection that still has
    // unfinalized statements. SQL that does not compile gives null.
    sqlite3_stmt* prepare(const char* sql) const
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    }
};

// Reads every column of the row, as the layer does into its buffer.
std::int64_t readColumns(sqlite3_stmt* st)
{
    // The sum gives each column read a visible use; callers pass it to DoNotOptimize so the reads
    // cannot be dropped.
    std::int64_t sum = 0;
    const int n = sqlite3_column_count(st);
    for (int c = 0; c < n; ++c) {
        // Integers add their value, anything else its byte length plus one for a non-null text
        // pointer: a five-byte name adds 6, an empty string 1, NULL 0.
        if (sqlite3_column_type(st, c) == SQLITE_INTEGER)
            sum += sqlite3_column_int64(st, c);
        else
            sum += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) ? 1 : 0);
    }
    return sum;
}

bool addAllPlain(const QString& path)
{
    if (!data::MAIL.create()) // the same empty file, tables and indexes
        return false;
    PlainConnection plain(path);
    sqlite3_stmt* ins
        = plain.prepare("INSERT INTO MAIL (FIRSTNAME, LASTNAME, COMPANYNAME, ADDRESS, CITY, STATE, ZIP, "
                        "SPONSOR, HOMEPHONE, DATE, NOTES3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // One transaction around all the inserts means a single commit instead of one per row,
    // matching the layer's bulk mode.
    sqlite3_exec(plain.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const Contact& c : contacts()) {
        // SQLITE_STATIC makes SQLite keep the pointers without copying, so these arrays must live
        // until the step below. Parameters count from 1: text[2], the company, goes to parameter
        // 3.
        const QByteArray text[] = { c.first.toUtf8(), c.last.toUtf8(), c.company.toUtf8(), c.address.toUtf8(),
            c.city.toUtf8(), c.state.toUtf8(), c.zip.toUtf8(), c.sponsor.toUtf8() };
        for (int i = 0; i < 8; ++i)
            sqlite3_bind_text(ins, i + 1, text[i].constData(), int(text[i].size()), SQLITE_STATIC);
        sqlite3_bind_int64(ins, 9, c.phone);
        sqlite3_bind_int64(ins, 10, c.date);
        // A named local for the same reason: a temporary would be gone before the step.
        const QByteArray notes = c.notes.toUtf8();
        sqlite3_bind_text(ins, 11, notes.constData(), int(notes.size()), SQLITE_STATIC);
        if (sqlite3_step(ins) != SQLITE_DONE)
            return false;
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(ins);
    }
    const bool ok = sqlite3_exec(plain.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_finalize(ins);
    return ok;
}

// One folder with the full file, made once and shared by the reading cases.
QString fullFolder()
{
    static QTemporaryDir dir;
    // The static initialiser builds the file on the first call only; later calls just return the
    // path.
    static const bool made = [] {
        rt::setDataFolder(dir.path());
        return addAllThroughTheLayer();
    }();
    if (!made)
        std::abort();
    return dir.path();
}

void openFull()
{
    // The folder is set on each call because the AddAll cases point it at temporary folders of
    // their own. Building the file leaves MAIL closed, hence the open below; later reading cases
    // find it still open.
    rt::setDataFolder(fullFolder());
    if (!data::MAIL.isOpen() && !data::MAIL.open())
        std::abort();
}

void AddAll_Layer(benchmark::State& state)
{
    // Generates the contacts now, so that the first iteration does not time it.
    contacts();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        rt::setDataFolder(dir.path());
        state.ResumeTiming();
        if (!addAllThroughTheLayer())
            state.SkipWithError(rt::errorState().text.toUtf8().constData());
    }
    state.SetItemsProcessed(state.iterations() * contactCount);
}

void AddAll_Sqlite(benchmark::State& state)
{
    contacts();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        rt::setDataFolder(dir.path());
        state.ResumeTiming();
        // The path is asked for after setDataFolder, so it names the file in this iteration's
        // folder.
        if (!addAllPlain(data::MAIL.path()))
            state.SkipWithError("plain insert failed");
    }
    state.SetItemsProcessed(state.iterations() * contactCount);
}

void ScanAll_Layer(benchmark::State& state)
{
    openFull();
    for (auto _ : state) {
        std::int64_t n = 0;
        // Switched off again after the scan, because the other reading cases share this open file.
        data::MAIL.send(QStringLiteral("QUICKSCAN=on"));
        // Returns to the start of the key; without it a second iteration would begin where the
        // first ended.
        data::MAIL.setOrder(data::MAI_KEYLASTNAME);
        while (data::MAIL.next())
            ++n;
        data::MAIL.send(QStringLiteral("QUICKSCAN=off"));
        if (n != contactCount)
            state.SkipWithError("scan missed records");
    }
    state.SetItemsProcessed(state.iterations() * contactCount);
}

void ScanAll_Sqlite(benchmark::State& state)
{
    openFull();
    PlainConnection plain(data::MAIL.path());
    // The record number orders contacts that share a last name, so the sequence is fully
    // determined.
    sqlite3_stmt* st = plain.prepare("SELECT * FROM MAIL ORDER BY LASTNAME COLLATE KEYTEXT, recno");
    for (auto _ : state) {
        std::int64_t n = 0, sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sum += readColumns(st);
            ++n;
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(sum);
        if (n != contactCount)
            state.SkipWithError("scan missed records");
    }
    sqlite3_finalize(st);
    state.SetItemsProcessed(state.iterations() * contactCount);
}

void PageFrom_Layer(benchmark::State& state)
{
    openFull();
    for (auto _ : state) {
        for (const QString& name : probes()) {
            // Reading a page overwrites the buffer, so the key field is set again before each
            // positioning.
            data::MAI_LASTNAME.set(name);
            data::MAIL.setOrderFrom(data::MAI_KEYLASTNAME);
            // The count is tested before next(), so a sixteenth record is never read; the page is
            // shorter if the file ends first.
            for (int i = 0; i < pageSize && data::MAIL.next(); ++i) { }
        }
    }
    state.SetItemsProcessed(state.iterations() * probeCount);
}

void PageFrom_Sqlite(benchmark::State& state)
{
    openFull();
    PlainConnection plain(data::MAIL.path());
    // The pair compares by name first, then record number. With the lowest possible number bound,
    // the page starts at the first record bearing the name, or at the next higher name if there is
    // none.
    sqlite3_stmt* st = plain.prepare("SELECT * FROM MAIL WHERE (LASTNAME, recno) >= (? COLLATE KEYTEXT, ?) "
                                     "ORDER BY LASTNAME COLLATE KEYTEXT, recno LIMIT 15");
    // Converted before timing starts, and kept alive for the SQLITE_STATIC bindings.
    std::vector<QByteArray> names;
    for (const QString& n : probes())
        names.push_back(n.toUtf8());
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const QByteArray& name : names) {
            sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(st, 2, INT64_MIN);
            while (sqlite3_step(st) == SQLITE_ROW)
                sum += readColumns(st);
            sqlite3_reset(st);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
    state.SetItemsProcessed(state.iterations() * probeCount);
}

void GetByKey_Layer(benchmark::State& state)
{
    openFull();
    for (auto _ : state) {
        int found = 0;
        for (const QString& name : probes()) {
            data::MAI_LASTNAME.set(name);
            // A successful get adds one; a name with no record is an expected miss, not an error.
            found += data::MAIL.get(data::MAI_KEYLASTNAME);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * probeCount);
}

void GetByKey_Sqlite(benchmark::State& state)
{
    openFull();
    PlainConnection plain(data::MAIL.path());
    // Several contacts can share a last name; the ordering with LIMIT 1 picks the one with the
    // lowest record number.
    sqlite3_stmt* st = plain.prepare("SELECT * FROM MAIL WHERE LASTNAME = ? COLLATE KEYTEXT ORDER BY "
                                     "LASTNAME COLLATE KEYTEXT, recno LIMIT 1");
    std::vector<QByteArray> names;
    for (const QString& n : probes())
        names.push_back(n.toUtf8());
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const QByteArray& name : names) {
            sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_STATIC);
            // A missing name yields no row and adds nothing to the sum.
            if (sqlite3_step(st) == SQLITE_ROW)
                sum += readColumns(st);
            sqlite3_reset(st);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(st);
    state.SetItemsProcessed(state.iterations() * probeCount);
}

} // namespace

// Each iteration writes all 100,000 records, so the count is fixed at three; the reading cases
// below leave it to the library.
BENCHMARK(AddAll_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AddAll_Sqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ScanAll_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanAll_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(PageFrom_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(PageFrom_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(GetByKey_Layer)->Unit(benchmark::kMillisecond);
BENCHMARK(GetByKey_Sqlite)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
