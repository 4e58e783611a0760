// The session window's text report of a full session (25 grains, hops and
// extras, a 50-step mash, every section on) to a file, with the inventory
// analysis loading the ingredient databases of the program folder as the
// command does each time.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench_folder.h"
#include "full_documents.h"
#include "reports/report_text.h"
#include "reports/session_text_report.h"
#include "session/session_inventory.h"
#include "shell/program_state.h"

namespace kettrel::bench {
namespace {

void BM_SessionTextReport(benchmark::State& bench)
{
    const ProgramFolder folder;
    ProgramState state;
    state.programFolder = folder.Path();
    FillRecipe(state);
    state.sessionPrintOptions.options.fill(1);
    CurrentSession& s = state.session;
    SetText(s.waterWork.yourWater.name, "Home Tap");
    s.waterWork.saltAmounts[kSaltGypsum] = 1.0f;
    s.waterUsage.spargeAmount = 4.0f;
    s.recordedVolume = 5.0f;
    s.measuredOg = 1.050f;
    s.measuredFg = 1.012f;
    s.fermentation.secondaryDays = 7;
    s.bottling.bottledOn = 1;
    s.bottling.keggedOn = 1;
    SetText(s.notes.slots[0], std::string(3000, 'n'));
    SetText(state.recipe.notes, std::string(3000, 'r'));
    SilentPrompts prompts;
    const std::string path = folder.Path() + "session.txt";
    for (auto _ : bench) {
        const InventoryTables tables(state.recipe, state.programFolder, state.databaseProblemsReported, prompts);
        const SessionReportSources sources{state.recipe,
                                           state.session,
                                           state.grainBillValues,
                                           state.sessionPrintOptions,
                                           state.liveSettings,
                                           1,
                                           1,
                                           state.waterNeededResults,
                                           state.mash.simpleMashWorkingCopy,
                                           tables.Stock()};
        benchmark::DoNotOptimize(WriteSessionTextReport(sources, path, kReportToFile, nullptr, prompts));
    }
}
BENCHMARK(BM_SessionTextReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kettrel::bench
