#pragma once
// The settings block (every persistent setting in one 1580-byte record, kept
// in "KetMSys.DAT" and in user settings files) and the live settings that the
// rest of the program reads.
//
// The settings pages edit the block in place; everything else reads the live
// copies, which change only when ApplySystemSettings or CommitSystemSettings
// fills them from the block. Filling them repairs values that are zero or out
// of range and derives a few values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/byte_codec.h"
#include "model/colour_record.h"

namespace kettrel {

struct CurrentRecipe;

inline constexpr std::size_t kSettingsBlockSize = 1580;

// The seven kinds of dialog field that have colours of their own, in block order.
enum ScreenColourKind : int {
    kStyleGuidelinesColours = 0,
    kNonEditableTextColours = 1,
    kNonEditableNumericsColours = 2,
    kIngredientListBoxColours = 3,
    kNoteEntryColours = 4,
    kEditableEntryColours = 5,
    kPickListBoxColours = 6,
};
inline constexpr int kScreenColourPairCount = 7;

// The colours of one kind of dialog field, as colour words 0x00BBGGRR. The
// brush painted with the background colour belongs to the window layer.
struct ScreenColourPair {
    uint32_t text = 0;
    uint32_t background = 0;
};

// The settings block in memory. Field order and widths follow the file; the
// codec below places each field at its offset. Every member starts at zero, so
// a fresh SettingsBlock is the all-zero block of start-up.
struct SettingsBlock {
    FixedText<255> brewerName{};           // 0
    FixedText<255> assistantBrewerName{};  // 255
    std::array<uint8_t, 765> reserved510{};

    uint8_t ibuFormula = 0;               // 1275: 0 Rager, 1 Garetz, 2 Tinseth, 3 Generic
    uint8_t colourFormula = 0;            // 0 Morey, 1 Mosher, 2 Daniels
    uint8_t stepMashByDefault = 0;
    uint8_t sessionDateTomorrow = 0;
    uint8_t wortSizeEqualsBatchSize = 0;
    uint8_t usFluidUnits = 0;             // 1280
    uint8_t artworkTheme = 0;
    uint8_t hopUnits = 0;
    uint8_t grainUnits = 0;
    uint8_t evaporationAsVolume = 0;
    uint8_t professionalMode = 0;         // 1285
    uint8_t styleSetIsBjcp = 0;
    uint8_t plugPelletUtilisation = 0;
    uint8_t dateFormat = 0;
    uint8_t co2PressureUnits = 0;
    uint8_t colourUnit = 0;               // 1290
    uint8_t potentialUnit = 0;
    uint8_t fahrenheit = 0;
    uint8_t showHbu = 0;
    uint8_t hbuNotMbu = 0;
    uint8_t toolButtonBitmaps = 0;        // 1295
    uint8_t nameBeforeDate = 0;
    uint8_t noPrinterHelpBitmaps = 0;     // 1297
    std::array<uint8_t, 2> reserved1298{};

    int32_t firstWortUtilisation = 0;     // 1300
    int32_t sgPrecision = 0;
    int32_t efficiencyMethodSetting = 0;
    int32_t platoPrecision = 0;
    int32_t actualExtractUnit = 0;
    int32_t efficiencyMethodVariant = 0;  // 1320
    int32_t sucroseFieldLocked = 0;
    int32_t fgByMass = 0;
    int32_t yieldType = 0;
    int32_t mashHopUtilisation = 0;
    int32_t grainListView = 0;            // 1340
    int32_t jpgQuality = 0;
    int32_t spikeLineThickness = 0;
    int32_t spikeLineSolid = 0;
    int32_t swatchRedOffset = 0;
    int32_t swatchGreenOffset = 0;        // 1360
    int32_t swatchBlueOffset = 0;
    int32_t reserved1368 = 0;
    int32_t grainHeatCapacity = 0;        // thousandths
    int32_t rememberWindowPositions = 0;
    int32_t decoctionThickRatio = 0;      // 1380, thousandths of a quart per pound
    int32_t decoctionMediumRatio = 0;
    int32_t decoctionThinRatio = 0;
    int32_t swatchTransparencyMode = 0;
    int32_t swatchAlpha = 0;              // 1396: low 8 bits alpha, the rest an offset

    float defaultEfficiency = 0.0f;       // 1400
    float tunThermalMass = 0.0f;
    float hydrometerCalibrationTemp = 0.0f;
    float grainIncrement = 0.0f;
    float hopIncrement = 0.0f;
    float kettleSizeFactor = 0.0f;        // 1420
    float defaultBatchSize = 0.0f;
    float defaultWortSize = 0.0f;
    float printScale = 0.0f;
    float concentrationFactor = 0.0f;
    float hopStorageTemp = 0.0f;          // 1440
    float grainAbsorption = 0.0f;
    float plugUtilisationIncrease = 0.0f;
    float pelletUtilisationIncrease = 0.0f;
    float coolingShrinkage = 0.0f;
    float brixFactor = 0.0f;              // 1460
    float zeissWaterReading = 0.0f;
    float brixWaterReading = 0.0f;
    float riWater = 0.0f;
    float mashWaterPerGrain = 0.0f;
    float hardSucroseValue = 0.0f;        // 1480
    float sucrosePlato = 0.0f;
    float defaultGrainTemp = 0.0f;
    float dmeScalar = 0.0f;
    float mashVolumeFactor = 0.0f;        // 1496

    // Text colours at 1500 and background colours at 1540, seven words each.
    std::array<ScreenColourPair, kScreenColourPairCount> screenColours{};
    std::array<uint8_t, 12> reserved1528{};
    std::array<uint8_t, 12> reserved1568{};
};

// The 1580 bytes of a block, and a block from its bytes. DecodeSettingsBlock
// needs all 1580 bytes; use OverlaySettingsBlock for a file that may be short.
std::vector<uint8_t> EncodeSettingsBlock(const SettingsBlock& block);
SettingsBlock DecodeSettingsBlock(std::span<const uint8_t, kSettingsBlockSize> bytes);
// Replaces the first bytes.size() bytes of the block (at most 1580) with the
// given bytes and keeps the rest, as a read of a short file does.
void OverlaySettingsBlock(SettingsBlock& block, std::span<const uint8_t> bytes);

// The working copies of the settings. Each live value carries the name of its
// block field; the widths are those that the readers rely on (single-byte
// choices, 16-bit utilisations). Values not read from here (brewer names,
// default efficiency and a few others) have no live copy.
struct LiveSettings {
    uint8_t ibuFormula = 0;
    uint8_t colourFormula = 0;
    uint8_t stepMashByDefault = 0;
    uint8_t sessionDateTomorrow = 0;
    uint8_t wortSizeEqualsBatchSize = 0;
    uint8_t usFluidUnits = 0;
    // The theme chosen (follows every apply and commit) and the theme in effect
    // (the one whose artwork the main window loaded; follows only an apply).
    uint8_t artworkTheme = 0;
    uint8_t artworkThemeInEffect = 0;
    uint8_t hopUnits = 0;
    uint8_t grainUnits = 0;
    uint8_t evaporationAsVolume = 0;
    uint8_t professionalMode = 0;
    uint8_t styleSetIsBjcp = 0;
    uint8_t plugPelletUtilisation = 0;
    uint8_t dateFormat = 0;
    uint8_t co2PressureUnits = 0;
    uint8_t colourUnit = 0;
    uint8_t potentialUnit = 0;
    uint8_t fahrenheit = 0;
    uint8_t showHbu = 0;
    uint8_t hbuNotMbu = 0;
    uint8_t toolButtonBitmaps = 0;
    uint8_t nameBeforeDate = 0;
    // 1 when printer and help buttons show bitmaps (the block stores the inverse).
    uint8_t printerHelpBitmaps = 0;

    int16_t firstWortUtilisation = 0;
    int16_t mashHopUtilisation = 0;

    // Choices held in 32-bit block fields: only the low byte is live.
    uint8_t sgPrecision = 0;
    uint8_t efficiencyMethodSetting = 0;
    uint8_t platoPrecision = 0;
    uint8_t actualExtractUnit = 0;
    uint8_t efficiencyMethodVariant = 0;
    uint8_t fgByMass = 0;
    uint8_t yieldType = 0;
    uint8_t grainListView = 0;
    uint8_t swatchTransparencyMode = 0;

    // The efficiency method in use: 0 and 1 method #1 (1 with potentials as
    // percent yield), 2 method #2; the scale of CurrentRecipe.efficiencyMethod.
    uint8_t efficiencyMethod = 0;

    int32_t jpgQuality = 0;
    int32_t spikeLineThickness = 0;
    int32_t spikeLineSolid = 0;
    int32_t rememberWindowPositions = 0;
    // The swatch offsets in the red, green and blue fields; every colour
    // swatch adds them to the table colour.
    ColorRecord colorAdjustment{};

    // Thousandths in the block, plain values here.
    float grainHeatCapacity = 0.0f;
    float decoctionThickRatio = 0.0f;
    float decoctionMediumRatio = 0.0f;
    float decoctionThinRatio = 0.0f;

    // Low 8 bits of the block field, and the rest shifted down with its sign.
    int32_t swatchAlpha = 0;
    int32_t swatchAlphaOffset = 0;

    float tunThermalMass = 0.0f;
    float hydrometerCalibrationTemp = 0.0f;
    float grainIncrement = 0.0f;
    float hopIncrement = 0.0f;
    float kettleSizeFactor = 0.0f;
    float defaultBatchSize = 0.0f;
    float defaultWortSize = 0.0f;
    // Read by the print-option readers before the first apply, hence 1.0.
    float printScale = 1.0f;
    float concentrationFactor = 0.0f;
    float hopStorageTemp = 0.0f;
    float grainAbsorption = 0.0f;
    float plugUtilisationIncrease = 0.0f;
    float pelletUtilisationIncrease = 0.0f;
    float coolingShrinkage = 0.0f;
    float brixFactor = 0.0f;
    float zeissWaterReading = 0.0f;
    float brixWaterReading = 0.0f;
    float riWater = 0.0f;
    float mashWaterPerGrain = 0.0f;
    float hardSucroseValue = 0.0f;
    float sucrosePlato = 0.0f;
    float defaultGrainTemp = 0.0f;
    float dmeScalar = 0.0f;
    float mashVolumeFactor = 0.0f;

    // The sucrose value at the strength sucrosePlato. Kept for display; the
    // gravity arithmetic uses hardSucroseValue.
    float variableSucroseValue = 0.0f;

    // Names the swatch transparency mode for the colour swatch window.
    std::string colourFileText;
    // The colour table's source, the colour file.
    std::string colourTableSourceText;

    std::array<ScreenColourPair, kScreenColourPairCount> screenColours{};
};

// Working unit switches of the mash tools (1 = American units, Fahrenheit).
// Reset from the settings by every apply; the tools then change them for
// themselves.
struct MashUnitSwitches {
    uint8_t designerUsFluid = 0;
    uint8_t designerFahrenheit = 0;
    uint8_t stepMashChartFahrenheit = 0;
    uint8_t simpleMashChartFahrenheit = 0;
};

// The water-needed tool's American-units switch, reset by every apply (as is
// the water chemistry's grams-or-ounces choice, WaterWorkState.showGrams).
struct WaterUnitSwitches {
    uint8_t waterNeededUsFluid = 0;
};

// Writes the built-in settings into the block. The brewer names, the reserved
// run at 510, the colour-file reserved runs and a few choices (artwork theme,
// professional mode, style set, plug/pellet flag, date format, HBU/MBU, tool
// bitmaps, name-before-date, printer bitmaps, sucrose lock, mash-volume factor)
// keep what they hold.
void DefaultSystemSettings(SettingsBlock& block);

// The bytes of a main settings file holding the built-in settings over an
// all-zero block: what a new program folder starts with.
std::vector<uint8_t> DefaultMainSettingsBytes();

// Fills the live settings from the block with their repairs (some written back
// into the block) and resets the recipe's step-mash flag. With
// copyScreenColours the 14 screen colours are first copied from the block.
void ApplySettingsBlock(SettingsBlock& block, LiveSettings& live, CurrentRecipe& recipe, bool copyScreenColours);

// Fills the live settings like ApplySettingsBlock, except that the float
// repairs of sizes and increments wait for the next apply, only the theme
// chosen changes and the screen colours are left alone.
void CommitSettingsBlock(SettingsBlock& block, LiveSettings& live, CurrentRecipe& recipe);

// The block's repairs at start-up: six floats that are not usable (the cooling
// shrinkage 0 or not a number, the others not positive) get their defaults.
void RepairStartupSettings(SettingsBlock& block);

}  // namespace kettrel
