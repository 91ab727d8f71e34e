// The appointment list as CHECKAPPOINTMENTS builds it, on a MAIL file of 100,000 generated
// contacts with appointments from 1990 to 2030 (one in ten without), each case side by side
// with plain SQLite doing the same reads on the same file:
//   DateLocate   the "Date" locator accepted at 1,000 random dates, the page filled
//   DatePageDown 1,000 page-downs in date order
//   TaggedFill   "Sho&w Tagged" with 1,000 appointments tagged, the first page
#include "GeneratedNames.h"
#include "ListBench.h"
#include "contacts/ContactTagTables.h"
#include "contacts/FollowUpLists.h"
#include "data/Catalogue.h"
#include "runtime/storage/KeyCollation.h"
#include "runtime/values/Dates.h"
#include "shared/tags/Tagging.h"

#include <QTemporaryDir>
#include <random>

namespace {

// Times the appointment list in date order against direct SQLite reads of the same generated MAIL
// file. folder() creates the file once, records the dates it wrote in dates() and tags every
// hundredth contact, so it must have run before a probe is picked. insideList() hands each list
// case a window already switched to the date tab, and rowsOfPage() measures its page there for the
// plain side. Plain only reads, so the tags made by folder() serve all cases unchanged.
constexpr int contactCount = 100000;
constexpr int probeCount = 1000;
// folder() tags one contact in contactCount / tagCount, here 100000 / 1000 = 100. Keep it no
// larger than contactCount, or that step becomes 0 and the remainder a division by zero.
constexpr int tagCount = 1000;
// The tab's number on the sheet. It equals the 3 in the tagged query's TBL = 3 only by value: that
// one is a tag table.
constexpr int dateTab = 3;

using bench_support::readAll;
using bench_support::syllables;

std::vector<QString>& dates()
{
    static std::vector<QString> values;
    return values;
}

// Generates the contacts on the first call and returns the stored path afterwards. The fixed seed
// repeats the same draws on each run. dates() gets one entry per appointment, duplicates included,
// so a day with more appointments is probed more often.
const QString& folder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        rt::setDataFolder(dir.path());
        data::initGlobals();
        std::mt19937 rng(1801);
        const int first = rt::dateFromYmd(1990, 1, 1);
        const int last = rt::dateFromYmd(2030, 12, 31);
        data::MAIL.create();
        data::MAIL.open();
        data::MAIL.beginBulk();
        for (int i = 0; i < contactCount; ++i) {
            data::MAIL.clear();
            data::MAI_FIRSTNAME.set(syllables(rng, 2));
            data::MAI_LASTNAME.set(syllables(rng, 3));
            if (rng() % 10 != 0) {
                // The remainder is at most last - first - 1, so the dates run from first up to the
                // day before last. The day number is stored as text.
                const QString date = QString::number(first + int(rng() % unsigned(last - first)));
                data::MAI_APPOINTMENTDATE.set(date);
                // Both parts are padded to two digits, so 7 and 5 give 07:05, and times compare
                // correctly as text.
                data::MAI_APPOINTMENTTIME.set(QStringLiteral("%1:%2").arg(1 + rng() % 12, 2, 10, QLatin1Char('0')).arg(rng() % 60, 2, 10, QLatin1Char('0')));
                (rng() % 2 ? data::MAI_AM : data::MAI_PM).set(u"1");
                data::MAI_APPOINTMENTSUBJECT.set(syllables(rng, 4));
                dates().push_back(date);
            }
            data::MAIL.add();
            // Tags records 1, 101, 201 and so on up to 99901, taking it that record numbers follow
            // the order of adding from 1. Some of these contacts have no appointment, so fewer
            // than 1,000 rows can qualify for the tagged list.
            if (i % (contactCount / tagCount) == 0)
                shared::SetTag_(contacts::AppointmentTags, i + 1, QString());
        }
        data::MAIL.endBulk();
        data::MAIL.close();
        return dir.path();
    }();
    return path;
}

// Selects the date tab and refreshes before the body runs, so the switch stays out of the timed
// loops and rowsOfPage() counts rows on this same tab.
void insideList(const std::function<void(shared::ListProcedure&)>& body)
{
    bench_support::insideList(folder(), contacts::appointmentListDefinition(), [&](shared::ListProcedure& list) {
        list.window().setChoice(list.def().sheet, dateTab);
        list.RefreshList();
        body(list);
    });
}

// The direct connection, opened read-only, with the statements prepared in advance. It owns them
// all, so it must not be copied.
struct Plain {
    sqlite3* db = nullptr;
    sqlite3_stmt* from = nullptr; // a page of appointments at or after a date
    sqlite3_stmt* after = nullptr; // the page after a row
    sqlite3_stmt* tagged = nullptr;
    Plain()
    {
        sqlite3_open_v2((folder() + QStringLiteral("/MAIL.TPS")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        rt::registerKeyCollation(db);
        const QByteArray tags = (folder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
        sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
        // The key is optional: only contacts with an appointment have an entry in its index.
        const QByteArray inKey = " AND (APPOINTMENTDATE <> '' OR APPOINTMENTTIME <> '' OR AM <> '' OR PM <> '')";
        // Shared by the three statements. The record number comes last to give appointments at the
        // same time a definite order, without which paging could repeat or skip rows.
        const char* order = " ORDER BY APPOINTMENTDATE COLLATE KEYTEXT, APPOINTMENTTIME COLLATE KEYTEXT, "
                            "AM COLLATE KEYTEXT, PM COLLATE KEYTEXT, recno LIMIT ?";
        sqlite3_prepare_v2(db,
            (QByteArray("SELECT * FROM MAIL WHERE APPOINTMENTDATE >= ? COLLATE KEYTEXT") + inKey + order).constData(), -1,
            &from, nullptr);
        // A row comparison goes column by column, so it continues just behind the last row seen.
        // If that was record 41, record 42 with the same date, time, AM and PM still qualifies
        // through the fifth column.
        sqlite3_prepare_v2(db,
            (QByteArray("SELECT * FROM MAIL WHERE (APPOINTMENTDATE COLLATE KEYTEXT, APPOINTMENTTIME COLLATE KEYTEXT, "
                        "AM COLLATE KEYTEXT, PM COLLATE KEYTEXT, recno) > (?, ?, ?, ?, ?)")
                + inKey + order)
                .constData(),
            -1, &after, nullptr);
        sqlite3_prepare_v2(db,
            (QByteArray("SELECT m.* FROM MAIL m JOIN tags.TAGFILE t ON t.PTR = m.recno AND t.USR = ? AND t.TBL = 3 "
                        "WHERE m.APPOINTMENTDATE <> ''")
                + order)
                .constData(),
            -1, &tagged, nullptr);
    }
    ~Plain()
    {
        // Finalized first, since the connection does not close while statements are open.
        for (sqlite3_stmt* s : { from, after, tagged })
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

int rowsOfPage()
{
    static int rows = 0;
    if (rows == 0)
        insideList([](shared::ListProcedure& l) { rows = l.page().size(); });
    return rows;
}

void DateLocate_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) { bench_support::locateAtRandom(state, list, dateTab, dates()); });
}

void DateLocate_Plain(benchmark::State& state)
{
    Plain plain;
    bench_support::pageAtRandom(state, plain.from, dates(), rowsOfPage());
}

void DatePageDown_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) {
        // The position carries over from pass to pass, so these are consecutive pages, not the
        // same page again.
        for (auto _ : state)
            list.handle(rt::Event { rt::EventKind::PageDown, list.def().list });
    });
}

// Walks on through the appointments by keyset: each pass binds the key of the last row read before
// it, where an OFFSET would have to step over all earlier rows again.
void DatePageDown_Plain(benchmark::State& state)
{
    Plain plain;
    const int page = rowsOfPage();
    // The last row's key: date, time, AM, PM, then its record number.
    int keyColumns[4] = {};
    const char* names[4] = { "APPOINTMENTDATE", "APPOINTMENTTIME", "AM", "PM" };
    // Finds the key columns by name once, before the timing, as SELECT * leaves their positions to
    // the table.
    for (int c = 0; c < sqlite3_column_count(plain.after); ++c)
        for (int k = 0; k < 4; ++k)
            if (qstrcmp(sqlite3_column_name(plain.after, c), names[k]) == 0)
                keyColumns[k] = c;
    QByteArray key[4];
    std::int64_t recno = 0;
    for (auto _ : state) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because key[k] is
        // replaced while the statement is still being stepped.
        for (int k = 0; k < 4; ++k)
            sqlite3_bind_text(plain.after, k + 1, key[k].constData(), int(key[k].size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(plain.after, 5, recno);
        sqlite3_bind_int(plain.after, 6, page);
        std::int64_t sum = 0;
        while (sqlite3_step(plain.after) == SQLITE_ROW) {
            // Asking for the size of each column makes SQLite fetch every value, so the whole row
            // is read and not just its key.
            for (int c = 0; c < sqlite3_column_count(plain.after); ++c)
                sum += sqlite3_column_bytes(plain.after, c);
            // Relies on recno being the first column that SELECT * returns.
            recno = sqlite3_column_int64(plain.after, 0);
            // Copied at once, as the text pointer is valid only until the next step or reset.
            // After the loop the key belongs to the page's last row.
            for (int k = 0; k < 4; ++k)
                key[k] = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(plain.after, keyColumns[k])));
        }
        // Needed before the next pass: SQLite refuses to bind to a statement that has been stepped
        // and not reset.
        sqlite3_reset(plain.after);
        benchmark::DoNotOptimize(sum);
    }
}

void TaggedFill_List(benchmark::State& state)
{
    folder();
    insideList([&](shared::ListProcedure& list) {
        for (auto _ : state) {
            list.handle(rt::Event { rt::EventKind::Accepted, list.def().buttons.showTagged }); // on
            state.PauseTiming();
            // Switches the filter off untimed, so the next timed event switches it on again.
            list.handle(rt::Event { rt::EventKind::Accepted, list.def().buttons.showTagged }); // off
            state.ResumeTiming();
        }
    });
}

void TaggedFill_Plain(benchmark::State& state)
{
    Plain plain;
    const int page = rowsOfPage();
    for (auto _ : state) {
        sqlite3_bind_int64(plain.tagged, 1, shared::CurrentTagUser());
        sqlite3_bind_int(plain.tagged, 2, page);
        readAll(plain.tagged);
    }
}

} // namespace

BENCHMARK(DateLocate_List)->Iterations(probeCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(DateLocate_Plain)->Iterations(probeCount)->Unit(benchmark::kMicrosecond);
// One page per pass, 1,000 in a row, the same count as on the plain side so that both cover a like
// stretch of the file.
BENCHMARK(DatePageDown_List)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DatePageDown_Plain)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TaggedFill_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(TaggedFill_Plain)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
