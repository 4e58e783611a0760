// Filling and sorting full database lists (999 records, the most a database
// takes): what a heading click and the refill after it cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "databases/database_sort.h"
#include "databases/list_lines.h"
#include "model/settings.h"

namespace {

using namespace kettrel;

constexpr int32_t kRecords = kDatabaseRecordLimit;

// Few distinct names and origins, so that the tie passes have work to do.
std::unique_ptr<HopTable> FullHopTable()
{
    auto table = std::make_unique<HopTable>();
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> any(0, 59);
    for (int32_t i = 0; i < kRecords; ++i) {
        HopRecord& h = table->slots[static_cast<std::size_t>(i)];
        SetText(h.name, Format("Hop %d", any(rng)));
        SetText(h.origin, Format("Origin %d", any(rng) % 6));
        h.alpha = static_cast<float>(any(rng)) / 4.0f;
        h.type = static_cast<uint8_t>(any(rng) % 4);
        SetHopForm(h, static_cast<uint8_t>(any(rng) % 3));
        h.stock = static_cast<float>(any(rng) % 5);
    }
    table->count = kRecords;
    return table;
}

std::unique_ptr<StyleTable> FullStyleTable()
{
    auto table = std::make_unique<StyleTable>();
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> any(0, 99);
    for (int32_t i = 0; i < kRecords; ++i) {
        StyleRecord& s = table->slots[static_cast<std::size_t>(i)];
        s.categoryNumber = static_cast<int16_t>(any(rng) % 30);
        s.subCategoryLetter[0] = static_cast<char>('A' + any(rng) % 6);
        SetText(s.categoryName, Format("Category %d", s.categoryNumber));
        SetText(s.styleName, Format("Style %d", any(rng)));
        s.type = static_cast<uint8_t>(any(rng) % 6);
    }
    table->count = kRecords;
    return table;
}

// Every heading of the hop list clicked in turn: each click sorts the whole
// table by a chain of three or four keys.
void BM_HopHeadingClicks(benchmark::State& state)
{
    auto table = FullHopTable();
    HopSortStateRecord sortState;
    uint8_t column = 0;
    for (auto _ : state) {
        HopHeadingClick(sortState, column, *table, DatabaseList::Maintenance);
        column = static_cast<uint8_t>((column + 1) % kHopColumnCount);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HopHeadingClicks)->Unit(benchmark::kMicrosecond);

// The storage order of the largest records, from a shuffled table each time.
void BM_StyleStorageOrder(benchmark::State& state)
{
    const auto shuffled = FullStyleTable();
    auto table = std::make_unique<StyleTable>();
    for (auto _ : state) {
        state.PauseTiming();
        *table = *shuffled;
        state.ResumeTiming();
        SortStyleStorageOrder(*table);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StyleStorageOrder)->Unit(benchmark::kMicrosecond);

void BM_FillHopList(benchmark::State& state)
{
    const auto table = FullHopTable();
    LiveSettings live;
    live.hopUnits = 0;  // grams: a conversion on every line
    std::vector<std::string> lines;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillHopDatabaseList(lines, *table, 1, 0, live));
    }
}
BENCHMARK(BM_FillHopList)->Unit(benchmark::kMicrosecond);

}  // namespace
