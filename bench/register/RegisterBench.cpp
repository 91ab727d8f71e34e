// The check register and the monthly drafts as PRINTEDCHECKS and MONTHLYDRAFTS build them, on a
// CHECKS file of 100,000 generated checks (90% printed, 10,000 drafts with drafts left), each
// case side by side with plain SQLite doing the same reads and writes:
//   Open        the first page with its marks and the ends of the order its thumb stops span (the
//               drafts also their total of tagged drafts)
//   Locate      a page filled after a locator at random values, on each of the six tabs
//   PageDown    1,000 page-downs in first-name order
//   TagAll      "Tag &All" over the printed checks, then "Unta&g All", then "Sho&w Tagged"
//               with 1,000 of them tagged
//   DraftTotal  1,000 drafts tagged one by one, the total of the tagged drafts after each
#include "GeneratedNames.h"
#include "ListBench.h"
#include "checks/CheckRegisterLists.h"
#include "data/Catalogue.h"
#include "runtime/storage/KeyCollation.h"
#include "shared/tags/Tagging.h"

#include <QTemporaryDir>
#include <random>

namespace {

constexpr int checkCount = 100000;
constexpr int locateCount = 200;
constexpr int tagCount = 1000;
constexpr shared::TagTableNumber registerTags = 2, draftTags = 8;

using bench_support::readAll;
using bench_support::press;
using bench_support::syllables;

// The columns of the six tabs, and each generated printed check's values in them.
const char* const kTabColumns[]
    = { "FIRSTNAME", "LASTNAME", "CHECKID", "CHECKDATE", "CHECKNUMBER", "COMPANYNAME" };

std::vector<std::vector<QString>>& tabValues()
{
    static std::vector<std::vector<QString>> values(6);
    return values;
}

std::vector<std::int32_t>& drafts() // record numbers of the drafts with drafts left
{
    static std::vector<std::int32_t> records;
    return records;
}

const QString& folder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        rt::setDataFolder(dir.path());
        data::initGlobals();
        std::mt19937 rng(1801);
        data::CHECKS.create();
        data::CHECKS.open();
        data::CHECKS.beginBulk();
        for (int i = 1; i <= checkCount; ++i) {
            data::CHECKS.clear();
            const QString values[6] = { syllables(rng, 2), syllables(rng, 2 + int(rng() % 3)),
                QString::number(i), QString::number(70000 + rng() % 20000),
                QString::number(1000 + rng() % 90000), syllables(rng, 3) + QStringLiteral(" Ltd") };
            data::CHE_FIRSTNAME.set(values[0]);
            data::CHE_LASTNAME.set(values[1]);
            data::CHE_CHECKID.set(i);
            data::CHE_CHECKDATE.set(values[3]);
            data::CHE_CHECKNUMBER.set(values[4]);
            data::CHE_COMPANYNAME.set(values[5]);
            data::CHE_AMOUNT.set(rt::Decimal::fromScaled(std::int64_t(100 + rng() % 99900), 2));
            const bool printed = i % 10 != 0;
            data::CHE_DONE.set(printed ? u"Y" : u"");
            // Every tenth check a draft, printed or not; the others have none left.
            const bool draft = i % 10 == 3;
            data::CHE_X1.set(QString::number(1 + rng() % 28));
            data::CHE_X2.set(draft ? QString::number(1 + rng() % 24) : QStringLiteral("0"));
            data::CHECKS.add();
            if (draft)
                drafts().push_back(std::int32_t(data::CHECKS.recordNumber()));
            if (printed)
                for (int t = 0; t < 6; ++t)
                    tabValues()[std::size_t(t)].push_back(values[t]);
        }
        data::CHECKS.endBulk();
        data::CHECKS.close();
        shared::NEWTAG_(registerTags); // the tag file, for the plain reads
        return dir.path();
    }();
    return path;
}

void insideRegister(const std::function<void(shared::ListProcedure&)>& body)
{
    bench_support::insideList(folder(), checks::printedChecksDefinition(), body);
}

void insideDrafts(const std::function<void(shared::ListProcedure&)>& body)
{
    static rt::Value total;
    bench_support::insideList(folder(), checks::monthlyDraftsDefinition(total), body);
}

struct Plain {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> pageAt; // per tab: a page of printed checks at or after a value
    sqlite3_stmt* after = nullptr; // the page after a row, in first-name order
    sqlite3_stmt* marks = nullptr;
    sqlite3_stmt* draftPage = nullptr;
    sqlite3_stmt* draftTotal = nullptr;
    sqlite3_stmt* tagAll = nullptr;
    sqlite3_stmt* untagAll = nullptr;
    sqlite3_stmt* tagged = nullptr; // the first page of tagged printed checks
    sqlite3_stmt* tagOne = nullptr;
    // The first-name ends of the printed checks and of the drafts, as the list's thumb stops take them.
    sqlite3_stmt* ends[4] = {};
    Plain()
    {
        sqlite3_open_v2((folder() + QStringLiteral("/CHECKS.TPS")).toUtf8().constData(), &db,
            SQLITE_OPEN_READWRITE, nullptr);
        rt::registerKeyCollation(db);
        const QByteArray tags = (folder() + QStringLiteral("/TagFile_.TPS")).toUtf8();
        sqlite3_exec(db, ("ATTACH '" + tags + "' AS tags").constData(), nullptr, nullptr, nullptr);
        auto prepare = [this](const QByteArray& sql) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            return st;
        };
        for (const char* c : kTabColumns) {
            const bool text = qstrcmp(c, "CHECKID") != 0 && qstrcmp(c, "CHECKDATE") != 0;
            const QByteArray col = QByteArray(c) + (text ? " COLLATE KEYTEXT" : "");
            // The keys of check id, date and number are optional: their indexes hold only
            // the records with a value.
            const bool optional = !text || qstrcmp(c, "CHECKNUMBER") == 0;
            const QByteArray inKey = optional ? " AND (" + QByteArray(c) + (text ? " <> '')" : " <> 0)") : "";
            pageAt.push_back(prepare(QByteArray("SELECT * FROM CHECKS WHERE DONE = 'Y'") + inKey + " AND "
                + col + " >= ? ORDER BY " + col + ", recno LIMIT ?"));
        }
        after
            = prepare("SELECT * FROM CHECKS WHERE DONE = 'Y' AND (FIRSTNAME, recno) > (? COLLATE KEYTEXT, ?) "
                      "ORDER BY FIRSTNAME COLLATE KEYTEXT, recno LIMIT ?");
        marks = prepare("SELECT VAL FROM tags.TAGFILE WHERE USR = ? AND TBL = ? AND PTR = ?");
        draftPage
            = prepare("SELECT * FROM CHECKS WHERE CAST(X2 AS REAL) > 0 ORDER BY FIRSTNAME COLLATE KEYTEXT, "
                      "recno LIMIT ?");
        draftTotal = prepare("SELECT SUM(c.AMOUNT) FROM tags.TAGFILE t JOIN CHECKS c ON c.recno = t.PTR "
                             "WHERE t.USR = ? AND t.TBL = 8 AND CAST(c.X2 AS REAL) > 0");
        tagAll
            = prepare("INSERT OR IGNORE INTO tags.TAGFILE (USR, TBL, PTR, VAL) SELECT ?, 2, recno, FIRSTNAME "
                      "FROM CHECKS WHERE DONE = 'Y'");
        untagAll = prepare("DELETE FROM tags.TAGFILE WHERE USR = ? AND TBL = 2 AND PTR IN "
                           "(SELECT recno FROM CHECKS WHERE DONE = 'Y')");
        tagged = prepare(
            "SELECT c.* FROM CHECKS c JOIN tags.TAGFILE t ON t.PTR = c.recno AND t.USR = ? AND t.TBL = 2 "
            "WHERE c.DONE = 'Y' ORDER BY c.FIRSTNAME COLLATE KEYTEXT, c.recno LIMIT ?");
        tagOne = prepare("INSERT OR IGNORE INTO tags.TAGFILE (USR, TBL, PTR, VAL) VALUES (?, 8, ?, '')");
        const char* const filters[] = { "DONE = 'Y'", "CAST(X2 AS REAL) > 0" };
        for (int i = 0; i < 4; ++i)
            ends[i] = prepare(QByteArray("SELECT FIRSTNAME FROM CHECKS WHERE ") + filters[i / 2]
                + " ORDER BY FIRSTNAME COLLATE KEYTEXT" + (i % 2 ? " DESC, recno DESC" : ", recno")
                + " LIMIT 1");
    }
    ~Plain()
    {
        for (sqlite3_stmt* s : pageAt)
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : { after, marks, draftPage, draftTotal, tagAll, untagAll, tagged, tagOne })
            sqlite3_finalize(s);
        for (sqlite3_stmt* s : ends)
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
    void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // Steps a statement with the user bound first.
    void run(sqlite3_stmt* st)
    {
        sqlite3_bind_int64(st, 1, shared::CurrentTagUser());
        readAll(st);
    }
    // A page (its row count bound as parameter `limit`) and the mark of each of its rows.
    void pageWithMarks(sqlite3_stmt* page, int limit, int rows, shared::TagTableNumber table)
    {
        sqlite3_bind_int(page, limit, rows);
        for (std::int64_t recno : readAll(page)) {
            sqlite3_bind_int64(marks, 1, shared::CurrentTagUser());
            sqlite3_bind_int(marks, 2, table);
            sqlite3_bind_int64(marks, 3, recno);
            readAll(marks);
        }
    }
};

int rowsOfPage()
{
    static int rows = 0;
    if (rows == 0)
        insideRegister([](shared::ListProcedure& l) { rows = l.page().size(); });
    return rows;
}

// The list rebuilt from the file, as when it opens.
void rebuild(benchmark::State& state, shared::ListProcedure& list)
{
    for (auto _ : state) {
        list.forceRefresh();
        list.RefreshList();
    }
}

void Open_Register(benchmark::State& state)
{
    folder();
    insideRegister([&](shared::ListProcedure& list) { rebuild(state, list); });
}

void Open_RegisterPlain(benchmark::State& state)
{
    Plain plain;
    const int page = rowsOfPage();
    for (auto _ : state) {
        sqlite3_bind_text(plain.pageAt[0], 1, "", 0, SQLITE_STATIC);
        plain.pageWithMarks(plain.pageAt[0], 2, page, registerTags);
        readAll(plain.ends[0]);
        readAll(plain.ends[1]);
    }
}

void Open_Drafts(benchmark::State& state)
{
    folder();
    insideDrafts([&](shared::ListProcedure& list) { rebuild(state, list); });
}

void Open_DraftsPlain(benchmark::State& state)
{
    Plain plain;
    const int page = rowsOfPage();
    for (auto _ : state) {
        plain.pageWithMarks(plain.draftPage, 1, page, draftTags);
        plain.run(plain.draftTotal);
        readAll(plain.ends[2]);
        readAll(plain.ends[3]);
    }
}

void Locate_Register(benchmark::State& state)
{
    const int tab = int(state.range(0));
    const std::vector<QString>& values = (folder(), tabValues()[std::size_t(tab - 1)]);
    insideRegister(
        [&](shared::ListProcedure& list) { bench_support::locateAtRandom(state, list, tab, values); });
}

void Locate_RegisterPlain(benchmark::State& state)
{
    const int tab = int(state.range(0));
    Plain plain;
    bench_support::pageAtRandom(
        state, plain.pageAt[std::size_t(tab - 1)], tabValues()[std::size_t(tab - 1)], rowsOfPage());
}

void PageDown_Register(benchmark::State& state)
{
    folder();
    insideRegister([&](shared::ListProcedure& list) {
        for (auto _ : state)
            list.handle(rt::Event { rt::EventKind::PageDown, list.def().list });
    });
}

void PageDown_RegisterPlain(benchmark::State& state)
{
    Plain plain;
    bench_support::pageDownPlain(state, plain.after, "FIRSTNAME", rowsOfPage());
}

void TagAll_Register(benchmark::State& state)
{
    folder();
    insideRegister([&](shared::ListProcedure& list) {
        for (auto _ : state) {
            press(list, list.def().buttons.tagAll);
            state.PauseTiming();
            shared::NEWTAG_(registerTags);
            state.ResumeTiming();
        }
    });
}

void TagAll_RegisterPlain(benchmark::State& state)
{
    Plain plain;
    for (auto _ : state) {
        plain.exec("BEGIN IMMEDIATE");
        plain.run(plain.tagAll);
        plain.exec("COMMIT");
        state.PauseTiming();
        plain.exec("DELETE FROM tags.TAGFILE WHERE TBL = 2");
        state.ResumeTiming();
    }
}

void UntagAll_Register(benchmark::State& state)
{
    folder();
    insideRegister([&](shared::ListProcedure& list) {
        bench_support::untagAllList(state, list);
    });
}

void UntagAll_RegisterPlain(benchmark::State& state)
{
    Plain plain;
    for (auto _ : state) {
        state.PauseTiming();
        plain.exec("BEGIN IMMEDIATE");
        plain.run(plain.tagAll);
        plain.exec("COMMIT");
        state.ResumeTiming();
        plain.exec("BEGIN IMMEDIATE");
        plain.run(plain.untagAll);
        plain.exec("COMMIT");
    }
}

// One printed check in a hundred tagged (the records were added in order, so a record's
// number is its place).
void tagEveryHundredth()
{
    shared::NEWTAG_(registerTags);
    for (int r = 1; r <= checkCount; r += 100)
        shared::SetTag_(registerTags, shared::RecordPointer(r), QString());
}

void ShowTagged_Register(benchmark::State& state)
{
    folder();
    insideRegister([&](shared::ListProcedure& list) {
        tagEveryHundredth();
        for (auto _ : state) {
            press(list, list.def().buttons.showTagged); // the tagged ones
            state.PauseTiming();
            press(list, list.def().buttons.showTagged); // all again
            state.ResumeTiming();
        }
        shared::NEWTAG_(registerTags);
    });
}

void ShowTagged_RegisterPlain(benchmark::State& state)
{
    folder();
    tagEveryHundredth();
    Plain plain;
    const int page = rowsOfPage();
    for (auto _ : state) {
        sqlite3_bind_int64(plain.tagged, 1, shared::CurrentTagUser());
        sqlite3_bind_int(plain.tagged, 2, page);
        readAll(plain.tagged);
    }
    plain.exec("DELETE FROM tags.TAGFILE WHERE TBL = 2");
}

// Down the drafts, each tagged with "&Tag" in turn.
void DraftTotal_Drafts(benchmark::State& state)
{
    folder();
    insideDrafts([&](shared::ListProcedure& list) {
        for (auto _ : state) {
            for (int i = 0; i < tagCount; ++i) {
                press(list, list.def().buttons.tag);
                list.handle(rt::Event { rt::EventKind::ScrollDown, list.def().list });
            }
            state.PauseTiming();
            shared::NEWTAG_(draftTags);
            state.ResumeTiming();
        }
    });
}

void DraftTotal_DraftsPlain(benchmark::State& state)
{
    Plain plain;
    for (auto _ : state) {
        for (int i = 0; i < tagCount; ++i) {
            sqlite3_bind_int64(plain.tagOne, 1, shared::CurrentTagUser());
            sqlite3_bind_int64(plain.tagOne, 2, drafts()[std::size_t(i)]);
            readAll(plain.tagOne);
            plain.run(plain.draftTotal);
        }
        state.PauseTiming();
        plain.exec("DELETE FROM tags.TAGFILE WHERE TBL = 8");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(Open_Register)->Unit(benchmark::kMillisecond);
BENCHMARK(Open_RegisterPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(Open_Drafts)->Unit(benchmark::kMillisecond);
BENCHMARK(Open_DraftsPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(Locate_Register)->DenseRange(1, 6)->Iterations(locateCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(Locate_RegisterPlain)->DenseRange(1, 6)->Iterations(locateCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageDown_Register)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageDown_RegisterPlain)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TagAll_Register)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TagAll_RegisterPlain)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(UntagAll_Register)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(UntagAll_RegisterPlain)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowTagged_Register)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowTagged_RegisterPlain)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(DraftTotal_Drafts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DraftTotal_DraftsPlain)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
