/*
 * Converts the 1580-byte settings record to and from a SettingsBlock through one field list,
 * writes built-in values, and copies the block into LiveSettings with repairs. SettingsFields
 * drives encoding, decoding, overlaying and the compile-time size check, so its call order is the
 * file layout. ApplySettingsBlock and CommitSettingsBlock share the Copy helpers and differ in
 * which floats they repair and which theme and colour fields they touch. Several repairs write the
 * repaired value back into the block, so a later encode saves it. RepairStartupSettings works on
 * the block alone.
 */
#include "model/settings.h"

#include <cmath>

#include "base/field_codec.h"
#include "model/current_recipe.h"
#include "model/grain_bill.h"

namespace kettrel {

namespace {

// Each io call handles one field at the next offset, so reordering, adding or removing a call
// moves every later field in the file; the same list serves encoder, decoder, overlay and size
// count.
template <class Io, class Block>
constexpr void SettingsFields(Io& io, Block& b)
{
    io(b.brewerName);
    io(b.assistantBrewerName);
    io(b.reserved510);

    io(b.ibuFormula);
    io(b.colourFormula);
    io(b.stepMashByDefault);
    io(b.sessionDateTomorrow);
    io(b.wortSizeEqualsBatchSize);
    io(b.usFluidUnits);
    io(b.artworkTheme);
    io(b.hopUnits);
    io(b.grainUnits);
    io(b.evaporationAsVolume);
    io(b.professionalMode);
    io(b.styleSetIsBjcp);
    io(b.plugPelletUtilisation);
    io(b.dateFormat);
    io(b.co2PressureUnits);
    io(b.colourUnit);
    io(b.potentialUnit);
    io(b.fahrenheit);
    io(b.showHbu);
    io(b.hbuNotMbu);
    io(b.toolButtonBitmaps);
    io(b.nameBeforeDate);
    io(b.noPrinterHelpBitmaps);
    io(b.reserved1298);

    io(b.firstWortUtilisation);
    io(b.sgPrecision);
    io(b.efficiencyMethodSetting);
    io(b.platoPrecision);
    io(b.actualExtractUnit);
    io(b.efficiencyMethodVariant);
    io(b.sucroseFieldLocked);
    io(b.fgByMass);
    io(b.yieldType);
    io(b.mashHopUtilisation);
    io(b.grainListView);
    io(b.jpgQuality);
    io(b.spikeLineThickness);
    io(b.spikeLineSolid);
    io(b.swatchRedOffset);
    io(b.swatchGreenOffset);
    io(b.swatchBlueOffset);
    io(b.reserved1368);
    io(b.grainHeatCapacity);
    io(b.rememberWindowPositions);
    io(b.decoctionThickRatio);
    io(b.decoctionMediumRatio);
    io(b.decoctionThinRatio);
    io(b.swatchTransparencyMode);
    io(b.swatchAlpha);

    io(b.defaultEfficiency);
    io(b.tunThermalMass);
    io(b.hydrometerCalibrationTemp);
    io(b.grainIncrement);
    io(b.hopIncrement);
    io(b.kettleSizeFactor);
    io(b.defaultBatchSize);
    io(b.defaultWortSize);
    io(b.printScale);
    io(b.concentrationFactor);
    io(b.hopStorageTemp);
    io(b.grainAbsorption);
    io(b.plugUtilisationIncrease);
    io(b.pelletUtilisationIncrease);
    io(b.coolingShrinkage);
    io(b.brixFactor);
    io(b.zeissWaterReading);
    io(b.brixWaterReading);
    io(b.riWater);
    io(b.mashWaterPerGrain);
    io(b.hardSucroseValue);
    io(b.sucrosePlato);
    io(b.defaultGrainTemp);
    io(b.dmeScalar);
    io(b.mashVolumeFactor);

    // Text colours of all seven kinds come first, then a reserved run, then all backgrounds, so
    // the pairs are walked twice: 1500 + 7 × 4 = 1528, + 12 = 1540, + 28 = 1568, + 12 = 1580.
    for (auto& pair : b.screenColours)
        io(pair.text);
    io(b.reserved1528);
    for (auto& pair : b.screenColours)
        io(pair.background);
    io(b.reserved1568);
}

constexpr auto kSettingsFieldList = [](auto& io, auto& block) { SettingsFields(io, block); };
// Fails the build when the field widths do not add up to the record size, for instance after a
// field is added without shrinking a reserved run.
static_assert(FieldsSize<SettingsBlock>(kSettingsFieldList) == kSettingsBlockSize);

// Colour words 0x00BBGGRR.
constexpr uint32_t kYellow = 0x0000FFFF;
constexpr uint32_t kNavy = 0x00800000;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kDarkGreen = 0x00006400;
constexpr uint32_t kMaroon = 0x00000080;
constexpr uint32_t kGrey = 0x00646464;
constexpr uint32_t kDarkRed = 0x00000050;

constexpr std::array<ScreenColourPair, kScreenColourPairCount> kDefaultScreenColours = {{
    {kYellow, kNavy},       // style guidelines
    {kYellow, kDarkGreen},  // non-editable text
    {kWhite, kMaroon},      // non-editable numerics
    {kWhite, kGrey},        // ingredient list boxes
    {kYellow, kDarkRed},    // note entries
    {kMaroon, kWhite},      // editable entries
    {kWhite, kNavy},        // pick list boxes
}};

uint8_t LowByte(int32_t v)
{
    // Keeps the low 8 bits: 0x1234 gives 0x34, and -1 gives 255.
    return static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu);
}

int16_t Low16(int32_t v)
{
    // Keeps the low 16 bits as signed: 70000 gives 4464, 0xFFFF gives -1.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFFu));
}

// Repairs that take "0 or less" also take a value that is not a number.
bool NotPositive(float v)
{
    // Written as a negated comparison because every comparison with NaN is false, so NaN counts as
    // not positive.
    return !(v > 0.0f);
}

float Thousandths(int32_t v)
{
    // Divides in double before narrowing: 650 gives 0.65.
    return static_cast<float>(v / 1000.0);
}

// Copies the field into its live copy, then repairs both when the value is 0
// or less.
void CopyRepairingNotPositive(float& blockField, float& live, float replacement)
{
    // The live copy takes the stored value first, so a valid value passes through unchanged.
    live = blockField;
    if (NotPositive(live)) {
        blockField = replacement;
        live = replacement;
    }
}

// Copies the byte choices except the artwork theme, which each caller sets itself, and also resets
// the recipe's step-mash flag from the default.
void CopyByteFields(const SettingsBlock& b, LiveSettings& l, CurrentRecipe& recipe)
{
    l.ibuFormula = b.ibuFormula;
    l.colourFormula = b.colourFormula;
    l.stepMashByDefault = b.stepMashByDefault;
    l.sessionDateTomorrow = b.sessionDateTomorrow;
    l.wortSizeEqualsBatchSize = b.wortSizeEqualsBatchSize;
    l.usFluidUnits = b.usFluidUnits;
    l.hopUnits = b.hopUnits;
    l.grainUnits = b.grainUnits;
    l.evaporationAsVolume = b.evaporationAsVolume;
    l.professionalMode = b.professionalMode;
    l.styleSetIsBjcp = b.styleSetIsBjcp;
    l.plugPelletUtilisation = b.plugPelletUtilisation;
    l.dateFormat = b.dateFormat;
    l.co2PressureUnits = b.co2PressureUnits;
    l.colourUnit = b.colourUnit;
    l.potentialUnit = b.potentialUnit;
    l.fahrenheit = b.fahrenheit;
    l.showHbu = b.showHbu;
    l.hbuNotMbu = b.hbuNotMbu;
    l.toolButtonBitmaps = b.toolButtonBitmaps;
    l.nameBeforeDate = b.nameBeforeDate;
    recipe.useStepMash = b.stepMashByDefault;
    // Inverts the stored flag: 0 gives 1, any non-zero value gives 0.
    l.printerHelpBitmaps = b.noPrinterHelpBitmaps == 0 ? 1 : 0;
}

void CopyChoiceFields(const SettingsBlock& b, LiveSettings& l)
{
    l.firstWortUtilisation = Low16(b.firstWortUtilisation);
    l.mashHopUtilisation = Low16(b.mashHopUtilisation);
    l.sgPrecision = LowByte(b.sgPrecision);
    l.efficiencyMethodSetting = LowByte(b.efficiencyMethodSetting);
    l.efficiencyMethodVariant = LowByte(b.efficiencyMethodVariant);
    // A non-zero setting wins regardless of the variant; otherwise only variant 1 gives method 1.
    // Example: setting 0, variant 3 gives 0.
    if (l.efficiencyMethodSetting != 0)
        l.efficiencyMethod = 2;
    else if (l.efficiencyMethodVariant == 1)
        l.efficiencyMethod = 1;
    else
        l.efficiencyMethod = 0;
    l.platoPrecision = LowByte(b.platoPrecision);
    l.actualExtractUnit = LowByte(b.actualExtractUnit);
    l.fgByMass = LowByte(b.fgByMass);
    l.yieldType = LowByte(b.yieldType);
    l.grainListView = LowByte(b.grainListView);
}

// The integer settings with their repairs, the colour adjustment and the
// colour-file texts. `fileChoiceText` names transparency mode 2.
void CopyIntegerFields(SettingsBlock& b, LiveSettings& l, const char* fileChoiceText)
{
    // 0 becomes 100 and anything below 20, negatives included, becomes 20; higher values are kept.
    // The repair is written back into the block.
    if (b.jpgQuality == 0)
        b.jpgQuality = 100;
    else if (b.jpgQuality < 20)
        b.jpgQuality = 20;
    l.jpgQuality = b.jpgQuality;
    if (b.spikeLineThickness == 0)
        b.spikeLineThickness = 1;
    l.spikeLineThickness = b.spikeLineThickness;
    l.spikeLineSolid = b.spikeLineSolid;
    l.colorAdjustment.red = b.swatchRedOffset;
    l.colorAdjustment.green = b.swatchGreenOffset;
    l.colorAdjustment.blue = b.swatchBlueOffset;

    l.colourTableSourceText = "kt_lovrgb.ldt";

    // Zero ratios are replaced in the block before conversion, so 0 becomes 400 and then 0.4 live.
    if (b.grainHeatCapacity == 0)
        b.grainHeatCapacity = 400;
    l.grainHeatCapacity = Thousandths(b.grainHeatCapacity);
    l.rememberWindowPositions = b.rememberWindowPositions;
    if (b.decoctionThickRatio == 0)
        b.decoctionThickRatio = 650;
    if (b.decoctionMediumRatio == 0)
        b.decoctionMediumRatio = 1000;
    if (b.decoctionThinRatio == 0)
        b.decoctionThinRatio = 1500;
    l.decoctionThickRatio = Thousandths(b.decoctionThickRatio);
    l.decoctionMediumRatio = Thousandths(b.decoctionMediumRatio);
    l.decoctionThinRatio = Thousandths(b.decoctionThinRatio);

    l.swatchTransparencyMode = LowByte(b.swatchTransparencyMode);
    if (b.swatchAlpha == 0)
        b.swatchAlpha = 255;
    // A zero field becomes 255 first. Example: 0x1FF gives alpha 255 and offset 1; -256 gives
    // alpha 0 and offset -1.
    l.swatchAlpha = b.swatchAlpha & 255;
    l.swatchAlphaOffset = b.swatchAlpha >> 8;  // arithmetic: the sign is kept

    // Mode values other than 1 and 2 keep this text.
    l.colourFileText = "System Not Using";
    if (l.swatchTransparencyMode == 2)
        l.colourFileText = fileChoiceText;
    else if (l.swatchTransparencyMode == 1)
        l.colourFileText = "Global Setting";
}

// Live-only repairs of the sucrose values; the block keeps what it holds.
void RepairLiveSucrose(LiveSettings& l)
{
    if (NotPositive(l.hardSucroseValue))
        l.hardSucroseValue = SucrosePointsPerLbGal;
    if (NotPositive(l.sucrosePlato))
        l.sucrosePlato = 8.0f;
    // Derived after the repair, so a non-positive plato yields the value at 8.0.
    l.variableSucroseValue = static_cast<float>(SucroseValue(l.sucrosePlato));
}

// The floats that apply and commit copy alike, with the live-only sucrose repairs.
void CopyMeasurementFloats(const SettingsBlock& b, LiveSettings& l)
{
    // Apart from the sucrose pair, these are copied without any repair.
    l.plugUtilisationIncrease = b.plugUtilisationIncrease;
    l.pelletUtilisationIncrease = b.pelletUtilisationIncrease;
    l.coolingShrinkage = b.coolingShrinkage;
    l.brixFactor = b.brixFactor;
    l.zeissWaterReading = b.zeissWaterReading;
    l.brixWaterReading = b.brixWaterReading;
    l.riWater = b.riWater;
    l.mashWaterPerGrain = b.mashWaterPerGrain;
    l.hardSucroseValue = b.hardSucroseValue;
    l.sucrosePlato = b.sucrosePlato;
    RepairLiveSucrose(l);
}

void CopyMashVolumeFactor(SettingsBlock& b, LiveSettings& l)
{
    // Only 0 and NaN are replaced; a negative factor is kept, unlike the NotPositive repairs.
    if (b.mashVolumeFactor == 0.0f || std::isnan(b.mashVolumeFactor))
        b.mashVolumeFactor = 1.32f;
    l.mashVolumeFactor = b.mashVolumeFactor;
}

}  // namespace

std::vector<uint8_t> EncodeSettingsBlock(const SettingsBlock& block)
{
    return EncodeFields(block, kSettingsBlockSize, kSettingsFieldList);
}

// Reads the fields in list order from exactly 1580 bytes.
SettingsBlock DecodeSettingsBlock(std::span<const uint8_t, kSettingsBlockSize> bytes)
{
    SettingsBlock block;
    FieldDecoder io(bytes);
    SettingsFields(io, block);
    return block;
}

void OverlaySettingsBlock(SettingsBlock& block, std::span<const uint8_t> bytes)
{
    // Bytes beyond the given span leave the block's current values in place.
    OverlayFields(block, kSettingsBlockSize, bytes, kSettingsFieldList);
}

// Sets only the listed fields, so calling it on a loaded block keeps names, reserved runs and the
// other choices.
void DefaultSystemSettings(SettingsBlock& b)
{
    b.ibuFormula = 0;
    b.colourFormula = 0;
    b.stepMashByDefault = 0;
    b.sessionDateTomorrow = 0;
    b.wortSizeEqualsBatchSize = 1;
    b.usFluidUnits = 1;
    b.hopUnits = 1;
    b.grainUnits = 1;
    b.evaporationAsVolume = 0;
    b.co2PressureUnits = 1;
    b.colourUnit = 0;
    b.potentialUnit = 0;
    b.fahrenheit = 1;
    b.showHbu = 0;
    b.reserved1298 = {0, 0};

    b.firstWortUtilisation = 10;
    b.sgPrecision = 0;
    b.efficiencyMethodSetting = 0;
    b.platoPrecision = 0;
    b.actualExtractUnit = 0;
    b.efficiencyMethodVariant = 0;
    b.fgByMass = 0;
    b.yieldType = 0;
    b.mashHopUtilisation = 0;
    b.grainListView = 0;
    b.jpgQuality = 100;
    b.spikeLineThickness = 1;
    b.spikeLineSolid = 0;
    b.swatchRedOffset = 0;
    b.swatchGreenOffset = 0;
    b.swatchBlueOffset = 0;
    b.reserved1368 = 1;
    b.grainHeatCapacity = 400;
    b.rememberWindowPositions = 1;
    b.decoctionThickRatio = 650;
    b.decoctionMediumRatio = 1000;
    b.decoctionThinRatio = 1500;
    b.swatchTransparencyMode = 1;
    b.swatchAlpha = 255;

    b.defaultEfficiency = 0.85f;
    b.tunThermalMass = 0.0f;
    b.hydrometerCalibrationTemp = 60.0f;
    b.grainIncrement = 0.5f;
    b.hopIncrement = 0.25f;
    b.kettleSizeFactor = 1.0f;
    b.defaultBatchSize = 5.0f;
    b.defaultWortSize = 5.0f;
    b.printScale = 1.0f;
    b.concentrationFactor = 1.3f;
    b.hopStorageTemp = 60.0f;
    b.grainAbsorption = 0.2f;
    b.plugUtilisationIncrease = 0.02f;
    b.pelletUtilisationIncrease = 0.1f;
    b.coolingShrinkage = 0.04f;
    b.brixFactor = 1.04f;
    b.zeissWaterReading = 14.5f;
    b.brixWaterReading = 0.0f;
    b.riWater = 1.33299f;
    b.mashWaterPerGrain = 1.0f;
    b.hardSucroseValue = SucrosePointsPerLbGal;
    b.sucrosePlato = 8.0f;
    b.defaultGrainTemp = 80.0f;
    b.dmeScalar = 2.0f;

    b.screenColours = kDefaultScreenColours;
}

// mashVolumeFactor is not defaulted, so these bytes hold 0 there until an apply repairs it to
// 1.32.
std::vector<uint8_t> DefaultMainSettingsBytes()
{
    SettingsBlock block;
    DefaultSystemSettings(block);
    return EncodeSettingsBlock(block);
}

void ApplySettingsBlock(SettingsBlock& b, LiveSettings& l, CurrentRecipe& recipe, bool copyScreenColours)
{
    l.artworkTheme = b.artworkTheme;
    l.artworkThemeInEffect = b.artworkTheme;
    if (copyScreenColours)
        l.screenColours = b.screenColours;

    CopyChoiceFields(b, l);
    // The colour-file text for mode 2 here differs from the one given by a commit.
    CopyIntegerFields(b, l, "kt_lovrgb.ldt");

    l.tunThermalMass = b.tunThermalMass;
    l.hydrometerCalibrationTemp = b.hydrometerCalibrationTemp;

    CopyRepairingNotPositive(b.grainIncrement, l.grainIncrement, 1.0f);
    CopyRepairingNotPositive(b.hopIncrement, l.hopIncrement, 1.0f);
    CopyRepairingNotPositive(b.kettleSizeFactor, l.kettleSizeFactor, 1.0f);
    CopyRepairingNotPositive(b.defaultBatchSize, l.defaultBatchSize, 5.0f);
    // Runs after the batch-size repair so its replacement is the repaired batch size: batch 0 and
    // wort 0 give 5 and 5; batch 6 and wort -1 give wort 6.
    CopyRepairingNotPositive(b.defaultWortSize, l.defaultWortSize, l.defaultBatchSize);
    CopyRepairingNotPositive(b.printScale, l.printScale, 1.0f);
    CopyRepairingNotPositive(b.concentrationFactor, l.concentrationFactor, 1.0f);

    l.hopStorageTemp = b.hopStorageTemp;
    CopyRepairingNotPositive(b.grainAbsorption, l.grainAbsorption, 0.2f);

    CopyMeasurementFloats(b, l);

    l.defaultGrainTemp = b.defaultGrainTemp;
    l.dmeScalar = b.dmeScalar;
    CopyMashVolumeFactor(b, l);

    // Runs last; it resets the recipe's step-mash flag.
    CopyByteFields(b, l, recipe);
}

void CommitSettingsBlock(SettingsBlock& b, LiveSettings& l, CurrentRecipe& recipe)
{
    // Unlike apply, the byte fields come first, the in-effect theme and the screen colours are
    // left alone, and the choice texts differ.
    CopyByteFields(b, l, recipe);
    CopyChoiceFields(b, l);
    CopyIntegerFields(b, l, "File - kt_lovrgb.ldt");

    // No float repairs here but the sucrose and mash-volume ones: a size set
    // to 0 on a page stays 0 until the next apply.
    l.tunThermalMass = b.tunThermalMass;
    l.hydrometerCalibrationTemp = b.hydrometerCalibrationTemp;
    // Copied unrepaired: a grain increment of 0 stays 0 live and in the block.
    l.grainIncrement = b.grainIncrement;
    l.hopIncrement = b.hopIncrement;
    l.kettleSizeFactor = b.kettleSizeFactor;
    l.defaultBatchSize = b.defaultBatchSize;
    l.defaultWortSize = b.defaultWortSize;
    l.hopStorageTemp = b.hopStorageTemp;
    l.grainAbsorption = b.grainAbsorption;
    CopyMeasurementFloats(b, l);
    l.defaultGrainTemp = b.defaultGrainTemp;
    l.dmeScalar = b.dmeScalar;
    CopyMashVolumeFactor(b, l);

    // The artwork in effect changes only at the next start.
    l.artworkTheme = b.artworkTheme;
    l.printScale = b.printScale;
    l.concentrationFactor = b.concentrationFactor;
}

void RepairStartupSettings(SettingsBlock& b)
{
    // A negative shrinkage is kept; only 0 and NaN are replaced.
    if (b.coolingShrinkage == 0.0f || std::isnan(b.coolingShrinkage))
        b.coolingShrinkage = 0.04f;
    if (NotPositive(b.hardSucroseValue))
        b.hardSucroseValue = SucrosePointsPerLbGal;
    if (NotPositive(b.sucrosePlato))
        b.sucrosePlato = 8.0f;
    if (NotPositive(b.defaultGrainTemp))
        b.defaultGrainTemp = 80.0f;
    if (NotPositive(b.dmeScalar))
        b.dmeScalar = 2.0f;
    if (NotPositive(b.mashWaterPerGrain))
        b.mashWaterPerGrain = 1.0f;
}

}  // namespace kettrel
