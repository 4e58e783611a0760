/*
 * Checks the pure rules behind the brewing settings pages: conversions between stored American
 * values and shown metric ones, fractions held as thousandths or percent with their limits,
 * choices that set dependent fields, and the per-page Restore functions used on Cancel. The
 * functions take plain values or a SettingsBlock, so each test calls them directly. The unit
 * argument 1 shows values as stored and 0 converts them to metric.
 */
#include "shell/brewing_settings_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/settings.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

TEST(BrewingSettingsRules, GrainIncrementInKilogramsUsesTheEntryFactorOnTheWayBack)
{
    // To kilograms the increment is multiplied by 0.4536; unit 1 passes it through.
    EXPECT_FLOAT_EQ(GrainIncrementToShown(1.0f, 0), 0.4536f);
    EXPECT_EQ(GrainIncrementToShown(0.25f, 1), 0.25f);
    // The way back uses 1000 / 28.3495 / 16 in double and rounds to float, bit for bit, which is
    // not exactly the inverse of 0.4536; 0.23 kg gives about 0.507.
    EXPECT_EQ(ShownToGrainIncrement(0.23f, 0), static_cast<float>(0.23f * 1000.0 / 28.3495 / 16.0));
    EXPECT_NEAR(ShownToGrainIncrement(0.23f, 0), 0.507, 0.0005);
    EXPECT_EQ(ShownToGrainIncrement(0.23f, 1), 0.23f);
}

TEST(BrewingSettingsRules, MashConversionsGoBackToAmericanUnits)
{
    struct Case {
        float (*toShown)(float, uint8_t);
        float (*toStored)(float, uint8_t);
        float stored;
        float shownMetric;
    };
    const Case cases[] = {
        {MashRatioToShown, ShownToMashRatio, 1.5f, 3.1332f},
        {GrainAbsorptionToShown, ShownToGrainAbsorption, 0.1f, 0.841f},
        {MashVolumeFactorToShown, ShownToMashVolumeFactor, 1.0f, 0.94696f},
        {TemperatureToShown, ShownToTemperature, 212.0f, 100.0f},
        {TemperatureToShown, ShownToTemperature, -22.0f, -30.0f},
    };
    for (const Case& c : cases) {
        // Every conversion is the identity for unit 1, gives the listed metric value for unit 0
        // and returns to the stored value within float tolerance.
        EXPECT_EQ(c.toShown(c.stored, 1), c.stored);
        EXPECT_FLOAT_EQ(c.toShown(c.stored, 0), c.shownMetric) << c.stored;
        EXPECT_FLOAT_EQ(c.toStored(c.toShown(c.stored, 0), 0), c.stored) << c.stored;
    }
    // 20 °C comes back as exactly 68 °F.
    EXPECT_EQ(ShownToTemperature(20.0f, 0), 68.0f);
}

TEST(BrewingSettingsRules, ThousandthsSurviveTheWorkingFractionAndRoundUpJustBelow)
{
    for (int32_t thousandths = 0; thousandths <= 5000; ++thousandths)
        ASSERT_EQ(ThousandthsOfFraction(FractionOfThousandths(thousandths), -1), thousandths);
    EXPECT_EQ(ThousandthsOfFraction(0.4f, 0), 400);
    EXPECT_EQ(ThousandthsOfFraction(0.3995f, 0), 400);  // 0.3995 + 0.0009 = 0.4004
    // 0.3990 + 0.0009 is 0.3999, which truncates to 399, so only values within 0.0009 below a
    // thousandth round up.
    EXPECT_EQ(ThousandthsOfFraction(0.3990f, 0), 399);
    // A block holding a huge or damaged value keeps it rather than wrapping.
    EXPECT_EQ(ThousandthsOfFraction(FractionOfThousandths(std::numeric_limits<int32_t>::max()), 77), 77);
    // NaN also gives the fallback argument.
    EXPECT_EQ(ThousandthsOfFraction(std::nanf(""), 650), 650);
}

TEST(BrewingSettingsRules, CoolingShrinkageStaysAFractionAboveZero)
{
    // Zero, negative and NaN all become 0.01, anything above 1 becomes 1, and values between pass
    // through.
    EXPECT_EQ(LimitCoolingShrinkage(0.0f), 0.01f);
    EXPECT_EQ(LimitCoolingShrinkage(-0.5f), 0.01f);
    EXPECT_EQ(LimitCoolingShrinkage(std::nanf("")), 0.01f);
    EXPECT_EQ(LimitCoolingShrinkage(0.04f), 0.04f);
    EXPECT_EQ(LimitCoolingShrinkage(1.5f), 1.0f);
    EXPECT_EQ(FractionOfPercent(85.0f), 0.85f);
    // The percent is computed in double and then rounded to float.
    EXPECT_EQ(PercentOfFraction(0.04f), static_cast<float>(0.04f * 100.0));
}

TEST(BrewingSettingsRules, PercentYieldSetsTheVariantThatSelectsTheEfficiencyMethod)
{
    SettingsBlock block;
    // Potential unit 4 sets efficiencyMethodVariant to 1 and unit 1 sets it to 0, so the variant
    // follows every change of unit.
    ChoosePotentialUnit(block, 4);
    EXPECT_EQ(block.potentialUnit, 4);
    EXPECT_EQ(block.efficiencyMethodVariant, 1);
    ChoosePotentialUnit(block, 1);
    EXPECT_EQ(block.potentialUnit, 1);
    EXPECT_EQ(block.efficiencyMethodVariant, 0);
}

TEST(BrewingSettingsRules, EfficiencyPresetsBaseTheFinalGravityOnPoints)
{
    SettingsBlock block;
    block.fgByMass = 1;
    block.yieldType = 2;
    block.hardSucroseValue = 40.0f;
    // DoNotUsePotential sets method 1, clears fgByMass and sets hardSucroseValue to 46.21 but
    // keeps yieldType.
    ApplyEfficiencyPreset(block, EfficiencyPreset::DoNotUsePotential);
    EXPECT_EQ(block.efficiencyMethodSetting, 1);
    EXPECT_EQ(block.yieldType, 2);
    EXPECT_EQ(block.fgByMass, 0);
    EXPECT_EQ(block.hardSucroseValue, 46.21f);

    // The two typical presets both set method 0, with yield type 3 for the probrewer and 0 for the
    // homebrewer.
    ApplyEfficiencyPreset(block, EfficiencyPreset::TypicalProbrewer);
    EXPECT_EQ(block.efficiencyMethodSetting, 0);
    EXPECT_EQ(block.yieldType, 3);
    ApplyEfficiencyPreset(block, EfficiencyPreset::TypicalHomebrewer);
    EXPECT_EQ(block.efficiencyMethodSetting, 0);
    EXPECT_EQ(block.yieldType, 0);
}

TEST(BrewingSettingsRules, EachCancelRestoresOnlyWhatItsPageEdits)
{
    SettingsBlock snapshot;
    DefaultSystemSettings(snapshot);
    SettingsBlock edited = snapshot;
    edited.ibuFormula = 2;
    edited.concentrationFactor = 1.7f;
    edited.colourUnit = 2;
    edited.swatchRedOffset = 40;
    edited.swatchTransparencyMode = 2;
    edited.swatchAlpha = 0x1C8;
    edited.defaultEfficiency = 0.5f;
    edited.yieldType = 3;

    SettingsBlock hop = edited;
    // The hop page's Restore puts back the IBU formula but not concentrationFactor.
    RestoreHopFields(hop, snapshot);
    EXPECT_EQ(hop.ibuFormula, snapshot.ibuFormula);
    EXPECT_EQ(hop.concentrationFactor, 1.7f);  // the settings dialog's Cancel restores it

    SettingsBlock colour = edited;
    // The beer colour Restore puts back the unit and the offsets but leaves the transparency mode
    // and alpha as edited.
    RestoreBeerColourFields(colour, snapshot);
    EXPECT_EQ(colour.colourUnit, snapshot.colourUnit);
    EXPECT_EQ(colour.swatchRedOffset, snapshot.swatchRedOffset);
    EXPECT_EQ(colour.swatchTransparencyMode, 2);
    EXPECT_EQ(colour.swatchAlpha, 0x1C8);

    SettingsBlock calibration = edited;
    // The calibration Restore puts back the offsets, mode and alpha but leaves the unit as edited.
    RestoreCalibrationFields(calibration, snapshot);
    EXPECT_EQ(calibration.swatchRedOffset, snapshot.swatchRedOffset);
    EXPECT_EQ(calibration.swatchTransparencyMode, snapshot.swatchTransparencyMode);
    EXPECT_EQ(calibration.swatchAlpha, snapshot.swatchAlpha);
    EXPECT_EQ(calibration.colourUnit, 2);

    SettingsBlock advanced = edited;
    // The advanced efficiency Restore puts back yieldType but not defaultEfficiency.
    RestoreAdvancedEfficiencyFields(advanced, snapshot);
    EXPECT_EQ(advanced.yieldType, snapshot.yieldType);
    EXPECT_EQ(advanced.defaultEfficiency, 0.5f);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
