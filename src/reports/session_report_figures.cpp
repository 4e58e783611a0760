#include "reports/session_report_figures.h"

#include <cstddef>

#include "base/byte_codec.h"
#include "model/current_recipe.h"
#include "model/mash_records.h"
#include "model/settings.h"
#include "reports/recipe_report_sections.h"
#include "session/session_pre_boil_form.h"
#include "water/water_work.h"

namespace kettrel {

namespace {

// WATER-UNIT: the session's water arithmetic until the shared water unit is in.
float SessionMashWaterGallons(const CurrentRecipe& recipe, const CurrentSession& session,
                              const SimpleMashSchedule& schedule, float doughInQuarts)
{
    CurrentRecipe r = recipe;
    CurrentSession s = session;
    ComputeMashWaterTotals(r, s, schedule, doughInQuarts);
    return s.waterUsage.mashWater;
}

void TakeSessionSpargeWater(CurrentSession& session)
{
    session.spargeGallons = session.waterUsage.spargeAmount;
    session.spargeQuarts = session.spargeGallons * 4.0f;
}

void PrepareSessionWaterAnalysis(WaterChemistry& work, const WaterProfileRecord& recipeWater)
{
    work.target = recipeWater;
    ComputeWaterDifference(work);
    bool salted = false;
    for (const float amount : work.saltAmounts)
        salted = salted || amount != 0.0f;
    const WaterProfileRecord totals = work.totals;
    SumWaterAdditions(work);
    if (!salted)
        work.totals = totals;
    for (const WaterIon ion : kSummedWaterIons)
        work.yoursPlusAdditions.*ion =
            static_cast<float>(double{work.totals.*ion} + double{work.yourWater.*ion} * (1.0 - work.dilution));
}

constexpr std::array<int, 6> kAdjustedSalts = {kSaltGypsum,     kSaltEpsom,           kSaltCanning,
                                               kSaltBakingSoda, kSaltCalciumChloride, kSaltChalk};

std::array<float, 6> SaltQuantities(const WaterChemistry& work, float gallons, bool ounces)
{
    std::array<float, 6> q{};
    for (std::size_t i = 0; i < q.size(); ++i) {
        const float grams = work.saltAmounts[static_cast<std::size_t>(kAdjustedSalts[i])] * gallons;
        q[i] = ounces ? grams / 28.35f : grams;
    }
    return q;
}

float AdjustedSaltGrams(const WaterChemistry& work)
{
    float sum = 0.0f;
    for (const int slot : kAdjustedSalts)
        sum += work.saltAmounts[static_cast<std::size_t>(slot)];
    return sum;
}
// WATER-UNIT end.

}  // namespace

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
    a.spargeGallons = session.spargeGallons;
    a.spargeQuarts = session.spargeQuarts;
    a.mashSalts = SaltQuantities(session.waterWork, a.mashGallons, ounces);
    a.spargeSalts = SaltQuantities(session.waterWork, a.spargeGallons, ounces);
    a.saltGramsPerGallon = AdjustedSaltGrams(session.waterWork);
    return a;
}

}  // namespace kettrel
