#pragma once
// The simple mash schedule: seven fixed rests and the dough-in water, and for
// a brewing session up to four infusion spikes that step the mash from one
// rest to the next with hot water. The mash tools work on a working copy of
// the recipe's record (MashState.simpleMashWorkingCopy); the owner window
// commits it back when the simple mash window is confirmed.
//
// A rest is in use when both its temperature and its minutes are set.

#include <array>
#include <cstdint>
#include <optional>

#include "mash/mash_state.h"
#include "model/mash_records.h"

namespace kettrel {

struct LiveSettings;

// Copies the recipe's record into the working copy. Its dough-in water goes
// to the step mash (in quarts and gallons), which shares it.
void LoadSimpleMashWorkingCopy(const SimpleMashRecord& record, MashState& state, RecipeMash& mash);
// Copies the working copy and the shared dough-in water back into the record.
void CommitSimpleMashWorkingCopy(const MashState& state, const RecipeMash& mash, SimpleMashRecord& record);

// Degrees F the dough-in water has to bring the mash to: the first rest in
// use among acid, protein and intermediate (not for a single-step mash),
// else the saccharification rest when in use, else 155.
float FirstSimpleMashRestTemp(const SimpleMashSchedule& schedule);

struct SimpleMashInfusionResult {
    // Quarts of water the spikes add (single step: the mash-out spike only).
    float addedQuarts = 0.0f;
    // Quarts in the mash after the spikes.
    float mashWaterQuarts = 0.0f;
    // US gallons, as MashState.lastMashVolume now holds.
    float mashVolumeGallons = 0.0f;
};

// Computes the spike amounts of the working copy's schedule for a mash of
// `mashType` with `waterQuarts` of dough-in water and `grainPounds` of grain:
// each spike raises the mash from the last rest in use before its own rest,
// in the water the earlier spikes have added to. A single-step mash has only
// the saccharification-to-mash-out spike and leaves the other three amounts
// as they were. A spike that has no rests to join, no water temperature, or
// water not hotter than its rest gets 0 quarts. Then refreshes
// MashState.lastMashVolume (for a session heated by infusion, with the water
// after the spikes) and, when `owner` is the session, the session's water
// figures. A window reads its fields into the working copy first and shows
// the amounts and the result after. No allocation.
SimpleMashInfusionResult RecalcSimpleMashInfusions(MashState& state, SimpleMashInfusionSpikes& spikes,
                                                   uint8_t mashType, float waterQuarts, float grainPounds,
                                                   const LiveSettings& live, MashOwner& owner);

// Which controls of the simple mash window are enabled after the optional
// rests are switched on or off.
struct SimpleMashRestControls {
    // The acid, protein and intermediate rests: temperatures, minutes, their
    // spinners and labels.
    bool optionalRests = false;
    // Each spike's water temperature, spinner and amount.
    std::array<bool, kSimpleMashSpikeCount> spikes{};
    // The water-added totals and their labels.
    bool spikeTotals = false;
};
SimpleMashRestControls EnableSimpleMashRestControls(bool enable, const SimpleMashInfusionSpikes& spikes);

// Which spikes' controls the rests around them allow: enabled when its rest
// and at least one rest after dough-in and before it are in use (single
// step: mash-out and saccharification). Nothing for a spike whose controls
// stay as they are: all four while the session heats directly, spikes 1 to 3
// for a single-step mash.
std::array<std::optional<bool>, kSimpleMashSpikeCount> EnableInfusionSpikeControls(
    const SimpleMashSchedule& schedule, const SimpleMashInfusionSpikes& spikes);

}  // namespace kettrel
