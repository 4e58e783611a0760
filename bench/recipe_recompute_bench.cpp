// The recomputation the recipe window runs after one edit of a full recipe
// (25 grains, 25 hops, 25 extras, 50 mash steps): the grain bill's gravity in
// the batch and the wort size, the step mash and the simple mash's infusion
// spikes, every hop's bitterness and the colour estimate. It must stay
// far below one screen frame and must not touch the heap.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "base/byte_codec.h"
#include "mash/mash_state.h"
#include "mash/simple_mash.h"
#include "mash/step_mash.h"
#include "model/bitterness.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/settings.h"
#include "recipe/recipe_colour.h"
#include "shell/program_state.h"
#include "shell/system_settings.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every heap allocation of the process, so that the timed loop can
// prove it makes none. (GCC takes the replacement pair's malloc and free for
// a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kettrel {
namespace {

void FillRecipe(ProgramState& state)
{
    CurrentRecipe& r = state.recipe;
    r.batchSize = 5.0f;
    r.wortSize = 6.5f;
    r.efficiency = 0.72f;
    r.boilMinutes = 60;
    for (int i = 0; i < kRecipeListCapacity; ++i) {
        RecipeGrainEntry grain;
        SetText(grain.malt.name, "Malt");
        grain.malt.type = static_cast<uint8_t>(i % 4 + 1);  // grains, extracts, sugars, others
        grain.malt.mustMash = static_cast<uint8_t>(i % 2);
        grain.malt.potential = 1.030f + 0.0004f * static_cast<float>(i);
        grain.malt.color = 1.5f + 3.0f * static_cast<float>(i);
        grain.malt.moisture = 4.0f;
        grain.malt.coarseGrindYield = 72.0f;
        grain.weight = 0.2f + 0.05f * static_cast<float>(i);
        InsertGrainEntry(r, r.grainCount, grain);

        RecipeHopEntry hop;
        SetText(hop.hop.name, "Hop");
        SetHopForm(hop.hop, static_cast<uint8_t>(i % 3));
        hop.alphaUsed = 3.0f + 0.4f * static_cast<float>(i);
        hop.amount = 0.25f + 0.05f * static_cast<float>(i);
        hop.boilMinutes = static_cast<int16_t>(i * 3 - 8);  // dry hops up to first wort and mash hops
        InsertHopEntry(r, r.hopCount, hop);

        RecipeExtraEntry extra;
        SetText(extra.extra.name, "Extra");
        extra.amount = 1.0f;
        InsertExtraEntry(r, r.extraCount, extra);
    }

    // A full step mash: the dough-in, then infusions and decoctions climbing
    // a degree or two at a time.
    r.useStepMash = 1;
    r.mash.grainTemp = 65;
    r.mash.thermalMass = 0.5f;
    r.mash.doughInWater = 16.0f;
    r.mash.doughInGallons = 4.0f;
    r.mash.stepCount = kMaxMashSteps;
    for (int i = 0; i < kMaxMashSteps; ++i) {
        MashStepRecord& step = r.mash.steps[static_cast<std::size_t>(i)];
        step.heatType = i % 3 == 2 ? kMashHeatDecoction : kMashHeatInfusion;
        step.startTemp = 104 + i;
        step.stopTemp = 104 + i;
        step.heatTemp = step.heatType == kMashHeatDecoction ? 212 : 200;
        step.restMinutes = 5;
        step.stepMinutes = 2;
        step.ratio = step.heatType == kMashHeatDecoction ? 1.0f : 0.0f;
    }

    // A multi-step simple mash with all four infusion spikes.
    r.simpleMash.mashType = SimpleMashType::MultiStep;
    r.simpleMash.doughIn = {104, 10};
    r.simpleMash.acidRest = {104, 15};
    r.simpleMash.proteinRest = {122, 20};
    r.simpleMash.intermediateRest = {140, 20};
    r.simpleMash.saccharificationRest = {154, 60};
    r.simpleMash.mashOut = {168, 10};
    r.simpleMash.sparge = {170, 30};
    r.simpleMash.doughInWater = 16.0f;
    LoadSimpleMashWorkingCopy(r.simpleMash, state.mash, r.mash);
    state.session.spikes.spikesOn = 1;
    state.session.spikes.spikeTemperatureF = {200, 200, 205, 210};

    DefaultSystemSettings(state.settingsBlock);
    ApplySystemSettings(SystemSettingsPartsOf(state), false);
    LiveSettings& live = state.liveSettings;
    live.usFluidUnits = 1;
    live.concentrationFactor = 1.3f;
    live.plugPelletUtilisation = 1;
    live.pelletUtilisationIncrease = 0.1f;
    live.plugUtilisationIncrease = 0.05f;
    live.firstWortUtilisation = 10;
    live.mashHopUtilisation = -20;
    live.yieldType = 3;
}

// One edit (a grain weight) and everything the windows show again after it,
// both kinds of mash included.
void Recompute(ProgramState& state, float weight)
{
    CurrentRecipe& r = state.recipe;
    r.grains[7].weight = weight;
    UpdateRecipeOriginalGravity(r, state.grainBillValues, state.liveSettings, r.grainCount);
    TotalMashGrainWeight(r);
    benchmark::DoNotOptimize(RecalcRecipeMash(r, state.mash, state.liveSettings, RecipeMashOwner()));
    benchmark::DoNotOptimize(RecalcSimpleMashInfusions(state.mash, state.session.spikes, r.simpleMash.mashType,
                                                       r.mash.doughInWater, r.mashedGrainWeight,
                                                       state.liveSettings, RecipeMashOwner()));
    benchmark::DoNotOptimize(RecipeOriginalGravity(r, state.liveSettings, r.grainCount));
    const IbuRecipeContext context{state.liveSettings, state.grainBillValues, state.ibuCalculatorState,
                                   state.ibuWorkFactors};
    benchmark::DoNotOptimize(IbuRecipeTotal(r, 0, 1.0f + r.ogPoints / 1000.0f, context));
    float averageColour = 0.0f;
    benchmark::DoNotOptimize(RecipeColour(r, state.liveSettings, r.grainCount, &averageColour));
    benchmark::DoNotOptimize(averageColour);
    benchmark::ClobberMemory();
}

// Arguments: gravity by extract mass (the costlier path: bisections and the
// wort-strength sucrose value) or by points; the bitterness formula.
void BM_RecipeRecompute(benchmark::State& bench)
{
    const std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();  // large: off the stack
    ProgramState& state = *owned;
    FillRecipe(state);
    state.liveSettings.fgByMass = static_cast<uint8_t>(bench.range(0));
    state.liveSettings.ibuFormula = static_cast<uint8_t>(bench.range(1));
    float weight = 1.0f;
    const long before = allocations.load();
    for (auto _ : bench) {
        weight = weight > 3.0f ? 1.0f : weight + 0.125f;
        Recompute(state, weight);
    }
    const long made = allocations.load() - before;
    bench.counters["allocations"] = static_cast<double>(made);
    // Shows that the mashes were really worked through, not skipped for want
    // of grain or water.
    bench.counters["mashGallons"] = state.mash.lastMashVolume;
    bench.counters["spikeQuarts"] = state.session.spikes.spikeQuarts[3];
    if (made != 0)
        bench.SkipWithError("the recomputation allocated on the heap");
}
BENCHMARK(BM_RecipeRecompute)
    ->ArgNames({"byMass", "formula"})
    ->ArgsProduct({{0, 1}, {kIbuFormulaRager, kIbuFormulaGaretz, kIbuFormulaTinseth, kIbuFormulaGeneric}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kettrel
