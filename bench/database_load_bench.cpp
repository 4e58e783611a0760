// Loading all seven database files, as a program folder holds them with the
// default data. The tables are allocated once, as their users keep them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "bench_folder.h"
#include "base/file_io.h"
#include "databases/database_tables.h"

namespace {

using namespace kettrel;

using Folder = bench::ProgramFolder;

// The seven databases a program folder holds, allocated once.
struct SevenDatabases {
    MaltDatabase malts;
    HopDatabase hops;
    YeastDatabase yeasts;
    WaterProfileDatabase waters;
    ExtraDatabase extras;
    StyleDatabase aha;
    StyleDatabase bjcp;

    SevenDatabases()
    {
        AllocateMaltDatabase(malts);
        AllocateHopDatabase(hops);
        AllocateYeastDatabase(yeasts);
        AllocateWaterProfileDatabase(waters);
        AllocateExtraDatabase(extras);
        AllocateStyleDatabase(aha);
        AllocateStyleDatabase(bjcp);
    }
    void LoadAll(const std::string& folder)
    {
        LoadMaltDatabase(malts, folder);
        LoadHopDatabase(hops, folder);
        LoadYeastDatabase(yeasts, folder);
        LoadWaterProfileDatabase(waters, folder);
        LoadExtraDatabase(extras, folder);
        LoadStyleDatabase(aha, folder, StyleSet::Aha);
        LoadStyleDatabase(bjcp, folder, StyleSet::Bjcp);
    }
    bool SaveAll(const std::string& folder)
    {
        const bool saved[] = {bench::Saved(SaveMaltDatabase(malts, folder)),
                              bench::Saved(SaveHopDatabase(hops, folder)),
                              bench::Saved(SaveYeastDatabase(yeasts, folder)),
                              bench::Saved(SaveWaterProfileDatabase(waters, folder)),
                              bench::Saved(SaveExtraDatabase(extras, folder)),
                              bench::Saved(SaveStyleDatabase(aha, folder, StyleSet::Aha)),
                              bench::Saved(SaveStyleDatabase(bjcp, folder, StyleSet::Bjcp))};
        return std::all_of(std::begin(saved), std::end(saved), [](bool s) { return s; });
    }
    int32_t Records() const
    {
        return malts.live->count + hops.live->count + yeasts.live->count + waters.live->count + extras.live->count +
               aha.live->count + bjcp.live->count;
    }
};

void LoadAllSevenDatabases(benchmark::State& state)
{
    const Folder folder;
    SevenDatabases db;
    for (auto _ : state) {
        db.LoadAll(folder.Path());
        benchmark::DoNotOptimize(db.malts.live->slots.data());
        benchmark::DoNotOptimize(db.bjcp.live->slots.data());
    }
    state.counters["records"] = db.Records();
}
BENCHMARK(LoadAllSevenDatabases)->Unit(benchmark::kMillisecond);

// The seven databases saved over the files they were loaded from, as the
// maintenance windows' Save does: each file checked to be the version read,
// written and hashed.
void SaveAllSevenDatabases(benchmark::State& state)
{
    const Folder folder;
    SevenDatabases db;
    db.LoadAll(folder.Path());
    for (auto _ : state) {
        if (!db.SaveAll(folder.Path())) {
            state.SkipWithError("a database was not saved");
            break;
        }
    }
}
BENCHMARK(SaveAllSevenDatabases)->Unit(benchmark::kMillisecond);

// The seven files' bytes, read plainly: what a load costs at the least.
std::size_t ReadSevenFiles(const std::string& folder)
{
    const char* const names[] = {kMaltDatabaseFileName, kHopDatabaseFileName, kYeastDatabaseFileName,
                                 kWaterProfileDatabaseFileName, kExtraDatabaseFileName, kAhaStyleDatabaseFileName,
                                 kBjcpStyleDatabaseFileName};
    std::size_t bytes = 0;
    for (const char* name : names) {
        const auto file = ReadWholeFile(folder + name);
        bytes += file ? file->size() : 0;
        benchmark::DoNotOptimize(file);
    }
    return bytes;
}

// Only reading the seven files' bytes, the share of the load above that is
// file I/O.
void ReadSevenDatabaseFiles(benchmark::State& state)
{
    const Folder folder;
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = ReadSevenFiles(folder.Path());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ReadSevenDatabaseFiles)->Unit(benchmark::kMillisecond);

// 999 records in every database, saved.
void SaveFullDatabases(SevenDatabases& db, const std::string& folder)
{
    db.malts.live->count = db.hops.live->count = db.yeasts.live->count = db.waters.live->count =
        db.extras.live->count = db.aha.live->count = db.bjcp.live->count = kDatabaseRecordLimit;
    for (MaltRecord& m : db.malts.live->slots) {
        m.potential = 1.037f;
        m.coarseGrindYield = 78.5f;
    }
    if (!db.SaveAll(folder))
        std::abort();
}

// The same with 999 records in every database.
void LoadAllSevenFullDatabases(benchmark::State& state)
{
    const Folder folder;
    SevenDatabases db;
    SaveFullDatabases(db, folder.Path());
    for (auto _ : state) {
        db.LoadAll(folder.Path());
        benchmark::DoNotOptimize(db.malts.live->slots.data());
        benchmark::DoNotOptimize(db.bjcp.live->slots.data());
    }
    state.counters["records"] = db.Records();
}
BENCHMARK(LoadAllSevenFullDatabases)->Unit(benchmark::kMillisecond);

// Only reading the bytes of the seven full files, beside the load above.
void ReadSevenFullDatabaseFiles(benchmark::State& state)
{
    const Folder folder;
    {
        SevenDatabases db;
        SaveFullDatabases(db, folder.Path());
    }
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = ReadSevenFiles(folder.Path());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ReadSevenFullDatabaseFiles)->Unit(benchmark::kMillisecond);

}  // namespace
