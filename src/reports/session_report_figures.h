#pragma once
// The figures of a brewing session that every session output (the text
// report, the HTML page, the printouts) shows, worked out in one place. The
// outputs bring some of the session's derived values up to date while they
// run, and those stay: the recorded OG when it was not set, the water-needed
// figures, the sparge water, the session's water records and its mash water.
// The session may therefore count as changed after a report.

#include <array>
#include <cstdint>

#include "model/current_session.h"
#include "model/mash_records.h"
#include "session/session_pre_boil_form.h"
#include "session/session_figures.h"
#include "session/session_inventory.h"
#include "water/water_needed.h"

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;
struct SessionPrintOptions;
struct SimpleMashSchedule;

// The infusion spike k is set when the spikes are on, its rest is in use
// and it has a water temperature, whatever the mash type (the entry form
// printout makes room and heads its spikes by this).
bool SessionSpikeSet(const CurrentRecipe& recipe, const CurrentSession& session, int k);

// Which of the session's infusion spikes the outputs list: with the spikes
// on, each whose rest is in use and whose water has a temperature; a
// single-step mash has only the spike into mash-out.
std::array<bool, kSimpleMashSpikeCount> SessionSpikesApplying(const SimpleMashSchedule& schedule,
                                                              const SimpleMashInfusionSpikes& spikes);

// Which of the three packaging lines (bottles, kegs, serving tanks) the
// session uses.
std::array<bool, kPackagingLines> PackagingLinesInUse(const SessionBottlingRecord& bottling);

// Whether a session report shows its efficiency section: chosen, a grain
// bill with something to mash, and a recorded volume.
bool SessionEfficiencyShown(const SessionPrintOptions& options, const CurrentRecipe& recipe,
                            const CurrentSession& session);
// Whether it shows the bottling and kegging section: chosen, and a packaging
// line in use.
bool SessionBottlingShown(const SessionPrintOptions& options, const CurrentSession& session);

// Whether a packaging line in use is primed with something other than corn
// sugar: the outputs then show the DME scalar.
bool BottlingPrimedOtherwise(const SessionBottlingRecord& bottling);

// A recorded OG of 0 becomes the measured OG when that is above 1.000, else
// the recipe's anticipated OG.
void DefaultSessionRecordedOg(CurrentSession& session, const CurrentRecipe& recipe);

// Alcohol and attenuation of the measured gravities, by hydrometer or by
// refractometer (the recorded readings when all three are there, else the
// estimate for the measured gravities).
struct SessionGravityFigures {
    float alcoholByWeight = 0;
    float alcoholByVolume = 0;
    float apparentDegree = 0;
    float realDegree = 0;
};
SessionGravityFigures ComputeSessionGravityFigures(CurrentSession& session, const LiveSettings& live);

// The recorded wort against the grain bill: the losses behind a volume
// measured in the fermenter, the volume at the kettle, the points and the
// mash system efficiency (a fraction). Defaults the recorded OG first.
struct SessionEfficiencyFigures {
    float losses = 0;
    float totalVolume = 0;
    SessionEfficiencyPoints points;
    float efficiency = 0;
};
SessionEfficiencyFigures ComputeSessionEfficiencyFigures(const CurrentRecipe& recipe, CurrentSession& session,
                                                         const LiveSettings& live);

// The pre-boil targets at the session's evaporation rate, and the wort its
// water-needed volumes bring into the kettle. Refreshes the water usage
// record's sparge water into the mash and grain absorption and the total
// water; the grain lines' contributions are left as they were.
SessionPreBoilFigures ComputeSessionReportPreBoil(CurrentRecipe& recipe, CurrentSession& session,
                                                  WaterNeededResults& results, const LiveSettings& live);

// The water a brew day needs, from the recipe: unless the recipe is an
// extract, the recipe's simple mash becomes the working one and the mash
// figures of the water usage record follow it; then the boil time and the
// water needed.
void ComputeSessionReportWaterNeeded(CurrentRecipe& recipe, CurrentSession& session,
                                     SimpleMashSchedule& workingSimpleMash, const LiveSettings& live,
                                     WaterNeededResults& results);

// Whether the session's infusion spike k (into the protein, intermediate,
// saccharification and mash-out rests, in that order) applies to the
// recipe's simple mash: spikes on, the rest in use, a temperature given; a
// single-step mash has only the spike into mash-out.
bool SessionSpikeApplies(const CurrentRecipe& recipe, const CurrentSession& session, int k);
bool AnySessionSpikeApplies(const CurrentRecipe& recipe, const CurrentSession& session);
// The simple mash's water after the additional infusions, quarts: every
// spike's amount counts while the spikes are on, whether it applies or not.
float SessionMashWaterAfterSpikes(const CurrentRecipe& recipe, const CurrentSession& session);
// The same after `doughInQuarts` (the working simple mash's).
float SessionMashWaterAfterSpikes(float doughInQuarts, const CurrentSession& session);

// The water chemistry of the session against the recipe's water: whether
// the own water has a name (the analysis is shown only then), with the
// target, difference, totals and own-water-with-additions records made
// current.
bool PrepareSessionReportWater(CurrentSession& session, const CurrentRecipe& recipe);

// The salts for the mash and sparge water. Takes the sparge water from the
// water usage record and works out the mash water; both stay in the session.
struct SessionWaterAdjustment {
    float mashGallons = 0;
    float spargeGallons = 0;
    float spargeQuarts = 0;
    // Grams (or ounces) of gypsum, Epsom salt, canning salt, baking soda,
    // calcium chloride and chalk.
    std::array<float, 6> mashSalts{};
    std::array<float, 6> spargeSalts{};
};
SessionWaterAdjustment ComputeSessionWaterAdjustment(const CurrentRecipe& recipe, CurrentSession& session,
                                                     const SimpleMashSchedule& workingSimpleMash, bool ounces);

}  // namespace kettrel
