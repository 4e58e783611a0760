/*
 * Holds the pure rules behind several settings pages. Unit labels are chosen by the american,
 * professional and fahrenheit flags. Conversions run between stored figures and what a page shows,
 * with preset and reset actions on the SettingsBlock. Per-page Restore helpers copy a page's
 * fields back from a snapshot. The converted figures are kept in American units, and each
 * ToShown/ShownTo pair converts only when its flag is clear, so a figure survives a round trip
 * except for float rounding.
 */
#include "shell/brewing_settings_rules.h"

#include <cmath>

#include "base/numeric.h"
#include "model/settings.h"
#include "model/units.h"

namespace kettrel {

namespace {

constexpr double kLitresPerKgPerQuartsPerLb = 2.0888;
constexpr double kLitresPerQuartOfMash = 0.94696;

float F32(double value)
{
    return static_cast<float>(value);
}

// Figures whose metric form is the stored American one times a factor.
float StoredToShown(float value, uint8_t american, double factor)
{
    // For example, a stored 1.5 quarts per pound shows as 1.5 × 2.0888 = 3.1332 when the American
    // flag is clear. The product is taken in double and rounded to float once.
    return american != 0 ? value : F32(double{value} * factor);
}

float ShownToStored(float value, uint8_t american, double factor)
{
    // Dividing by the same factor undoes StoredToShown: 3.1332 / 2.0888 gives back 1.5.
    return american != 0 ? value : F32(double{value} / factor);
}

}  // namespace

const char* VolumeUnitLabel(uint8_t american, uint8_t professional)
{
    // The professional flag switches to the larger unit of the same system: barrels rather than
    // gallons, and hectolitres rather than litres.
    if (american != 0)
        return professional != 0 ? "bbl" : "Gal";
    return professional != 0 ? "hl" : "L";
}

const char* GrainUnitLabel(uint8_t american)
{
    return american != 0 ? "Lbs" : "kg";
}

const char* HopUnitLabel(uint8_t american, uint8_t professional)
{
    if (american != 0)
        return professional != 0 ? "Lbs" : "Ounces";
    return professional != 0 ? "kg" : "Grams";
}

MashUnitTexts MashUnitTextsOf(uint8_t american)
{
    // Returns five texts for the mash page; the metric set keeps the same order with litres and
    // kilograms.
    if (american != 0)
        return {"QTS Water / LBS Grain Ratio:", "1 Qt Water + 1 Lbs Grain:", "Volume (Qts)", "Ratio's Are Qts / Lbs",
                "Gallons Per LBS"};
    return {"L Water / KG Grain Ratio:", "0.95 L Water + 0.45 kg Grain:", "Volume (L)", "Ratio's Are L / kg",
            "Liters Per kg"};
}

const char* EvaporationVolumeLabel(uint8_t american, uint8_t professional)
{
    if (american != 0)
        return professional != 0 ? "bbl's Per Hour" : "Gallons Per Hour";
    return professional != 0 ? "Hectoliters Per Hour" : "Liters Per Hour";
}

const char* TemperatureUnitLabel(uint8_t fahrenheit)
{
    return fahrenheit != 0 ? "F" : "C";
}

float MashRatioToShown(float quartsPerPound, uint8_t american)
{
    return StoredToShown(quartsPerPound, american, kLitresPerKgPerQuartsPerLb);
}

float ShownToMashRatio(float value, uint8_t american)
{
    return ShownToStored(value, american, kLitresPerKgPerQuartsPerLb);
}

float GrainAbsorptionToShown(float gallonsPerPound, uint8_t american)
{
    return StoredToShown(gallonsPerPound, american, kLitresPerKgPerGallonPerLb);
}

float ShownToGrainAbsorption(float value, uint8_t american)
{
    return ShownToStored(value, american, kLitresPerKgPerGallonPerLb);
}

float MashVolumeFactorToShown(float quarts, uint8_t american)
{
    return StoredToShown(quarts, american, kLitresPerQuartOfMash);
}

float ShownToMashVolumeFactor(float value, uint8_t american)
{
    return ShownToStored(value, american, kLitresPerQuartOfMash);
}

float TemperatureToShown(float fahrenheit, uint8_t showFahrenheit)
{
    // For example, 68 °F shows as (68 − 32) / 1.8 = 20 °C, and ShownToTemperature turns 20 back
    // into 68.
    return showFahrenheit != 0 ? fahrenheit : F32((double{fahrenheit} - 32.0) / 1.8);
}

float ShownToTemperature(float value, uint8_t showFahrenheit)
{
    return showFahrenheit != 0 ? value : F32(double{value} * 1.8 + 32.0);
}

float PercentOfFraction(float fraction)
{
    return F32(double{fraction} * 100.0);
}

float FractionOfPercent(float percent)
{
    return F32(double{percent} / 100.0);
}

float FractionOfThousandths(int32_t thousandths)
{
    return F32(static_cast<double>(thousandths) / 1000.0);
}

int32_t ThousandthsOfFraction(float fraction, int32_t previous)
{
    // The 0.0009 nudge stops float error from truncating a step too low. 0.7f is slightly under
    // 0.7, so × 1000 alone gives 699.99… and truncates to 699, while adding 0.0009 first gives
    // 700.89… and truncates to 700. When TruncToInt32 yields nothing, the previous value is kept.
    return TruncToInt32((double{fraction} + 0.0009) * 1000.0).value_or(previous);
}

float LimitCoolingShrinkage(float fraction)
{
    // NaN, zero and negatives all become 0.01, and anything above 1 becomes 1, so the result
    // always lies in 0.01 to 1. For example, 1.5 gives 1 and −0.2 gives 0.01.
    if (std::isnan(fraction) || fraction <= 0.0f)
        return 0.01f;
    if (fraction > 1.0f)
        return 1.0f;
    return fraction;
}

const char* PercentYieldLabel(int32_t yieldType)
{
    // Yield types 0 to 3 pair fine or coarse grind with dry basis or as-is; any other value gets
    // the plain label.
    switch (yieldType) {
    case 0: return "As % Yield - Fine Grind Dry Basis";
    case 1: return "As % Yield - Fine Grind As Is";
    case 2: return "As % Yield - Coarse Grind Dry Basis";
    case 3: return "As % Yield - Coarse Grind As Is";
    default: return "As % Yield";
    }
}

const char* ExtractWeightLabel(uint8_t grainUnitsAmerican)
{
    return grainUnitsAmerican != 0 ? "Extract Pounds" : "Extract kg";
}

void ChoosePotentialUnit(SettingsBlock& block, uint8_t unit)
{
    block.potentialUnit = unit;
    // Unit 4 alone selects method variant 1, and choosing any other unit resets the variant to 0.
    block.efficiencyMethodVariant = unit == 4 ? 1 : 0;
}

void ApplyEfficiencyPreset(SettingsBlock& block, EfficiencyPreset preset)
{
    // DoNotUsePotential leaves yieldType as it was, while the homebrewer and probrewer presets set
    // yield types 0 and 3.
    switch (preset) {
    case EfficiencyPreset::TypicalHomebrewer:
        block.efficiencyMethodSetting = 0;
        block.yieldType = 0;
        break;
    case EfficiencyPreset::TypicalProbrewer:
        block.efficiencyMethodSetting = 0;
        block.yieldType = 3;
        break;
    case EfficiencyPreset::DoNotUsePotential:
        block.efficiencyMethodSetting = 1;
        break;
    }
    // Whichever branch ran, every preset clears fgByMass and puts back the default hard sucrose
    // value.
    block.fgByMass = 0;
    block.hardSucroseValue = kDefaultHardSucroseValue;
}

const char* KettleSizeNote(uint8_t american)
{
    return american != 0 ? "(Under 20 Gallons Use 1.0)" : "(Under 75 Liters Use 1.0)";
}

void ResetInstrumentCalibration(SettingsBlock& block)
{
    // Resets the same five instrument figures that RestoreInstrumentFields copies.
    block.brixFactor = 1.04f;
    block.zeissWaterReading = 14.5f;
    block.brixWaterReading = 0.0f;
    block.riWater = 1.33299f;
    block.hydrometerCalibrationTemp = 60.0f;
}

const char* ColourUnitGroupTitle(uint8_t colourUnit)
{
    switch (colourUnit) {
    case 0: return "SRM Units (Lovibond)";
    case 1: return "EBC Units - New Method";
    case 2: return "EBC Units - Traditional";
    default: return "";
    }
}

void RestoreMeasurementsFields(SettingsBlock& b, const SettingsBlock& s)
{
    // Each Restore helper copies one page's fields from the snapshot into the block and leaves
    // every other field as edited. A field missing from these lists is not undone by that page's
    // Restore.
    b.professionalMode = s.professionalMode;
    b.wortSizeEqualsBatchSize = s.wortSizeEqualsBatchSize;
    b.usFluidUnits = s.usFluidUnits;
    b.hopUnits = s.hopUnits;
    b.grainUnits = s.grainUnits;
    b.co2PressureUnits = s.co2PressureUnits;
    b.fahrenheit = s.fahrenheit;
    b.defaultBatchSize = s.defaultBatchSize;
    b.defaultWortSize = s.defaultWortSize;
    b.grainIncrement = s.grainIncrement;
    b.hopIncrement = s.hopIncrement;
    b.sgPrecision = s.sgPrecision;
    b.platoPrecision = s.platoPrecision;
}

void RestoreMashFields(SettingsBlock& b, const SettingsBlock& s)
{
    b.grainHeatCapacity = s.grainHeatCapacity;
    b.decoctionThickRatio = s.decoctionThickRatio;
    b.decoctionMediumRatio = s.decoctionMediumRatio;
    b.decoctionThinRatio = s.decoctionThinRatio;
    b.tunThermalMass = s.tunThermalMass;
    b.grainAbsorption = s.grainAbsorption;
    b.defaultGrainTemp = s.defaultGrainTemp;
    b.mashVolumeFactor = s.mashVolumeFactor;
    b.stepMashByDefault = s.stepMashByDefault;
    b.evaporationAsVolume = s.evaporationAsVolume;
    b.coolingShrinkage = s.coolingShrinkage;
    b.mashWaterPerGrain = s.mashWaterPerGrain;
}

void RestoreEfficiencyFields(SettingsBlock& b, const SettingsBlock& s)
{
    b.defaultEfficiency = s.defaultEfficiency;
    b.efficiencyMethodVariant = s.efficiencyMethodVariant;
    b.potentialUnit = s.potentialUnit;
    b.actualExtractUnit = s.actualExtractUnit;
    b.grainListView = s.grainListView;
    // The efficiency page also restores the advanced efficiency fields, which can be restored on
    // their own as well.
    RestoreAdvancedEfficiencyFields(b, s);
}

void RestoreAdvancedEfficiencyFields(SettingsBlock& b, const SettingsBlock& s)
{
    b.efficiencyMethodSetting = s.efficiencyMethodSetting;
    b.fgByMass = s.fgByMass;
    b.yieldType = s.yieldType;
    b.hardSucroseValue = s.hardSucroseValue;
    b.sucrosePlato = s.sucrosePlato;
}

void RestoreHopFields(SettingsBlock& b, const SettingsBlock& s)
{
    b.ibuFormula = s.ibuFormula;
    b.plugPelletUtilisation = s.plugPelletUtilisation;
    b.hopStorageTemp = s.hopStorageTemp;
    b.kettleSizeFactor = s.kettleSizeFactor;
    b.plugUtilisationIncrease = s.plugUtilisationIncrease;
    b.pelletUtilisationIncrease = s.pelletUtilisationIncrease;
    b.firstWortUtilisation = s.firstWortUtilisation;
    b.mashHopUtilisation = s.mashHopUtilisation;
    b.showHbu = s.showHbu;
    b.hbuNotMbu = s.hbuNotMbu;
}

void RestoreInstrumentFields(SettingsBlock& b, const SettingsBlock& s)
{
    b.hydrometerCalibrationTemp = s.hydrometerCalibrationTemp;
    b.brixFactor = s.brixFactor;
    b.zeissWaterReading = s.zeissWaterReading;
    b.brixWaterReading = s.brixWaterReading;
    b.riWater = s.riWater;
}

namespace {

// Kept local because the offsets are only restored through the two colour helpers below.
void RestoreSwatchOffsets(SettingsBlock& b, const SettingsBlock& s)
{
    b.swatchRedOffset = s.swatchRedOffset;
    b.swatchGreenOffset = s.swatchGreenOffset;
    b.swatchBlueOffset = s.swatchBlueOffset;
}

}  // namespace

void RestoreBeerColourFields(SettingsBlock& b, const SettingsBlock& s)
{
    b.colourFormula = s.colourFormula;
    b.colourUnit = s.colourUnit;
    // Both colour restores undo the swatch offsets; only the calibration restore also undoes the
    // transparency mode and the packed alpha.
    RestoreSwatchOffsets(b, s);
}

void RestoreCalibrationFields(SettingsBlock& b, const SettingsBlock& s)
{
    RestoreSwatchOffsets(b, s);
    b.swatchTransparencyMode = s.swatchTransparencyMode;
    b.swatchAlpha = s.swatchAlpha;
}

}  // namespace kettrel
