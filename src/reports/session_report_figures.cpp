/*
 * Works out the figures that every session output shares, from the recipe, the session and the
 * live settings, so the text, HTML and printed reports agree on them. The spike queries all rest
 * on one anonymous helper that pairs each infusion spike with the rest it leads into; the others
 * decide whether a section is shown or compute its numbers. Several of them write into the session
 * as they go: the recorded OG default, the water usage record, the sparge water and the mash
 * gallons all stay changed after the call.
 */
#include "reports/session_report_figures.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "recipe/recipe_recompute.h"
#include "reports/recipe_report_sections.h"
#include "session/session_pre_boil_form.h"
#include "water/water_adjustment.h"
#include "water/water_work.h"

namespace kettrel {

namespace {

// Whether spike i is set: its rest is in use and its water has a temperature.
std::array<bool, kSimpleMashSpikeCount> SpikesSet(const SimpleMashSchedule& schedule,
                                                  const SimpleMashInfusionSpikes& spikes)
{
    // The rests the four spikes lead into.
    const std::array<const SimpleMashRest*, kSimpleMashSpikeCount> rests = {
        &schedule.proteinRest, &schedule.intermediateRest, &schedule.saccharificationRest, &schedule.mashOut};
    // Every entry starts false, so with the spikes off the result is four false entries whatever
    // the rests and temperatures hold.
    std::array<bool, kSimpleMashSpikeCount> set{};
    if (spikes.spikesOn == 0)
        return set;
    // Spike i pairs with rests[i], and a stored temperature of zero counts as no temperature.
    for (std::size_t i = 0; i < set.size(); ++i)
        set[i] = SimpleMashRestInUse(*rests[i]) && spikes.spikeTemperatureF[i] != 0;
    return set;
}

}  // namespace

bool SessionSpikeSet(const CurrentRecipe& recipe, const CurrentSession& session, int k)
{
    if (k < 0 || k >= kSimpleMashSpikeCount)
        return false;
    return SpikesSet(recipe.simpleMash, session.spikes)[static_cast<std::size_t>(k)];
}

std::array<bool, kSimpleMashSpikeCount> SessionSpikesApplying(const SimpleMashSchedule& schedule,
                                                              const SimpleMashInfusionSpikes& spikes)
{
    // For a single-step mash every entry but the last is cleared: a set of {true, false, true,
    // true} becomes {false, false, false, true}, leaving only the spike into mash-out.
    std::array<bool, kSimpleMashSpikeCount> applying = SpikesSet(schedule, spikes);
    // A single-step mash has only the spike into mash-out.
    if (schedule.mashType == SimpleMashType::SingleStep)
        for (std::size_t i = 0; i + 1 < applying.size(); ++i)
            applying[i] = false;
    return applying;
}

std::array<bool, kPackagingLines> PackagingLinesInUse(const SessionBottlingRecord& b)
{
    // A line counts as in use when its on-flag is nonzero, in the order bottles, kegs, serving
    // tanks.
    return {b.bottledOn != 0, b.keggedOn != 0, b.servingTanksOn != 0};
}

bool SessionEfficiencyShown(const SessionPrintOptions& options, const CurrentRecipe& recipe,
                            const CurrentSession& session)
{
    // All three conditions must hold: the option is on, the recipe's first grainCount lines hold
    // mashable grain, and the recorded volume is nonzero.
    return options.options[kSessionEfficiencySpecifics] != 0 && HasMashableGrain(recipe, recipe.grainCount) &&
           session.recordedVolume != 0.0f;
}

bool SessionBottlingShown(const SessionPrintOptions& options, const CurrentSession& session)
{
    const std::array<bool, kPackagingLines> inUse = PackagingLinesInUse(session.bottling);
    // Shown only when the option is on and at least one of the lines is in use.
    return options.options[kSessionBottlingKeggingSpecifics] != 0 &&
           std::find(inUse.begin(), inUse.end(), true) != inUse.end();
}

bool BottlingPrimedOtherwise(const SessionBottlingRecord& b)
{
    const std::array<bool, kPackagingLines> inUse = PackagingLinesInUse(b);
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        // Kind 0 is corn sugar. An unused line is ignored even when its kind is set.
        if (inUse[i] && b.primingKind[i] != 0)
            return true;
    }
    return false;
}

void DefaultSessionRecordedOg(CurrentSession& session, const CurrentRecipe& recipe)
{
    // Only a zero recorded OG is replaced, so a value the brewer recorded always wins.
    if (session.recordedOg != 0.0f)
        return;
    // A measured OG of 1.052 becomes the recorded OG. With no measured OG above 1.000 and 48 OG
    // points, the result is 1.048.
    session.recordedOg = session.measuredOg > 1.0f ? session.measuredOg : 1.0f + recipe.ogPoints / 1000.0f;
}

SessionGravityFigures ComputeSessionGravityFigures(CurrentSession& session, const LiveSettings& live)
{
    SessionGravityFigures g;
    // The ABV is the return value, and the ABW comes back through the reference argument.
    g.alcoholByVolume =
        SessionAlcoholByVolume(session, session.measuredOg, session.measuredFg, g.alcoholByWeight, live);
    g.apparentDegree = SessionApparentDegree(session);
    g.realDegree = SessionRealDegree(session, live);
    return g;
}

SessionEfficiencyFigures ComputeSessionEfficiencyFigures(const CurrentRecipe& recipe, CurrentSession& session,
                                                         const LiveSettings& live)
{
    // The OG is defaulted first because the efficiency below is worked out from the recorded OG.
    DefaultSessionRecordedOg(session, recipe);
    SessionEfficiencyFigures f;
    f.losses = SessionKettleLosses(session, live);
    // The losses are added to the recorded volume to give the volume at the kettle: 5.0 recorded
    // and 0.5 lost gives 5.5.
    f.totalVolume = session.recordedVolume + f.losses;
    f.efficiency = ComputeSessionEfficiency(recipe, session, live, session.recordedOg, f.totalVolume, f.points);
    return f;
}

SessionPreBoilFigures ComputeSessionReportPreBoil(CurrentRecipe& recipe, CurrentSession& session,
                                                  WaterNeededResults& results, const LiveSettings& live)
{
    // kept is held for the whole call, which, as the header states, leaves the grain lines'
    // contributions as they were.
    const KeptGrainContributions kept(recipe);
    return ComputeSessionPreBoil(recipe, session, results, live);
}

void ComputeSessionReportWaterNeeded(CurrentRecipe& recipe, CurrentSession& session,
                                     SimpleMashSchedule& workingSimpleMash, const LiveSettings& live,
                                     WaterNeededResults& results)
{
    // Every recipe type except extract takes the mash path.
    const bool grainPath = recipe.recipeType != kRecipeExtract;
    if (grainPath) {
        workingSimpleMash = recipe.simpleMash;
        // Also takes the recipe's boil time.
        ComputeMashWaterTotals(recipe, session, workingSimpleMash, recipe.mash.doughInWater);
    } else {
        // An extract recipe only copies the boil time, converted from the recipe's integer
        // minutes.
        session.waterUsage.boilMinutes = static_cast<float>(recipe.boilMinutes);
    }
    // grainPath is passed on so the calculation knows which of the two paths was taken.
    ComputeWaterNeededResults(session.waterUsage, grainPath, live, results);
}

bool SessionSpikeApplies(const CurrentRecipe& recipe, const CurrentSession& session, int k)
{
    if (k < 0 || k >= kSimpleMashSpikeCount)
        return false;
    return SessionSpikesApplying(recipe.simpleMash, session.spikes)[static_cast<std::size_t>(k)];
}

bool AnySessionSpikeApplies(const CurrentRecipe& recipe, const CurrentSession& session)
{
    for (int k = 0; k < kSimpleMashSpikeCount; ++k)
        if (SessionSpikeApplies(recipe, session, k))
            return true;
    return false;
}

float SessionMashWaterAfterSpikes(const CurrentRecipe& recipe, const CurrentSession& session)
{
    // Uses the dough-in water of the recipe's own simple mash.
    return SessionMashWaterAfterSpikes(recipe.simpleMash.doughInWater, session);
}

float SessionMashWaterAfterSpikes(float doughInQuarts, const CurrentSession& session)
{
    float water = doughInQuarts;
    // Every spike's quarts count while the spikes are on: 12 dough-in quarts plus spikes of 4, 3,
    // 0 and 0 give 19.
    if (session.spikes.spikesOn != 0)
        for (const float quarts : session.spikes.spikeQuarts)
            water += quarts;
    return water;
}

bool PrepareSessionReportWater(CurrentSession& session, const CurrentRecipe& recipe)
{
    // An own-water name shorter than two characters skips the analysis and leaves the water
    // records untouched.
    if (TextOf(session.waterWork.yourWater.name).size() < 2)
        return false;
    PrepareSessionWaterAnalysis(session.waterWork, recipe.water);
    return true;
}

SessionWaterAdjustment ComputeSessionWaterAdjustment(const CurrentRecipe& recipe, CurrentSession& session,
                                                     const SimpleMashSchedule& workingSimpleMash, bool ounces)
{
    // This runs first so that session.spargeGallons and spargeQuarts are current when they are
    // copied below.
    TakeSessionSpargeWater(session);
    SessionWaterAdjustment a;
    a.mashGallons = SessionMashWaterGallons(recipe, session, workingSimpleMash, recipe.mash.doughInWater);
    // The mash gallons are written back into the session, where they stay after the report.
    session.mashWaterGallons = a.mashGallons;
    a.spargeGallons = session.spargeGallons;
    a.spargeQuarts = session.spargeQuarts;
    // The same salt rates are scaled to each water volume, in ounces or grams as the flag says.
    a.mashSalts = SaltQuantities(session.waterWork, a.mashGallons, ounces);
    a.spargeSalts = SaltQuantities(session.waterWork, a.spargeGallons, ounces);
    return a;
}

}  // namespace kettrel
