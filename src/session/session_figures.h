#pragma once
// The session's figures that need the brewing tools: the water it needs (and
// the snapshot, taken with fresh water figures), and its alcohol and
// attenuation by hydrometer or refractometer.

#include "model/current_session.h"

namespace kettrel {

struct CurrentRecipe;
struct LiveSettings;
struct MashState;
struct ProgramFolders;
struct RecipeSnapshot;
struct SettingsBlock;
struct SimpleMashSchedule;
struct WaterNeededResults;

// The session document and what working on it reads and keeps: the recipe
// brewed and the session's own fields with the snapshots of both, the mash
// windows' working state, the settings, the folders, the default water usage
// and the water-needed figures.
struct SessionDocumentParts {
    CurrentRecipe& recipe;
    RecipeSnapshot& recipeSnapshot;
    CurrentSession& session;
    SessionSnapshot& sessionSnapshot;
    MashState& mash;
    const SettingsBlock& block;
    const LiveSettings& live;
    // The program folder holds the default water usage and the stock
    // databases; the file dialogs start in the others.
    ProgramFolders& folders;
    WaterUsageRecord& defaultWaterUsage;
    WaterNeededResults& waterNeededResults;
};

// Fills the session's water-usage record from the recipe and the mash: the
// mashed grain, the mash water (the simple mash's dough-in and the spikes
// that lead into rests in use, or the step mash's infusions), the thickness
// and the boil time; then computes the water needed without a window, and
// the water work's sparge volume takes its sparge amount.
void ComputeSessionWater(const SessionDocumentParts& parts);

// The mash figures of the session's water-usage record: the mashed grain,
// the mash water (the dough-in water and, for the simple mash with spikes on,
// the spikes that lead into rests in use; the step mash's infusions instead),
// the water to grain ratio (kept when there is no mashed grain) and the boil
// time. The second form reads the simple mash the mash windows edit.
void ComputeMashWaterTotals(CurrentRecipe& recipe, CurrentSession& session, const SimpleMashSchedule& schedule,
                            float doughInQuarts);
void ComputeMashWaterTotals(const SessionDocumentParts& parts);

// Reloads the water-needed defaults, refreshes the session's water figures
// and makes the snapshot equal to the session.
void TakeSessionSnapshot(const SessionDocumentParts& parts);

// ---- Alcohol and attenuation ---------------------------------------------------

// Alcohol by volume of a gravity fermented down to 1.000.
float PotentialAlcohol(float og);

// The session's alcohol by volume, with the alcohol by weight through abw:
// by the hydrometer formulas from og and fg, or with the refractometer from
// the recorded readings when all three are there, else from a fresh estimate
// for the measured gravities.
float SessionAlcoholByVolume(CurrentSession& session, float og, float fg, float& abw, const LiveSettings& live);

// Apparent degree of fermentation of the measured gravities, percent.
float SessionApparentDegree(const CurrentSession& session);
// Real degree of fermentation of the measured gravities, percent; with the
// refractometer the real extract comes from the readings or the estimate.
float SessionRealDegree(CurrentSession& session, const LiveSettings& live);

// The reading search for finished beer of final gravity finalSg: the raw
// Brix reading whose original extract comes closest to originalPlato.
float RefractAlcoholReadingSearch(float originalPlato, float finalSg, const LiveSettings& live);
// Finds the refractometer reading that, with the measured final gravity,
// gives the measured original gravity's extract, and keeps it with the final
// gravity in degrees Plato as the session's estimate.
void EstimateSessionRefractReading(CurrentSession& session, const LiveSettings& live);
// Alcohol by weight, and by volume through abv, from the recorded readings
// or from the estimate.
float SessionRecordedRefractAlcohol(const CurrentSession& session, float& abv, const LiveSettings& live);
float SessionEstimatedRefractAlcohol(const CurrentSession& session, float& abv, const LiveSettings& live);
// Real extract, degrees Plato, from the recorded readings or the estimate.
float SessionRecordedRefractRealExtract(const CurrentSession& session, const LiveSettings& live);
float SessionEstimatedRefractRealExtract(const CurrentSession& session, const LiveSettings& live);

// ---- Efficiency ------------------------------------------------------------------

// Gravity points of the batch ((SG - 1) x 1000) behind an efficiency figure.
struct SessionEfficiencyPoints {
    float potentialPoints = 0;  // every grain entry at full extraction
    float mashPoints = 0;       // the mashed entries at full extraction
    float fixedPoints = 0;      // extracts, sugars and others that need no mash
    float recordedPoints = 0;   // what the recorded wort holds, per batch size
    float pointsFromMashShare = 0;
    float actualMashPoints = 0;
};

// The volume (US gallons) an efficiency goes by while none is recorded: the
// batch size, or 1 gallon without one.
float DefaultEfficiencyVolume(const CurrentRecipe& recipe);

// The mash system efficiency (a fraction) of wort of `gravity` (SG) and
// `volume` (US gallons). A volume of 0 means the batch size (1 gallon without
// one), a gravity of 0 the measured OG when above 1, else the recipe's. The
// fixed points, when there are any, come off both the recorded and the
// potential points. 0 without mashed grain or without a batch size.
float ComputeSessionEfficiency(const CurrentRecipe& recipe, const CurrentSession& session, const LiveSettings& live,
                               float gravity, float volume, SessionEfficiencyPoints& points);

// The recorded volume as it stood in the kettle: a volume measured in the
// fermenter gets back the kettle-to-fermenter losses of the water figures,
// less the cooling shrinkage.
float SessionVolumeAtKettle(const CurrentSession& session, const LiveSettings& live);
// Those losses: 0 for a volume measured in the kettle.
float SessionKettleLosses(const CurrentSession& session, const LiveSettings& live);

// ---- Bottling ----------------------------------------------------------------------

// The bottling record of a session that starts from nothing: no date, 2.3
// volumes of CO2 at 68 F, the three packaging lines off with the batch size
// in each, the first primed with corn sugar in 0.14 gallons of water, the
// others forced at 42 F; the reserved fields stay. The primary fermentation
// temperature becomes 68 F.
void ResetBottlingDefaults(CurrentSession& session, float batchGallons);

}  // namespace kettrel
