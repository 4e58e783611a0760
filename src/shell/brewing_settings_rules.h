#pragma once
// The rules of the settings pages for measurements, mash, efficiency, hops,
// instruments, beer colour and colour calibration that need no window: the
// unit conversions between what a page shows and what the settings block
// stores (always American units: US gallons, pounds, ounces, quarts, degrees
// F), the unit labels, the preset buttons and the fields each page's Cancel
// puts back.
//
// Every conversion computes in double and hands back single precision, as the
// block stores it. Shown and stored forms are not always exact inverses.

#include <cstdint>

#include "model/units.h"

namespace kettrel {

struct SettingsBlock;

// ---------------------------------------------------------------- measurements

// Batch and wort size units: "Gal", "bbl", "L" or "hl" (the American and
// professional switches non-zero for yes).
const char* VolumeUnitLabel(uint8_t american, uint8_t professional);
// Grain increment unit: "Lbs" or "kg".
const char* GrainUnitLabel(uint8_t american);
// Hop increment unit: "Ounces", "Lbs", "Grams" or "kg".
const char* HopUnitLabel(uint8_t american, uint8_t professional);

// The grain increment shows as a grain weight (model/units.h).
inline float GrainIncrementToShown(float pounds, uint8_t american)
{
    return GrainWeightToShown(pounds, american);
}
inline float ShownToGrainIncrement(float value, uint8_t american)
{
    return ShownToGrainWeight(value, american);
}

// ---------------------------------------------------------------- mash system

// The labels of the mash page that follow the fluid units (fixed while the
// page is open).
struct MashUnitTexts {
    const char* ratioLabel;         // 1228
    const char* volumeFactorLabel;  // 1793
    const char* volumeFactorUnit;   // 1232
    const char* decoctionNote;      // 1687
    const char* absorptionUnit;     // 1231
};
MashUnitTexts MashUnitTextsOf(uint8_t american);

// Label of the volume choice of the evaporation rate: "Gallons Per Hour",
// "bbl's Per Hour", "Liters Per Hour" or "Hectoliters Per Hour".
const char* EvaporationVolumeLabel(uint8_t american, uint8_t professional);

// "F" or "C".
const char* TemperatureUnitLabel(uint8_t fahrenheit);

// Water-to-grain and decoction ratios: quarts per pound, or x 2.0888 litres
// per kilogram.
float MashRatioToShown(float quartsPerPound, uint8_t american);
float ShownToMashRatio(float value, uint8_t american);
// Grain absorption: gallons per pound, or x 8.41 litres per kilogram.
float GrainAbsorptionToShown(float gallonsPerPound, uint8_t american);
float ShownToGrainAbsorption(float value, uint8_t american);
// The mash volume of a quart of water with a pound of grain: quarts, or
// x 0.94696 litres.
float MashVolumeFactorToShown(float quarts, uint8_t american);
float ShownToMashVolumeFactor(float value, uint8_t american);

// Degrees F shown as they are or as (F - 32) / 1.8; Celsius goes back as
// C x 1.8 + 32.
float TemperatureToShown(float fahrenheit, uint8_t showFahrenheit);
float ShownToTemperature(float value, uint8_t showFahrenheit);

// Fractions shown as percent.
float PercentOfFraction(float fraction);
float FractionOfPercent(float percent);

// Heat capacity and decoction ratios are stored in thousandths and edited as
// fractions; a fraction goes back as trunc((fraction + 0.0009) x 1000), so
// 0.3995 gives 400. A fraction whose thousandths do not fit keeps `previous`.
float FractionOfThousandths(int32_t thousandths);
int32_t ThousandthsOfFraction(float fraction, int32_t previous);

// The cooling shrinkage after it was typed: 0 or less (or not a number)
// becomes 0.01, above 1 becomes 1.
float LimitCoolingShrinkage(float fraction);

// ---------------------------------------------------------------- efficiency

// SettingsBlock.potentialUnit 4 names the yield type: "As % Yield - Fine
// Grind Dry Basis" and the like; "As % Yield" for a type outside 0..3.
const char* PercentYieldLabel(int32_t yieldType);
// The actual extract as a weight: "Extract Pounds", or "Extract kg" with
// metric grain units.
const char* ExtractWeightLabel(uint8_t grainUnitsAmerican);

// A potential-unit button: the unit, and the efficiency variant that goes
// with it (1 for percent yield, else 0).
void ChoosePotentialUnit(SettingsBlock& block, uint8_t unit);

// The fast set-up buttons of the advanced efficiency page. Each bases the
// final gravity on points and sets the hard sucrose value 46.21; the
// homebrewer and probrewer settings choose method #1 with the yield type 0 or
// 3, "Do Not Use Potential" method #2 with the yield type kept.
enum class EfficiencyPreset { TypicalHomebrewer, TypicalProbrewer, DoNotUsePotential };
void ApplyEfficiencyPreset(SettingsBlock& block, EfficiencyPreset preset);

inline constexpr float kDefaultHardSucroseValue = 46.21f;

// ---------------------------------------------------------------- hops

// The kettle size note: "(Under 20 Gallons Use 1.0)" or "(Under 75 Liters Use 1.0)".
const char* KettleSizeNote(uint8_t american);

// ---------------------------------------------------------------- instruments

// The instrument values shipped with the program: Brix factor 1.04, Zeiss
// water reading 14.5, Brix water reading 0.0, refractive index of water
// 1.33299, hydrometer calibrated at 60 F.
void ResetInstrumentCalibration(SettingsBlock& block);

// ---------------------------------------------------------------- colour calibration

// Title of the calibration page's colour group by SettingsBlock.colourUnit:
// "SRM Units (Lovibond)", "EBC Units - New Method", "EBC Units - Traditional";
// empty for a unit outside the list.
const char* ColourUnitGroupTitle(uint8_t colourUnit);

// ---------------------------------------------------------------- Cancel
// Each page's Cancel puts back, from the copy taken when it opened, the
// fields it edits and nothing else.

void RestoreMeasurementsFields(SettingsBlock& block, const SettingsBlock& snapshot);
void RestoreMashFields(SettingsBlock& block, const SettingsBlock& snapshot);
void RestoreEfficiencyFields(SettingsBlock& block, const SettingsBlock& snapshot);
void RestoreAdvancedEfficiencyFields(SettingsBlock& block, const SettingsBlock& snapshot);
// Not the Tinseth concentration factor: the settings dialog's Cancel does that.
void RestoreHopFields(SettingsBlock& block, const SettingsBlock& snapshot);
void RestoreInstrumentFields(SettingsBlock& block, const SettingsBlock& snapshot);
// The colour formula and unit and the three swatch offsets.
void RestoreBeerColourFields(SettingsBlock& block, const SettingsBlock& snapshot);
// The three swatch offsets, the transparency mode and the packed alpha.
void RestoreCalibrationFields(SettingsBlock& block, const SettingsBlock& snapshot);

}  // namespace kettrel
