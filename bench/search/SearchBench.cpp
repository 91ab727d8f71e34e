// The search form on a MAIL file of 100,000 generated contacts, each case side by side with
// the plain SQLite statement that finds the same records in the same file:
//   Contains    "&Contains this" on the company name, which 1% of the contacts match: the
//               whole file is read; Select tags the matches
//   BeginsWith  "&Begins with this" on the last name, read through the last-name key
//   ReadEveryRecord   the storage layer alone reading every record into the buffer
//   ReadSearchedFields   the same reading only the company and first name, as the search does
//   *_PlainWithTags   the plain statement that also tags what it finds, in one transaction
// The search is timed from the press of "&Select" to the end of the form, the progress
// window included; the tags of the last run are cleared beforehand, untimed.
#include "GeneratedNames.h"
#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/storage/FieldScan.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "runtime/ui/testing/TestApplication.h"
#include "shared/procedure/FieldBinding.h"
#include "shared/procedure/HeldFiles.h"
#include "shared/procedure/RequestCodes.h"
#include "shared/search/SearchWindow.h"
#include "shared/tags/Tagging.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <sqlite3.h>

namespace {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

constexpr int contactCount = 100000;
constexpr int matchEvery = 100; // the company names that contain the marker
const QString marker = QStringLiteral("Qzxacme");
const char* const lastNamePrefix = "Ka";

enum BenchControl : int {
    LastNamePrompt = 1,
    LastName,
    CompanyPrompt,
    Company,
    SearchTypeButton,
    BeginSearchButton,
    OkButton,
    CancelButton,
};

using bench_support::syllables;

const QString& folder()
{
    static const QString path = [] {
        static QTemporaryDir dir; // lives for the run, removed at exit
        rt::setDataFolder(dir.path());
        data::initGlobals();
        std::mt19937 rng(1801);
        data::MAIL.create();
        data::MAIL.open();
        data::MAIL.beginBulk();
        for (int i = 0; i < contactCount; ++i) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(syllables(rng, 2));
            data::MAI_LASTNAME.set(syllables(rng, 2 + int(rng() % 3)));
            const QString company = syllables(rng, 2) + (i % matchEvery == 0 ? u' ' + marker : QString());
            data::MAI_COMPANYNAME.set(company + QStringLiteral(" Ltd"));
            data::MAI_CITY.set(syllables(rng, 2));
            data::MAI_STATE.set(u"TX");
            data::MAI_ZIP.set(QString::number(10000 + rng() % 89999));
            data::MAI_HOMEPHONE.set(std::int64_t(2145550000 + rng() % 9999));
            data::MAI_NOTES3.set(u"Met at the fair; prefers calls after six.");
            data::MAIL.add();
        }
        data::MAIL.endBulk();
        data::MAIL.close();
        return dir.path();
    }();
    return path;
}

shared::SearchFormDef member()
{
    shared::SearchFormDef def;
    def.file = &data::MAIL;
    def.tagTable = 1;
    def.tagValue = [] { return data::MAI_FIRSTNAME.text(); };
    def.tagValueFields = { data::MAI_FIRSTNAME };
    def.fields = {
        { LastName, shared::StringField, data::MAI_LASTNAME, {}, QStringLiteral("@s15") },
        { Company, shared::StringField, data::MAI_COMPANYNAME, {}, QStringLiteral("@s30") },
    };
    def.keys = { { data::MAI_KEYLASTNAME, LastName, {} }, { data::MAI_KEYCOMPANYNAME, Company, {} } };
    def.hiddenWhileSearching = { OkButton };
    def.controlCount = CancelButton;
    def.searchTypeButton = SearchTypeButton;
    def.beginSearchButton = BeginSearchButton;
    def.cancelButton = CancelButton;
    def.okButton = OkButton;
    return def;
}

rt::WindowDef window()
{
    using rt::ControlDef;
    rt::WindowDef w;
    w.name = QStringLiteral("BENCHSEARCH$FORMWINDOW");
    w.add(ControlDef::prompt(QStringLiteral("&Last Name:")).at(4, 4));
    w.add(ControlDef::entry(shared::bindField(data::MAI_LASTNAME, QStringLiteral("@s15"))).at(70, 4, 80, 10));
    w.add(ControlDef::prompt(QStringLiteral("&Company Name:")).at(4, 18));
    w.add(ControlDef::entry(shared::bindField(data::MAI_COMPANYNAME, QStringLiteral("@s30")))
              .at(70, 18, 120, 10));
    w.add(ControlDef::button(QStringLiteral("&Search Type")).at(4, 40, 50, 14));
    w.add(ControlDef::button(QStringLiteral("&Begin Search")).at(58, 40, 50, 14));
    w.add(ControlDef::button(QStringLiteral("OK")).at(112, 40, 40, 14));
    w.add(ControlDef::button(QStringLiteral("Cancel")).at(156, 40, 40, 14));
    return w;
}

// One search through the window: `criterion` typed into `control` (its default match type
// applies; "&Contains this" is chosen for the company); returns the seconds from "&Select"
// to the end of the form and the answer.
double timedSearch(int control, const QString& criterion, bool contains, std::int32_t& answer)
{
    double seconds = 0;
    ScriptedUser::run(
        [&] {
            shared::NEWTAG_(1);
            const shared::SearchFormDef def = member();
            data::globals().SharedRequest = shared::SearchRecords;
            shared::SearchWindow form(def, window());
            form.run();
            answer = data::globals().SharedResponse;
        },
        [&](ScriptedUser& user) {
            WindowDriver w = user.window(QStringLiteral("BENCHSEARCH$FORMWINDOW"));
            w.type(control, criterion);
            if (contains) {
                w.press(QStringLiteral("&Search Type"));
                WindowDriver ask = user.window(QStringLiteral("ASKMATCHTYPE_$WINDOW"));
                ask.choose(1, QStringLiteral("&Contains this"));
                ask.press(QStringLiteral("OK"));
            }
            w.press(QStringLiteral("&Begin Search"));
            WindowDriver task = user.window(QStringLiteral("QBETASK_$WINDOW"));
            const auto start = std::chrono::steady_clock::now();
            task.press(QStringLiteral("&Select"));
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
    return seconds;
}

void runSearchCase(benchmark::State& state, int control, const QString& criterion, bool contains)
{
    rt::testing::ensureApplication();
    rt::setDataFolder(folder());
    data::initGlobals();
    std::int32_t answer = 0;
    for (auto _ : state)
        state.SetIterationTime(timedSearch(control, criterion, contains, answer));
    state.counters["found"] = -answer;
}

void Contains_Search(benchmark::State& state)
{
    runSearchCase(state, Company, marker, true);
}

void BeginsWith_Search(benchmark::State& state)
{
    runSearchCase(state, LastName, QString::fromLatin1(lastNamePrefix), false);
}

// ---- the plain statements ------------------------------------------------------------------

struct Plain {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    explicit Plain(const char* sql, int flags = SQLITE_OPEN_READONLY)
    {
        sqlite3_open_v2((folder() + QStringLiteral("/MAIL.TPS")).toUtf8().constData(), &db, flags, nullptr);
        rt::registerKeyCollation(db);
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    }
    ~Plain()
    {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // The record numbers it finds.
    int count()
    {
        int n = 0;
        std::int64_t sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            sum += sqlite3_column_int64(st, 0);
            ++n;
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(sum);
        return n;
    }
};

void Contains_Plain(benchmark::State& state)
{
    Plain plain("SELECT recno FROM MAIL WHERE instr(upper(COMPANYNAME), ?) > 0");
    const QByteArray m = marker.toUpper().toUtf8();
    sqlite3_bind_text(plain.st, 1, m.constData(), int(m.size()), SQLITE_TRANSIENT);
    int n = 0;
    for (auto _ : state)
        n = plain.count();
    state.counters["found"] = n;
}

void BeginsWith_Plain(benchmark::State& state)
{
    Plain plain(
        "SELECT recno FROM MAIL WHERE LASTNAME >= ?1 COLLATE KEYTEXT AND LASTNAME < ?2 COLLATE KEYTEXT "
        "ORDER BY LASTNAME COLLATE KEYTEXT, recno");
    sqlite3_bind_text(plain.st, 1, "Ka", -1, SQLITE_STATIC);
    sqlite3_bind_text(plain.st, 2, "Kb", -1, SQLITE_STATIC);
    int n = 0;
    for (auto _ : state)
        n = plain.count();
    state.counters["found"] = n;
}

// The floor the storage layer sets: every record read into the buffer in record order.
void ReadEveryRecord(benchmark::State& state)
{
    rt::testing::ensureApplication();
    rt::setDataFolder(folder());
    data::initGlobals();
    data::MAIL.open();
    int n = 0;
    for (auto _ : state) {
        n = 0;
        data::MAIL.setOrder();
        while (data::MAIL.next())
            ++n;
    }
    data::MAIL.close();
    state.counters["read"] = n;
}

// What the search's own reads cost: the two fields it reads of every record.
void ReadSearchedFields(benchmark::State& state)
{
    rt::testing::ensureApplication();
    rt::setDataFolder(folder());
    data::initGlobals();
    data::MAIL.open();
    int n = 0;
    for (auto _ : state) {
        n = 0;
        rt::FieldScan scan(data::MAIL, { data::MAI_COMPANYNAME, data::MAI_FIRSTNAME });
        data::MAIL.setOrder();
        scan.follow();
        while (scan.next())
            ++n;
    }
    data::MAIL.close();
    state.counters["read"] = n;
}

// The same records found and tagged by plain statements in one transaction: what the
// search's own tagging is to be measured against.
void PlainWithTags(benchmark::State& state, const char* insert, const char* a, const char* b)
{
    Plain plain("SELECT 1", SQLITE_OPEN_READWRITE);
    const QByteArray tags = (folder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
    sqlite3_exec(plain.db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(plain.db, insert, -1, &st, nullptr) != SQLITE_OK)
        state.SkipWithError(sqlite3_errmsg(plain.db));
    sqlite3_bind_text(st, 1, a, -1, SQLITE_STATIC);
    if (b)
        sqlite3_bind_text(st, 2, b, -1, SQLITE_STATIC);
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(plain.db, "DELETE FROM tags.TAGFILE", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_exec(plain.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_exec(plain.db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["found"] = sqlite3_changes(plain.db);
    sqlite3_finalize(st);
}

void Contains_PlainWithTags(benchmark::State& state)
{
    const QByteArray m = marker.toUpper().toUtf8();
    PlainWithTags(state,
        "INSERT INTO tags.TAGFILE (USR, TBL, PTR, VAL) SELECT 0, 1, recno, substr(FIRSTNAME, 1, 10) FROM "
        "MAIL "
        "WHERE instr(upper(COMPANYNAME), ?1) > 0",
        m.constData(), nullptr);
}

void BeginsWith_PlainWithTags(benchmark::State& state)
{
    PlainWithTags(state,
        "INSERT INTO tags.TAGFILE (USR, TBL, PTR, VAL) SELECT 0, 1, recno, substr(FIRSTNAME, 1, 10) FROM "
        "MAIL "
        "WHERE LASTNAME >= ?1 COLLATE KEYTEXT AND LASTNAME < ?2 COLLATE KEYTEXT",
        "Ka", "Kb");
}

} // namespace

BENCHMARK(ReadEveryRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSearchedFields)->Unit(benchmark::kMillisecond);
BENCHMARK(Contains_Search)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Contains_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(Contains_PlainWithTags)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BeginsWith_Search)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BeginsWith_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BeginsWith_PlainWithTags)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
