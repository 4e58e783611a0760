/*
 * Computes the brewhouse water volumes from a water usage record. On the grain path it works out
 * the total water, the sparge that reaches the mash, the grain absorption, the runoff and the
 * volume into the kettle; on the extract path the top-up water alone feeds the kettle. Every path
 * then takes off the boil-off, the equipment losses and the cooling shrinkage. ComputeWaterNeeded
 * chooses the path, fills the shared results, shows them when a window is given and notifies three
 * receivers. WaterShortfallText names the first stage that leaves a negative volume.
 */
#include "water/water_needed.h"

#include <algorithm>
#include <cmath>

#include "model/current_recipe.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel {

namespace {

constexpr double kLitresPerGallon = 3.7853;

// The arithmetic is done in double and narrowed to float only when stored.
float F32(double x) { return static_cast<float>(x); }

void ShowResults(WaterNeededWindow& window, const WaterUsageRecord& record, const WaterNeededResults& results,
                 bool grainPath, uint8_t american, uint8_t showMashWater, uint8_t showRatio,
                 const LiveSettings& live)
{
    const auto volume = [&](float gallons) { return GallonsToDisplayAs(gallons, american, live); };
    const char* const kField = "%6.2f";

    // Grain-path fields show zero on the extract path rather than whatever the results still hold.
    window.ShowFloat(kCtrlSpargeIntoMash, grainPath ? volume(record.spargeIntoMash) : 0.0f, kField);
    window.ShowFloat(kCtrlGrainAbsorption, grainPath ? volume(results.grainAbsorption) : 0.0f, kField);
    window.ShowFloat(kCtrlFromMash, grainPath ? volume(results.fromMash) : 0.0f, kField);
    if (showMashWater != 0)
        window.ShowFloat(kCtrlMashWater, grainPath ? volume(record.mashWater) : 0.0f, kField);
    if (showRatio != 0) {
        float ratio = 0.0f;
        // With American units the stored ratio is shown; otherwise it is recomputed as litres per
        // kilogram.
        if (grainPath)
            ratio = american != 0 ? record.mashRatio : MetricMashRatio(record);
        window.ShowFloat(kCtrlMashRatio, ratio, kField);
    }
    window.ShowFloat(kCtrlTotalWater, volume(results.totalWater), "%0.2f");
    window.ShowFloat(kCtrlIntoKettle, volume(results.intoKettle), kField);
    window.ShowFloat(kCtrlAfterBoil, volume(results.afterBoil), kField);
    window.ShowFloat(kCtrlToChillers, volume(results.toChillers), kField);
    window.ShowFloat(kCtrlAfterCooling, volume(results.afterCooling), kField);
}

}  // namespace

float MetricMashRatio(const WaterUsageRecord& record)
{
    // No grain gives zero instead of a division by zero, and a non-finite result also becomes
    // zero. For example, 3 gallons over 5 kg of grain gives 3 × 3.7853 / 5 ≈ 2.27.
    if (record.grainWeight == 0.0f)
        return 0.0f;
    const double kilograms = static_cast<double>(record.grainWeight) * kGramsPerPound / 1000.0;
    const float ratio = F32(static_cast<double>(record.mashWater) * kLitresPerGallon / kilograms);
    return std::isfinite(ratio) ? ratio : 0.0f;
}

float GrainAbsorption(const WaterUsageRecord& record, const LiveSettings& live)
{
    // Absorption per unit of grain weight times the weight: 0.1 on 10 gives 1.0.
    return F32(static_cast<double>(live.grainAbsorption) * record.grainWeight);
}

MashPathWater ComputeMashPathWater(WaterUsageRecord& record, const LiveSettings& live)
{
    MashPathWater water;
    // Total water counts everything added; losses come off only on the way to the kettle.
    water.totalWater = F32(static_cast<double>(record.spargeAmount) + record.mashWater + record.topUpWater);
    // The sparge into the mash and the absorption are written back into the record, and either may
    // go negative, which WaterShortfallText reports. Example: sparge 4 and deadspace 0.5 give 3.5;
    // mash 3 less absorption 1 gives 2; with no top-up and lauter losses of 0.25, 5.25 reaches the
    // kettle.
    record.spargeIntoMash = F32(static_cast<double>(record.spargeAmount) - record.spargeDeadspace);
    record.grainAbsorption = GrainAbsorption(record, live);
    water.fromMash = F32(static_cast<double>(record.mashWater) - record.grainAbsorption);
    water.intoKettle = F32(static_cast<double>(water.fromMash) + record.spargeIntoMash + record.topUpWater -
                           record.lauterLosses);
    return water;
}

void ComputeWaterNeededResults(WaterUsageRecord& record, bool grainPath, const LiveSettings& live,
                               WaterNeededResults& out)
{
    if (grainPath) {
        const MashPathWater mash = ComputeMashPathWater(record, live);
        out.totalWater = mash.totalWater;
        out.grainAbsorption = record.grainAbsorption;
        out.fromMash = mash.fromMash;
        out.spargeIntoMash = record.spargeIntoMash;
        out.intoKettle = mash.intoKettle;
    } else {
        // The extract path leaves the grain fields of out as they were; ShowResults shows zero for
        // them.
        out.totalWater = record.topUpWater;
        out.intoKettle = record.topUpWater;
    }

    out.equipmentLosses = F32(static_cast<double>(record.kettleDeadspace) + record.hopbackLoss +
                              record.chillerLoss + record.otherLoss);

    const double hours = static_cast<double>(record.boilMinutes) / 60.0;
    const double intoKettle = out.intoKettle;
    // Evaporation is a percent per hour of the kettle volume, or a volume per hour when the
    // setting is on. For example, 6 gallons at 10 over 60 minutes leaves 5.4, or 5.0 as a volume.
    if (live.evaporationAsVolume == 0)
        out.afterBoil = F32(intoKettle - intoKettle * (static_cast<double>(record.evaporationRate) / 100.0) * hours);
    else
        out.afterBoil = F32(intoKettle - static_cast<double>(record.evaporationRate) * hours);

    out.toChillers = F32(static_cast<double>(out.afterBoil) - out.equipmentLosses);
    // Shrinkage is a fraction of the volume sent to the chillers: 5 at 0.04 leaves 4.8.
    out.afterCooling = F32(static_cast<double>(out.toChillers) - static_cast<double>(out.toChillers) * live.coolingShrinkage);
}

const char* WaterShortfallText(const WaterNeededResults& results, bool grainPath)
{
    // The stages are checked in the order the wort meets them, and the first negative one gives
    // the message; the mash stages are checked only on the grain path.
    if (grainPath && results.intoKettle < 0.0f) {
        // A sparge deadspace larger than the sparge takes its excess from the
        // kettle. It is the one to change only where the kettle is short by
        // no more than that excess (without it the kettle would not run
        // dry); otherwise the sparge counts as giving nothing, and of the
        // grain and the lauter tun, which the water passes in that order,
        // the first left with less than nothing is the one to change.
        if (results.spargeIntoMash < 0.0f && results.intoKettle >= results.spargeIntoMash)
            return "The sparge deadspace keeps more water than the sparge gives: add sparge water or lower that "
                   "loss.";
        // Example: with sparge −0.5, fromMash −0.2 and intoKettle −0.6, −0.6 is below −0.5, so the
        // deadspace is not blamed. The sparge counts as 0, and −0.2 + 0 < 0 blames the grain.
        const float sparge = std::max(results.spargeIntoMash, 0.0f);
        if (static_cast<double>(results.fromMash) + sparge < 0.0)
            return "The grain absorbs more water than the mash and sparge give: add water or use less grain.";
        return "The lauter tun keeps more water than the mash and sparge give: add water or lower that loss.";
    }
    if (results.afterBoil < 0.0f)
        return "The boil evaporates all the wort: add water, shorten the boil or lower the evaporation rate.";
    if (results.toChillers < 0.0f || results.afterCooling < 0.0f)
        return "The kettle and equipment losses take all the wort: add water or lower the losses.";
    // No shortfall gives a null pointer, not an empty text.
    return nullptr;
}

void ComputeWaterNeeded(const WaterNeededParts& parts, WaterNeededWindow* window, WaterUsageRecord& record,
                        uint8_t american, uint8_t forceGrain, uint8_t showMashWater, uint8_t showRatio,
                        WaterNeededReceivers* receivers)
{
    const LiveSettings& live = parts.live;
    WaterNeededResults& out = parts.results;
    // Any recipe type other than extract, or forceGrain, takes the grain path.
    const bool grainPath = parts.recipe.recipeType != kRecipeExtract || forceGrain != 0;
    ComputeWaterNeededResults(record, grainPath, live, out);

    if (window != nullptr)
        ShowResults(*window, record, out, grainPath, american, showMashWater, showRatio, live);

    // The receivers are told only after the results are stored, so they read the new values.
    if (receivers != nullptr) {
        receivers->Notify(kNoticeWaterNeededToEfficiency);
        receivers->Notify(kNoticeWaterNeededToPreBoil);
        receivers->Notify(kNoticeWaterNeededToWaterTotals);
    }
}

}  // namespace kettrel
