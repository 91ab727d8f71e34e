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

#include <QString>
#include <benchmark/benchmark.h>
#include <functional>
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

} // namespace bench_support
