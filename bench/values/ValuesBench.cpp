// Formatting and reading back a million values through the pictures lists and reports use
// most, next to snprintf("%10.2f") and strtod on the same numbers.

#include "runtime/values/Dates.h"
#include "runtime/values/Picture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int count = 1'000'000;

struct Sample {
    std::vector<rt::Decimal> amounts; // -9,999.99 .. 99,999.99: all fit "@n$10.2"
    std::vector<double> doubles; // the same amounts
    std::vector<rt::Decimal> days; // 1950 .. 2050
    std::vector<rt::Decimal> phones; // ten digits
};

const Sample& sample()
{
    static const Sample s = [] {
        Sample s;
        std::uint64_t seed = 0x9E3779B97F4A7C15ull;
        auto next = [&] {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            return seed >> 33;
        };
        const rt::DayNumber first = rt::dateFromYmd(1950, 1, 1), last = rt::dateFromYmd(2050, 12, 31);
        for (int i = 0; i < count; ++i) {
            const std::int64_t cents = std::int64_t(next() % 10'999'999) - 999'999;
            s.amounts.push_back(rt::Decimal::fromScaled(cents, 2));
            s.doubles.push_back(double(cents) / 100);
            s.days.push_back(
                rt::Decimal::fromInt(first + std::int64_t(next() % std::uint64_t(last - first + 1))));
            s.phones.push_back(rt::Decimal::fromInt(2'000'000'000 + std::int64_t(next() % 7'999'999'999ull)));
        }
        return s;
    }();
    return s;
}

const std::vector<rt::Decimal>& valuesFor(const char16_t* picture)
{
    const rt::Picture p = *rt::Picture::parse(picture);
    switch (p.kind()) {
    case rt::PictureKind::Date:
        return sample().days;
    case rt::PictureKind::Pattern:
        return sample().phones;
    default:
        return sample().amounts;
    }
}

void format(benchmark::State& state, const char16_t* picture)
{
    const rt::Picture p = *rt::Picture::parse(picture);
    const auto& values = valuesFor(picture);
    for (auto _ : state)
        for (const rt::Decimal& v : values) {
            QString shown = p.format(v);
            benchmark::DoNotOptimize(shown);
        }
    state.SetItemsProcessed(state.iterations() * count);
}

void readBack(benchmark::State& state, const char16_t* picture)
{
    const rt::Picture p = *rt::Picture::parse(picture);
    std::vector<QString> shown;
    shown.reserve(count);
    for (const rt::Decimal& v : valuesFor(picture))
        shown.push_back(p.format(v));
    for (auto _ : state)
        for (const QString& s : shown) {
            auto value = p.read(s);
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * count);
}

void snprintfFormat(benchmark::State& state)
{
    char buf[64];
    const auto& values = sample().doubles;
    for (auto _ : state)
        for (const double v : values) {
            std::snprintf(buf, sizeof buf, "%10.2f", v);
            benchmark::DoNotOptimize(buf);
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * count);
}

void strtodReadBack(benchmark::State& state)
{
    std::vector<std::array<char, 16>> shown(count);
    const auto& values = sample().doubles;
    for (int i = 0; i < count; ++i)
        std::snprintf(shown[i].data(), shown[i].size(), "%10.2f", values[i]);
    for (auto _ : state)
        for (const auto& s : shown) {
            double v = std::strtod(s.data(), nullptr);
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(snprintfFormat)->Name("format/snprintf %10.2f")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(format, money, u"@n$10.2")->Name("format/@n$10.2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(format, signed, u"@n-10.2")->Name("format/@n-10.2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(format, date, u"@D1")->Name("format/@D1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(format, phone, u"@P(###)-###-####P")
    ->Name("format/@P(###)-###-####P")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(strtodReadBack)->Name("read/strtod")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readBack, money, u"@n$10.2")->Name("read/@n$10.2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readBack, signed, u"@n-10.2")->Name("read/@n-10.2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readBack, date, u"@D1")->Name("read/@D1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readBack, phone, u"@P(###)-###-####P")
    ->Name("read/@P(###)-###-####P")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
