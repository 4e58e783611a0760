#pragma once
// What the water chemistry work comes to in a brew: the salts to add to the
// mash and sparge water (grams or ounces for the volumes), the volumes in the
// units the brewer works in, the session's mash water, and the comparison of
// the waters. The totals windows, their printouts, the regional matching
// printouts and the session's reports all take their figures from here, so
// every output shows the same numbers.
//
// Salt amounts are grams per US gallon; volumes US gallons and quarts.

#include <array>
#include <cstdint>

#include "water/water_work.h"

namespace kettrel {

class PrinterChooser;
struct CurrentRecipe;
struct CurrentSession;
struct LiveSettings;
struct PrintState;
struct SimpleMashSchedule;

// ---- Volumes -------------------------------------------------------------------

// A volume as the totals windows show it: the first row in the batch unit
// (gallons, litres, barrels or hectolitres), the second in the smaller one
// (quarts, or gallons and litres in professional mode).
struct WaterVolumeShown {
    float first = 0;
    float second = 0;
    const char* firstUnit = "";
    const char* secondUnit = "";
};
WaterVolumeShown ShowWaterVolume(float gallons, float quarts, const LiveSettings& live);
// A value typed in the second row, back to quarts.
float WaterVolumeSecondToQuarts(float shown, const LiveSettings& live);
// Quarts from gallons and back, as the totals keep them equal.
float WaterGallonsToQuarts(float gallons);
float WaterQuartsToGallons(float quarts);

// ---- Salts -----------------------------------------------------------------------

// The six salts added, in the order every output lists them.
inline constexpr std::array<int, 6> kAdjustedSalts = {kSaltGypsum,     kSaltEpsom,           kSaltCanning,
                                                      kSaltBakingSoda, kSaltCalciumChloride, kSaltChalk};

// Grams (or ounces when `ounces`) of the salt slot for `gallons` of water.
float SaltQuantity(const WaterChemistry& work, int slot, float gallons, bool ounces);
// The six salts of kAdjustedSalts for the volume.
std::array<float, kAdjustedSalts.size()> SaltQuantities(const WaterChemistry& work, float gallons, bool ounces);
// Grams per gallon of the six salts together (the reserved slot is no salt).
float AdjustedSaltGrams(const WaterChemistry& work);

// ---- The session's water --------------------------------------------------------

// The session's mash water, US gallons: the dough-in water, and for the
// simple mash with infusion spikes on, each spike that leads into a rest in
// use (a single-step mash only the spike into mash-out); the step mash's
// infusions instead when the session uses the step mash.
float SessionMashWaterGallons(const CurrentRecipe& recipe, const CurrentSession& session,
                              const SimpleMashSchedule& schedule, float doughInQuarts);

// The session's sparge volume from its water-needed figures.
void TakeSessionSpargeWater(CurrentSession& session);

// The records an analysis of the session's water shows: the target is the
// recipe's water, the difference follows it, and the totals (when any salt
// is added) and the own water with additions follow the salts.
void PrepareSessionWaterAnalysis(WaterChemistry& work, const WaterProfileRecord& recipeWater);

// ---- Printouts -------------------------------------------------------------------

// The salts for the mash and the sparge water of the tool's totals window.
// False when the printer dialog was cancelled.
bool PrintWaterAdjustment(PrintState& print, PrinterChooser& printers, const WaterChemistry& work,
                          const WaterWorkVolumes& volumes, bool ounces, const LiveSettings& live);
// The same for the session's mash water and sparge volume.
bool PrintSessionWaterAdjustment(PrintState& print, PrinterChooser& printers, const WaterChemistry& work,
                                 float mashGallons, const CurrentSession& session, bool ounces,
                                 const LiveSettings& live);
// The whole comparison of the waters and the salts of a water work.
bool PrintRegionalMatching(PrintState& print, PrinterChooser& printers, const WaterChemistry& work);
bool PrintSessionRegionalMatching(PrintState& print, PrinterChooser& printers, const WaterChemistry& work);

}  // namespace kettrel
