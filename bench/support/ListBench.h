#pragma once
// What the list benchmarks share: running a list from its definition on a runtime thread of
// its own with the benchmark's body inside the open window, and stepping a plain statement
// through its rows the way a page is filled.

#include "data/Globals.h"
#include "runtime/storage/DataFolder.h"
#include "runtime/ui/Scheduler.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/TestApplication.h"
#include "shared/lists/ListProcedure.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
#include <random>
#include <sqlite3.h>
#include <vector>

namespace bench_support {

// Opens the list over the folder, runs `body` once the window is open, then closes it.
inline void insideList(const QString& folder, shared::ListDef def, const std::function<void(shared::ListProcedure&)>& body)
{
    rt::testing::ensureApplication();
    rt::setDataFolder(folder);
    data::initGlobals();
    rt::runMainLine([&] {
        auto opened = def.afterEvent;
        def.afterEvent = [&, opened](shared::ListProcedure& list, const rt::Event& e) {
            if (opened)
                opened(list, e);
            if (e.kind != rt::EventKind::OpenWindow)
                return;
            body(list);
            list.window().post(rt::EventKind::CloseWindow);
        };
        shared::ListProcedure list(std::move(def));
        list.run();
    });
}

// Steps a statement to its end, touching every column as a page row would; the first
// column (the record number) of each row.
inline std::vector<std::int64_t> readAll(sqlite3_stmt* st)
{
    std::vector<std::int64_t> recnos;
    std::int64_t sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sum += sqlite3_column_type(st, c) == SQLITE_INTEGER ? sqlite3_column_int64(st, c)
                                                                : sqlite3_column_bytes(st, c);
        recnos.push_back(sqlite3_column_int64(st, 0));
    }
    sqlite3_reset(st);
    benchmark::DoNotOptimize(sum);
    return recnos;
}

// On the list's tab `tab`, one locator accepted at a random one of `values` per iteration.
inline void locateAtRandom(benchmark::State& state, shared::ListProcedure& list, int tab, const std::vector<QString>& values)
{
    std::mt19937 rng(1066);
    list.window().setChoice(list.def().sheet, tab);
    list.RefreshList();
    const shared::ListOrderDef* order = nullptr;
    for (const shared::ListOrderDef& o : list.def().orders)
        if (o.tab == tab)
            order = &o;
    for (auto _ : state) {
        order->keyField.set(values[rng() % values.size()]);
        list.handle(rt::Event { rt::EventKind::Accepted, order->locator });
    }
}

// The same reads in plain SQLite: `pageAt` binds a value and a row count, per iteration.
inline void pageAtRandom(benchmark::State& state, sqlite3_stmt* pageAt, const std::vector<QString>& values, int page)
{
    std::mt19937 rng(1066);
    for (auto _ : state) {
        const QByteArray v = values[rng() % values.size()].toUtf8();
        sqlite3_bind_text(pageAt, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(pageAt, 2, page);
        readAll(pageAt);
    }
}

// The user's press of one of the list's buttons.
inline void press(shared::ListProcedure& list, int button)
{
    list.handle(rt::Event { rt::EventKind::Accepted, button });
}

// "Unta&g All" per iteration, each over the list that "Tag &All" (untimed) tagged first.
inline void untagAllList(benchmark::State& state, shared::ListProcedure& list)
{
    for (auto _ : state) {
        state.PauseTiming();
        press(list, list.def().buttons.tagAll);
        state.ResumeTiming();
        press(list, list.def().buttons.untagAll);
    }
}

// One page-down of the list per iteration.
inline void pageDownList(benchmark::State& state, shared::ListProcedure& list)
{
    for (auto _ : state)
        list.handle(rt::Event { rt::EventKind::PageDown, list.def().list });
}

// The same in plain SQLite: `after` binds the last row's key text and record number and a
// row count, and reads on from there; `keyColumn` names its column of the key text.
inline void pageDownPlain(benchmark::State& state, sqlite3_stmt* after, const char* keyColumn, int page)
{
    int key = 0;
    for (int c = 0; c < sqlite3_column_count(after); ++c)
        if (qstrcmp(sqlite3_column_name(after, c), keyColumn) == 0)
            key = c;
    QByteArray text;
    std::int64_t recno = 0;
    for (auto _ : state) {
        sqlite3_bind_text(after, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(after, 2, recno);
        sqlite3_bind_int(after, 3, page);
        std::int64_t sum = 0;
        while (sqlite3_step(after) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(after); ++c)
                sum += sqlite3_column_bytes(after, c);
            recno = sqlite3_column_int64(after, 0);
            text = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(after, key)));
        }
        sqlite3_reset(after);
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace bench_support
