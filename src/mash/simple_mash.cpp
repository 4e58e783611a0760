/*
 * Moves the simple schedule between a recipe's record and MashState's working copy, sharing the
 * dough-in water with the step mash, and works out the infusion spikes from that copy. Spike i
 * leads to rest i + 1 among acid, protein, intermediate, saccharification and mash-out, and
 * SpikeFromRest picks the rest it starts from; the spike amounts and the spike-enabling rules both
 * rest on that choice. RecalcSimpleMashInfusions writes the amounts into the caller's spikes, then
 * refreshes MashState.lastMashVolume, telling a session's owner first.
 */
#include "mash/simple_mash.h"

#include "mash/mash_arithmetic.h"
#include "model/settings.h"

namespace kettrel {

namespace {

// The rests a spike can start from or lead to, in schedule order; spike i
// leads to rest i + 1. The dough-in never takes part in a spike.
std::array<const SimpleMashRest*, 5> SpikeRests(const SimpleMashSchedule& s)
{
    return {&s.acidRest, &s.proteinRest, &s.intermediateRest, &s.saccharificationRest, &s.mashOut};
}

// The rest the mash is at before spike `spike` (0..3), or nothing when the
// spike has no rest to lead to or none to start from. A single-step mash
// steps only from saccharification to mash-out.
const SimpleMashRest* SpikeFromRest(const SimpleMashSchedule& schedule, uint8_t mashType, int spike)
{
    const auto rests = SpikeRests(schedule);
    // A spike whose own target rest is not in use has nothing to lead to, whatever comes before
    // it.
    if (!SimpleMashRestInUse(*rests[static_cast<std::size_t>(spike + 1)]))
        return nullptr;
    // Only the last spike, from saccharification to mash-out, exists here; spikes 0 to 2, and a
    // mash-out spike without saccharification, get nothing.
    if (mashType == SimpleMashType::SingleStep) {
        const bool mashOutSpike = spike == kSimpleMashSpikeCount - 1;
        return mashOutSpike && SimpleMashRestInUse(schedule.saccharificationRest) ? &schedule.saccharificationRest
                                                                                  : nullptr;
    }
    // Scans back from the rest just before the target; dough-in is not in the list, so with only
    // saccharification in use spike 2 gets nothing, and with protein added it starts from protein.
    for (int j = spike; j >= 0; --j) {
        if (SimpleMashRestInUse(*rests[static_cast<std::size_t>(j)]))
            return rests[static_cast<std::size_t>(j)];
    }
    return nullptr;
}

}  // namespace

void LoadSimpleMashWorkingCopy(const SimpleMashRecord& record, MashState& state, RecipeMash& mash)
{
    state.simpleMashWorkingCopy = record;
    mash.doughInWater = record.doughInWater;
    // Quarts to US gallons at 4 to the gallon: 12 quarts become 3 gallons.
    mash.doughInGallons = record.doughInWater / 4;
}

void CommitSimpleMashWorkingCopy(const MashState& state, const RecipeMash& mash, SimpleMashRecord& record)
{
    // Only the schedule part of the record is overwritten; the dough-in water is taken from the
    // step mash, which shares it.
    static_cast<SimpleMashSchedule&>(record) = state.simpleMashWorkingCopy;
    record.doughInWater = mash.doughInWater;
}

float FirstSimpleMashRestTemp(const SimpleMashSchedule& schedule)
{
    if (schedule.mashType != SimpleMashType::SingleStep) {
        for (const SimpleMashRest* rest : {&schedule.acidRest, &schedule.proteinRest, &schedule.intermediateRest}) {
            if (SimpleMashRestInUse(*rest))
                return static_cast<float>(rest->temperatureF);
        }
    }
    if (SimpleMashRestInUse(schedule.saccharificationRest))
        return static_cast<float>(schedule.saccharificationRest.temperatureF);
    return 155.0f;
}

SimpleMashInfusionResult RecalcSimpleMashInfusions(MashState& state, SimpleMashInfusionSpikes& spikes,
                                                   uint8_t mashType, float waterQuarts, float grainPounds,
                                                   const LiveSettings& live, MashOwner& owner)
{
    const SimpleMashSchedule& schedule = state.simpleMashWorkingCopy;
    const auto rests = SpikeRests(schedule);
    const auto amount = [&](int spike, float water) {
        const SimpleMashRest* from = SpikeFromRest(schedule, mashType, spike);
        const int32_t infusionF = spikes.spikeTemperatureF[static_cast<std::size_t>(spike)];
        // No starting rest, or a spike water temperature of 0, gives 0 quarts without calling
        // InfusionAmount.
        if (from == nullptr || infusionF == 0)
            return 0.0f;
        const int32_t toF = rests[static_cast<std::size_t>(spike + 1)]->temperatureF;
        return InfusionAmount(grainPounds, water, from->temperatureF, toF, infusionF);
    };

    SimpleMashInfusionResult result;
    std::array<float, kSimpleMashSpikeCount>& q = spikes.spikeQuarts;
    if (mashType == SimpleMashType::SingleStep) {
        // The other three keep their amounts; the water totals ignore them
        // for this type.
        q[3] = amount(3, waterQuarts);
        result.addedQuarts = q[3];
        result.mashWaterQuarts = waterQuarts + q[3];
    } else {
        // Each spike is computed in the water so far: 12 quarts of dough-in and a first spike of 3
        // quarts mean spike 1 is computed for 15 quarts.
        float water = waterQuarts;
        for (int i = 0; i < kSimpleMashSpikeCount; ++i) {
            q[static_cast<std::size_t>(i)] = amount(i, water);
            water += q[static_cast<std::size_t>(i)];
        }
        result.addedQuarts = q[0] + q[1] + q[2] + q[3];
        result.mashWaterQuarts = water;
    }

    // The recipe's volume counts the dough-in water only; a session's owner is told first, then
    // its volume uses the water after the spikes while spikes are on, else the dough-in water
    // alone.
    if (!owner.ForSession()) {
        state.lastMashVolume = MashVolume(grainPounds, waterQuarts, live);
    } else {
        owner.MashRecalculated();
        const float mashWater = spikes.spikesOn ? result.mashWaterQuarts : waterQuarts;
        state.lastMashVolume = MashVolume(grainPounds, mashWater, live);
    }
    result.mashVolumeGallons = state.lastMashVolume;
    return result;
}

SimpleMashRestControls EnableSimpleMashRestControls(bool enable, const SimpleMashInfusionSpikes& spikes)
{
    SimpleMashRestControls controls;
    controls.optionalRests = enable;
    if (spikes.spikesOn) {
        // Spikes 0 to 2 lead to optional rests and follow the switch; the mash-out spike stays
        // enabled. With spikes off every spike and the totals stay disabled.
        controls.spikes = {enable, enable, enable, true};
        controls.spikeTotals = true;
    }
    return controls;
}

std::array<std::optional<bool>, kSimpleMashSpikeCount> EnableInfusionSpikeControls(
    const SimpleMashSchedule& schedule, const SimpleMashInfusionSpikes& spikes)
{
    std::array<std::optional<bool>, kSimpleMashSpikeCount> enabled{};
    if (!spikes.spikesOn)
        return enabled;
    const bool singleStep = schedule.mashType == SimpleMashType::SingleStep;
    for (int i = singleStep ? kSimpleMashSpikeCount - 1 : 0; i < kSimpleMashSpikeCount; ++i)
        enabled[static_cast<std::size_t>(i)] = SpikeFromRest(schedule, schedule.mashType, i) != nullptr;
    return enabled;
}

}  // namespace kettrel
