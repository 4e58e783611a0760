#include "reports/session_report_figures.h"

#include <array>
#include <cstddef>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "reports/recipe_report_sections.h"
#include "session/session_pre_boil_form.h"
#include "water/water_adjustment.h"
#include "water/water_work.h"

namespace kettrel {

bool BottlingPrimedOtherwise(const SessionBottlingRecord& b)
{
    const std::array<bool, kPackagingLines> inUse = {b.bottledOn != 0, b.keggedOn != 0, b.servingTanksOn != 0};
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        if (inUse[i] && b.primingKind[i] != 0)
            return true;
    }
    return false;
}

bool SessionSpikeSet(const CurrentRecipe& recipe, const CurrentSession& session, int k)
{
    const SimpleMashInfusionSpikes& spikes = session.spikes;
    if (spikes.spikesOn == 0 || k < 0 || k >= kSimpleMashSpikeCount)
        return false;
    // The rests the four spikes lead into.
    const SimpleMashRecord& m = recipe.simpleMash;
    const std::array<const SimpleMashRest*, kSimpleMashSpikeCount> rests = {&m.proteinRest, &m.intermediateRest,
                                                                           &m.saccharificationRest, &m.mashOut};
    const auto i = static_cast<std::size_t>(k);
    return SimpleMashRestInUse(*rests[i]) && spikes.spikeTemperatureF[i] != 0;
}

void DefaultSessionRecordedOg(CurrentSession& session, const CurrentRecipe& recipe)
{
    if (session.recordedOg != 0.0f)
        return;
    session.recordedOg = session.measuredOg > 1.0f ? session.measuredOg : 1.0f + recipe.ogPoints / 1000.0f;
}

SessionGravityFigures ComputeSessionGravityFigures(CurrentSession& session, const LiveSettings& live)
{
    SessionGravityFigures g;
    g.alcoholByVolume =
        SessionAlcoholByVolume(session, session.measuredOg, session.measuredFg, g.alcoholByWeight, live);
    g.apparentDegree = SessionApparentDegree(session);
    g.realDegree = SessionRealDegree(session, live);
    return g;
}

SessionEfficiencyFigures ComputeSessionEfficiencyFigures(const CurrentRecipe& recipe, CurrentSession& session,
                                                         const LiveSettings& live)
{
    DefaultSessionRecordedOg(session, recipe);
    SessionEfficiencyFigures f;
    f.losses = SessionKettleLosses(session, live);
    f.totalVolume = session.recordedVolume + f.losses;
    f.efficiency = ComputeSessionEfficiency(recipe, session, live, session.recordedOg, f.totalVolume, f.points);
    return f;
}

SessionPreBoilFigures ComputeSessionReportPreBoil(CurrentRecipe& recipe, CurrentSession& session,
                                                  WaterNeededResults& results, const LiveSettings& live)
{
    const KeptGrainContributions kept(recipe);
    return ComputeSessionPreBoil(recipe, session, results, live);
}

void ComputeSessionReportWaterNeeded(CurrentRecipe& recipe, CurrentSession& session,
                                     SimpleMashSchedule& workingSimpleMash, const LiveSettings& live,
                                     WaterNeededResults& results)
{
    const bool grainPath = recipe.recipeType != kRecipeExtract;
    if (grainPath) {
        workingSimpleMash = recipe.simpleMash;
        // Also takes the recipe's boil time.
        ComputeMashWaterTotals(recipe, session, workingSimpleMash, recipe.mash.doughInWater);
    } else {
        session.waterUsage.boilMinutes = static_cast<float>(recipe.boilMinutes);
    }
    ComputeWaterNeededResults(session.waterUsage, grainPath, live, results);
}

bool SessionSpikeApplies(const CurrentRecipe& recipe, const CurrentSession& session, int k)
{
    // A single-step mash has only the spike into mash-out.
    if (recipe.simpleMash.mashType == SimpleMashType::SingleStep && k != kSimpleMashSpikeCount - 1)
        return false;
    return SessionSpikeSet(recipe, session, k);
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
    float water = recipe.simpleMash.doughInWater;
    if (session.spikes.spikesOn != 0)
        for (const float quarts : session.spikes.spikeQuarts)
            water += quarts;
    return water;
}

bool PrepareSessionReportWater(CurrentSession& session, const CurrentRecipe& recipe)
{
    if (TextOf(session.waterWork.yourWater.name).size() < 2)
        return false;
    PrepareSessionWaterAnalysis(session.waterWork, recipe.water);
    return true;
}

SessionWaterAdjustment ComputeSessionWaterAdjustment(const CurrentRecipe& recipe, CurrentSession& session,
                                                     const SimpleMashSchedule& workingSimpleMash, bool ounces)
{
    TakeSessionSpargeWater(session);
    SessionWaterAdjustment a;
    a.mashGallons = SessionMashWaterGallons(recipe, session, workingSimpleMash, recipe.mash.doughInWater);
    session.mashWaterGallons = a.mashGallons;
    a.spargeGallons = session.spargeGallons;
    a.spargeQuarts = session.spargeQuarts;
    a.mashSalts = SaltQuantities(session.waterWork, a.mashGallons, ounces);
    a.spargeSalts = SaltQuantities(session.waterWork, a.spargeGallons, ounces);
    return a;
}

}  // namespace kettrel
