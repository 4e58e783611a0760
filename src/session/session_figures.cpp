/*
 * Computes the session's derived figures: mash-water totals and the water-needed work, alcohol and
 * degrees of fermentation, brewhouse efficiency, kettle losses and bottling defaults.
 * TakeSessionSnapshot loads the default water usage, recomputes the session water and only then
 * copies the session's stored fields into the snapshot. The alcohol and real-degree figures switch
 * on useRefractometer: with it off they come from OG and FG alone; with it on they use the
 * recorded readings when all three are nonzero, and otherwise first write an estimated reading
 * into the session and use that. Every refractometer path goes through RefractAlcoholOf, which
 * turns a net Zeiss reading and a final Plato into alcohol and real extract.
 */
#include "session/session_figures.h"

#include <array>
#include <cstddef>

#include "calculators/refractometer.h"
#include "mash/mash_state.h"
#include "mash/step_mash.h"
#include "model/alcohol.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"
#include "model/gravity.h"
#include "model/settings.h"
#include "model/system_files.h"
#include "water/water_adjustment.h"
#include "water/water_needed.h"

namespace kettrel {

namespace {

float F32(double x) { return static_cast<float>(x); }

bool AllReadingsRecorded(const RefractometerReadings& readings)
{
    // A zero in any of the three means the readings are not all recorded, and the callers fall
    // back to an estimated reading.
    return readings.originalExtract != 0.0f && readings.netZeiss != 0.0f && readings.finalPlato != 0.0f;
}

// Alcohol by weight and by volume, and the real extract, of finished beer of
// final extract finalPlato read at netZeiss on the refractometer.
struct RefractAlcohol {
    float abw = 0.0f;
    float abv = 0.0f;
    float realExtract = 0.0f;
};

RefractAlcohol RefractAlcoholOf(float netZeiss, float finalPlato, const LiveSettings& live)
{
    RefractAlcohol out;
    // The alcohol routine works from the final gravity as SG, so the stored Plato is converted
    // back.
    const float finalSg = PlatoToSg(finalPlato);
    // Readings are stored net of the refractometer's water reading; adding it back gives the raw
    // reading, e.g. a net 30.0 with a water reading of 15.0 gives 45.0.
    const float rawZeiss = F32(static_cast<double>(netZeiss) + live.zeissWaterReading);
    float originalExtract = 0.0f;
    out.abw = AlcoholAndExtracts(finalSg, rawZeiss, out.realExtract, originalExtract, live);
    out.abv = AlcoholByVolume(out.abw, finalSg);
    return out;
}

}  // namespace

void ComputeMashWaterTotals(CurrentRecipe& recipe, CurrentSession& session, const SimpleMashSchedule& schedule,
                            float doughInQuarts)
{
    WaterUsageRecord& usage = session.waterUsage;
    // Fills recipe.mashedGrainWeight, which the next line reads, so it must run first.
    TotalMashGrainWeight(recipe);
    usage.grainWeight = recipe.mashedGrainWeight;

    usage.mashWater = SessionMashWaterGallons(recipe, session, schedule, doughInQuarts);

    // With no grain weight the ratio is not computed and keeps its earlier value. Otherwise
    // gallons times 4 give quarts: 4 gallons over a grain weight of 10 gives 1.6.
    if (usage.grainWeight != 0.0f)
        usage.mashRatio = F32(static_cast<double>(usage.mashWater) * 4.0 / usage.grainWeight);
    usage.boilMinutes = static_cast<float>(recipe.boilMinutes);
}

// Uses the mash working copy and the recipe mash's dough-in water, whereas ComputeSessionWater
// uses the recipe's own simple mash.
void ComputeMashWaterTotals(const SessionDocumentParts& parts)
{
    ComputeMashWaterTotals(parts.recipe, parts.session, parts.mash.simpleMashWorkingCopy,
                           parts.recipe.mash.doughInWater);
}

void ComputeSessionWater(const SessionDocumentParts& parts)
{
    CurrentRecipe& recipe = parts.recipe;
    CurrentSession& session = parts.session;
    WaterUsageRecord& usage = session.waterUsage;
    ComputeMashWaterTotals(recipe, session, recipe.simpleMash, recipe.simpleMash.doughInWater);

    // Extract recipes pass 0 as the mash flag; every other recipe type passes 1.
    const uint8_t mashFlag = recipe.recipeType == kRecipeExtract ? 0 : 1;
    ComputeWaterNeeded({parts.live, parts.waterNeededResults, recipe}, nullptr, usage, parts.block.usFluidUnits,
                       mashFlag, 0, 0);
    // The water work's sparge volume is the sparge water of these figures.
    // Kept in step here, the file holds the sparge water typed last, not
    // the figure of the last visit to the water profile page, whose opening
    // would otherwise change the next save by itself.
    TakeSessionSpargeWater(session);
}

void TakeSessionSnapshot(const SessionDocumentParts& parts)
{
    // The default water usage is loaded before the water is recomputed, which reads the same
    // parts.
    LoadWaterUsage(parts.folders.programFolder, parts.defaultWaterUsage);
    ComputeSessionWater(parts);

    const CurrentSession& s = parts.session;
    SessionSnapshot& snap = parts.sessionSnapshot;
    snap.fermentation = s.fermentation;
    snap.headBrewer = s.headBrewer;
    snap.assistantBrewer = s.assistantBrewer;
    snap.brewDay = s.brewDay;
    snap.brewMonth = s.brewMonth;
    snap.brewYear = s.brewYear;
    // The snapshot takes the gravities through MeasuredOgSg and MeasuredFgSg rather than the raw
    // session fields.
    snap.measuredOg = MeasuredOgSg(s);
    snap.measuredFg = MeasuredFgSg(s);
    snap.runningsStoppedAt = s.runningsStoppedAt;
    snap.bottling = s.bottling;
    snap.notes = s.notes;
    snap.inventoryFinalized = s.inventoryFinalized;
    snap.dilution = s.waterWork.dilution;
    snap.spikes = s.spikes;
    snap.wortPh = s.wortPh;
    snap.waterUsage = s.waterUsage;
    // Only the slots named in kStoredSaltSlots are kept, packed in order: snapshot entry i holds
    // session slot kStoredSaltSlots[i].
    for (std::size_t i = 0; i < kStoredSaltSlots.size(); ++i)
        snap.saltContributions[i] = s.waterWork.saltContributions[static_cast<std::size_t>(kStoredSaltSlots[i])];
    snap.yourWater = s.waterWork.yourWater;
    snap.saltAmounts = s.waterWork.saltAmounts;
    snap.recordedVolume = s.recordedVolume;
    snap.recordedOg = s.recordedOg;
    snap.measuredInFermenter = s.measuredInFermenter;
    snap.useRefractometer = s.useRefractometer;
    snap.readingNetZeiss = s.refractometerReadings.netZeiss;
    snap.readingFinalPlato = s.refractometerReadings.finalPlato;
    snap.extension = s.extension;
}

float PotentialAlcohol(float og)
{
    // A final gravity of 1.0 treats all of the original extract as fermented.
    return AlcoholByVolume(AlcoholByWeight(og, 1.0f), 1.0f);
}

float SessionAlcoholByVolume(CurrentSession& session, float og, float fg, float& abw, const LiveSettings& live)
{
    if (session.useRefractometer == 0) {
        abw = AlcoholByWeight(og, fg);
        return AlcoholByVolume(abw, fg);
    }
    float abv = 0.0f;
    if (AllReadingsRecorded(session.refractometerReadings)) {
        abw = SessionRecordedRefractAlcohol(session, abv, live);
        return abv;
    }
    // The estimate is written into session.estimatedRefractReading, which the next line reads;
    // this is why the session is taken non-const.
    EstimateSessionRefractReading(session, live);
    abw = SessionEstimatedRefractAlcohol(session, abv, live);
    return abv;
}

float SessionApparentDegree(const CurrentSession& session)
{
    return ApparentDegreeOfFermentation(session.measuredOg, session.measuredFg);
}

float SessionRealDegree(CurrentSession& session, const LiveSettings& live)
{
    if (session.useRefractometer == 0)
        return RealDegreeOfFermentation(session.measuredOg, session.measuredFg);
    float realExtract = 0.0f;
    if (AllReadingsRecorded(session.refractometerReadings)) {
        realExtract = SessionRecordedRefractRealExtract(session, live);
    } else {
        EstimateSessionRefractReading(session, live);
        realExtract = SessionEstimatedRefractRealExtract(session, live);
    }
    // The refractometer's real extract replaces the one the gravity-only formula would derive from
    // FG.
    return RealDegreeFromExtract(session.measuredOg, session.measuredFg, realExtract);
}

float RefractAlcoholReadingSearch(float originalPlato, float finalSg, const LiveSettings& live)
{
    // The search gets the target original Plato, the water Brix reading and a function mapping a
    // candidate raw Brix to the original extract it implies through the Zeiss scale and the
    // alcohol routine.
    return RefractReadingSearch(originalPlato, live.brixWaterReading, [&](float rawBrix) {
        float rawRi = 0.0f;
        const float rawZeiss = ZeissFromBrix(rawBrix, rawRi, live);
        float realExtract = 0.0f;
        float originalExtract = 0.0f;
        AlcoholAndExtracts(finalSg, rawZeiss, realExtract, originalExtract, live);
        return originalExtract;
    });
}

void EstimateSessionRefractReading(CurrentSession& session, const LiveSettings& live)
{
    const float finalPlato = SgToPlato(session.measuredFg);
    // The SG is taken from the Plato round trip, so the search uses the same final SG that
    // RefractAlcoholOf later derives from the stored final Plato.
    const float finalSg = PlatoToSg(finalPlato);
    const float rawBrix = RefractAlcoholReadingSearch(SgToPlato(session.measuredOg), finalSg, live);
    float rawRi = 0.0f;
    const float rawZeiss = ZeissFromBrix(rawBrix, rawRi, live);
    // Stored net of the water reading, the inverse of the addition RefractAlcoholOf makes.
    session.estimatedRefractReading.netZeiss = F32(static_cast<double>(rawZeiss) - live.zeissWaterReading);
    session.estimatedRefractReading.finalPlato = finalPlato;
}

float SessionRecordedRefractAlcohol(const CurrentSession& session, float& abv, const LiveSettings& live)
{
    const RefractometerReadings& r = session.refractometerReadings;
    const RefractAlcohol result = RefractAlcoholOf(r.netZeiss, r.finalPlato, live);
    abv = result.abv;
    return result.abw;
}

float SessionEstimatedRefractAlcohol(const CurrentSession& session, float& abv, const LiveSettings& live)
{
    const EstimatedRefractReading& e = session.estimatedRefractReading;
    const RefractAlcohol result = RefractAlcoholOf(e.netZeiss, e.finalPlato, live);
    abv = result.abv;
    return result.abw;
}

float SessionRecordedRefractRealExtract(const CurrentSession& session, const LiveSettings& live)
{
    const RefractometerReadings& r = session.refractometerReadings;
    return RefractAlcoholOf(r.netZeiss, r.finalPlato, live).realExtract;
}

float SessionEstimatedRefractRealExtract(const CurrentSession& session, const LiveSettings& live)
{
    const EstimatedRefractReading& e = session.estimatedRefractReading;
    return RefractAlcoholOf(e.netZeiss, e.finalPlato, live).realExtract;
}

// ---- Efficiency ------------------------------------------------------------------

float DefaultEfficiencyVolume(const CurrentRecipe& recipe)
{
    // A zero batch size falls back to 1 so that callers still get a nonzero volume.
    return recipe.batchSize != 0.0f ? recipe.batchSize : 1.0f;
}

float ComputeSessionEfficiency(const CurrentRecipe& recipe, const CurrentSession& session, const LiveSettings& live,
                               float gravity, float volume, SessionEfficiencyPoints& points)
{
    // Zero means not given: the volume comes from the batch size, and the gravity from the
    // measured OG when above 1.0, otherwise from the recipe, e.g. 50 OG points give 1.050.
    if (volume == 0.0f)
        volume = DefaultEfficiencyVolume(recipe);
    if (gravity == 0.0f)
        gravity = session.measuredOg > 1.0f ? session.measuredOg : 1.0f + recipe.ogPoints / 1000.0f;

    // Reset so that any figure skipped below reads zero.
    points = {};
    // Without a batch size there are no points per batch to compare.
    if (recipe.batchSize != 0.0f) {
        const float gravityPoints = (gravity - 1.0f) * 1000.0f;
        // Scales the gravity to the batch size: 1.048 gives 48 points, and 6 units of volume over
        // a batch of 5 give 6*48/5 = 57.6.
        points.recordedPoints = volume * gravityPoints / recipe.batchSize;
    }
    float unused = 0.0f;
    points.potentialPoints = EfficiencyPotentialPoints(recipe, live, recipe.grainCount, unused);
    points.mashPoints = EfficiencyMashPoints(recipe, live, recipe.grainCount, unused);
    points.fixedPoints = EfficiencyFixedPoints(recipe, live, recipe.grainCount, unused);

    // The negated test also rejects NaN; with no mash points the efficiency is 0, though the
    // points above are still filled.
    if (!(points.mashPoints > 0.0f))
        return 0.0f;
    if (points.fixedPoints > 0.0f) {
        points.pointsFromMashShare = points.recordedPoints - points.fixedPoints;
        points.actualMashPoints = points.pointsFromMashShare;
        // The fixed points are taken off both sides: recorded 57.6, fixed 10 and potential 70 give
        // 47.6/60, about 0.79.
        return (points.recordedPoints - points.fixedPoints) / (points.potentialPoints - points.fixedPoints);
    }
    points.actualMashPoints = points.recordedPoints;
    return points.recordedPoints / points.potentialPoints;
}

float SessionKettleLosses(const CurrentSession& session, const LiveSettings& live)
{
    // Losses count only when the volume was measured in the fermenter; measured at the kettle,
    // nothing lies between.
    if (session.measuredInFermenter == 0)
        return 0.0f;
    const WaterUsageRecord& usage = session.waterUsage;
    float losses = usage.kettleDeadspace + usage.hopbackLoss + usage.chillerLoss + usage.otherLoss;
    // Reduced by the cooling shrinkage fraction: losses of 1.0 with a shrinkage of 0.04 give 0.96.
    losses -= losses * live.coolingShrinkage;
    return losses;
}

float SessionVolumeAtKettle(const CurrentSession& session, const LiveSettings& live)
{
    if (session.measuredInFermenter == 0)
        return session.recordedVolume;
    // A fermenter volume plus the losses between kettle and fermenter gives the kettle volume.
    return session.recordedVolume + SessionKettleLosses(session, live);
}

// ---- Bottling ----------------------------------------------------------------------

void ResetBottlingDefaults(CurrentSession& session, float batchGallons)
{
    SessionBottlingRecord& b = session.bottling;
    b.bottlingDay = 0;
    b.bottlingMonth = 0;
    b.bottlingYear = 0;
    b.reservedFlag = 0;
    b.co2Volumes = 2.3f;
    b.fermentationTempF = 68;
    b.bottledOn = 0;
    b.keggedOn = 0;
    b.servingTanksOn = 0;
    // Every container slot starts with the whole batch volume.
    b.beerGallons.fill(batchGallons);
    b.natural = {1, 0, 0};
    b.primingKind.fill(0);
    b.primingOunces.fill(0.0f);
    b.primingLiquidGallons.fill(0.14f);
    b.forceTempF.fill(42);
    b.pressurePsi.fill(0.0f);
    b.daysConditioned.fill(0);
    // Also resets the primary fermentation temperature, which lives outside the bottling record,
    // to the same 68 F.
    session.fermentation.primaryTempF = 68;
}

}  // namespace kettrel
