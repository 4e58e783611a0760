/*
 * Tests that drive a MashSettingsForm through FormDriver against a SettingsBlock reset to system
 * defaults for each test. Most fields and the two check boxes write into the block as soon as they
 * are edited, and Cancel must restore all of them. Heat capacity and the decoction ratios are
 * edited as fractions and stored in thousandths only on OK. Other cases cover range limits on
 * typing, pasting and spinning, and metric display converted back to stored units.
 */
#include "shell/mash_settings_form.h"

#include <gtest/gtest.h>

#include "model/settings.h"
#include "shell/brewing_settings_rules.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using Ctrl = MashSettingsForm::Ctrl;

class MashSettingsFormTest : public ::testing::Test {
protected:
    // Every test starts from DefaultSystemSettings, so expectations such as 400, 650 and 1000 are
    // those defaults.
    MashSettingsFormTest() { DefaultSystemSettings(block); }

    SettingsBlock block;
    LiveSettings live;
};

TEST_F(MashSettingsFormTest, HeatCapacityAndDecoctionRatiosAreWrittenBackInThousandthsOnOk)
{
    {
        // The inner scope ends this form before a second form is built on the same, now changed,
        // block.
        MashSettingsForm form(block, live);
        FormDriver d(form);
        EXPECT_EQ(d.Text(Ctrl::HeatCapacity), " 0.400");
        EXPECT_EQ(d.Text(Ctrl::ThickRatio), "0.65");
        d.Replace(Ctrl::HeatCapacity, "0.3995");
        d.Replace(Ctrl::ThickRatio, "1.2");
        // The spin step here is 0.05.
        d.SpinUp(Ctrl::ThinRatio);  // 1.5 -> 1.55
        EXPECT_EQ(d.Text(Ctrl::ThinRatio), "1.55");
        // Edited as fractions: the block changes only on OK.
        EXPECT_EQ(block.grainHeatCapacity, 400);
        EXPECT_EQ(block.decoctionThickRatio, 650);
        d.Replace(Ctrl::HeatCapacity, "0.45");
        EXPECT_EQ(d.Ok(), 1);
    }
    EXPECT_EQ(block.grainHeatCapacity, 450);
    EXPECT_EQ(block.decoctionThickRatio, 1200);
    // The medium ratio was never touched, so it keeps its default of 1000.
    EXPECT_EQ(block.decoctionMediumRatio, 1000);
    EXPECT_EQ(block.decoctionThinRatio, 1550);

    MashSettingsForm form(block, live);
    FormDriver d(form);
    d.Replace(Ctrl::HeatCapacity, "0.3995");
    EXPECT_EQ(d.Ok(), 1);
    // 0.3995 plus 0.0009 gives 0.4004, and truncating to thousandths stores 400 rather than 399.
    EXPECT_EQ(block.grainHeatCapacity, 400);  // 0.3995 + 0.0009, truncated thousandths
}

TEST_F(MashSettingsFormTest, CancelPutsBackEverythingThePageChanged)
{
    // A copy is taken before the form exists, because edits below change the block at once.
    const SettingsBlock before = block;
    MashSettingsForm form(block, live);
    FormDriver d(form);
    d.Replace(Ctrl::WaterRatio, "1.5");
    d.Replace(Ctrl::TunThermalMass, "0.3");
    d.Replace(Ctrl::GrainTemp, "70");
    d.Replace(Ctrl::GrainAbsorption, "0.15");
    d.Replace(Ctrl::CoolingShrinkage, "8");
    d.Replace(Ctrl::MashVolumeFactor, "1.4");
    d.Replace(Ctrl::HeatCapacity, "0.5");
    d.Click(Ctrl::Complex);
    d.Click(Ctrl::EvaporationVolume);
    EXPECT_EQ(block.stepMashByDefault, 1);
    EXPECT_EQ(block.evaporationAsVolume, 1);
    EXPECT_EQ(block.coolingShrinkage, 0.08f);
    EXPECT_EQ(d.Cancel(), 0);
    // Comparing encoded blocks checks every field, not only the ones edited above.
    EXPECT_EQ(EncodeSettingsBlock(block), EncodeSettingsBlock(before));
}

TEST_F(MashSettingsFormTest, CoolingShrinkageIsAPercentBetweenOneAndAHundred)
{
    block.coolingShrinkage = 1.0f;
    MashSettingsForm form(block, live);
    FormDriver d(form);
    // The stored fraction 1.0 shows as a percent, right-aligned in five characters.
    EXPECT_EQ(d.Text(Ctrl::CoolingShrinkage), "  100");
    d.SpinUp(Ctrl::CoolingShrinkage);
    EXPECT_EQ(block.coolingShrinkage, 1.0f);
    EXPECT_EQ(d.Text(Ctrl::CoolingShrinkage), "  100");
    // A paste beyond 100 is refused, so the block keeps 1.0.
    d.Paste(Ctrl::CoolingShrinkage, "150");
    EXPECT_EQ(block.coolingShrinkage, 1.0f);
    d.SpinDown(Ctrl::CoolingShrinkage);  // starts from the 100 %, not from the refused text
    EXPECT_EQ(block.coolingShrinkage, 0.99f);

    // Typed key by key, 150 is refused whole, never cut to the 15 on the way.
    d.Replace(Ctrl::CoolingShrinkage, "150");
    // While typing, the text stays as typed; only leaving the field puts back the stored value,
    // shown as 99.
    EXPECT_EQ(d.Text(Ctrl::CoolingShrinkage), "150");
    d.Leave(Ctrl::CoolingShrinkage);
    EXPECT_EQ(block.coolingShrinkage, 0.99f);
    EXPECT_EQ(d.Text(Ctrl::CoolingShrinkage), "   99");
}

TEST_F(MashSettingsFormTest, MetricUnitsAreShownAndConvertedBack)
{
    block.usFluidUnits = 0;
    block.professionalMode = 1;
    block.fahrenheit = 0;
    block.mashVolumeFactor = 1.0f;
    block.grainAbsorption = 0.05f;
    MashSettingsForm form(block, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::RatioLabel), "L Water / KG Grain Ratio:");
    EXPECT_EQ(d.Text(Ctrl::VolumeFactorLabel), "0.95 L Water + 0.45 kg Grain:");
    EXPECT_EQ(d.Text(Ctrl::VolumeFactorUnit), "Volume (L)");
    EXPECT_EQ(d.Text(Ctrl::DecoctionNote), "Ratio's Are L / kg");
    EXPECT_EQ(d.Text(Ctrl::AbsorptionUnit), "Liters Per kg");
    EXPECT_EQ(d.Text(Ctrl::GrainTempUnit), "C");
    EXPECT_EQ(d.Text(Ctrl::EvaporationVolume), "Hectoliters Per Hour");

    // The default ratio of 1.0 is shown converted to litres per kilogram.
    EXPECT_EQ(d.Text(Ctrl::WaterRatio), "2.09");
    d.Replace(Ctrl::WaterRatio, "3");
    // ShownToMashRatio is used so the test does not repeat the conversion.
    EXPECT_EQ(block.mashWaterPerGrain, ShownToMashRatio(3.0f, 0));

    // One quart shows as 0.9470 L; a step down would go below a quart.
    EXPECT_EQ(d.Text(Ctrl::MashVolumeFactor), "0.9470");
    d.SpinDown(Ctrl::MashVolumeFactor);
    EXPECT_EQ(block.mashVolumeFactor, 1.0f);
    EXPECT_EQ(d.Text(Ctrl::MashVolumeFactor), "0.9470");
    d.SpinUp(Ctrl::MashVolumeFactor);
    EXPECT_GT(block.mashVolumeFactor, 1.0f);

    // After a spin the absorption stays at least 0.05 gallons per pound.
    EXPECT_EQ(d.Text(Ctrl::GrainAbsorption), "  0.42");
    d.SpinDown(Ctrl::GrainAbsorption);
    EXPECT_EQ(block.grainAbsorption, 0.05f);
    EXPECT_EQ(d.Text(Ctrl::GrainAbsorption), "  0.42");

    EXPECT_EQ(d.Text(Ctrl::GrainTemp), " 26.67");  // 80 F
    d.Paste(Ctrl::GrainTemp, "-40");                // put into the range: -30 C
    d.Leave(Ctrl::GrainTemp);
    EXPECT_EQ(d.Text(Ctrl::GrainTemp), "-30.00");
    // The block keeps Fahrenheit: -30 C is stored as -22 F.
    EXPECT_FLOAT_EQ(block.defaultGrainTemp, -22.0f);
}

TEST_F(MashSettingsFormTest, TypedValuesOutOfTheirRangesArePutBackOrRefused)
{
    MashSettingsForm form(block, live);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::GrainTempUnit), "F");
    d.Paste(Ctrl::GrainTemp, "250");
    d.Leave(Ctrl::GrainTemp);
    // With Fahrenheit shown, 250 is clamped to the 212 maximum.
    EXPECT_EQ(block.defaultGrainTemp, 212.0f);
    d.Paste(Ctrl::TunThermalMass, "11");  // beyond 10: refused
    d.Leave(Ctrl::TunThermalMass);
    // The refused value leaves the default of 0.
    EXPECT_EQ(block.tunThermalMass, 0.0f);
    d.Replace(Ctrl::TunThermalMass, "0.3");
    EXPECT_EQ(block.tunThermalMass, 0.3f);
    // The refused heat capacity keeps 400, which OK later writes back unchanged.
    d.Paste(Ctrl::HeatCapacity, "0.05");  // below 0.1: refused
    d.Paste(Ctrl::WaterRatio, "abc");     // no number: nothing taken
    d.Leave(Ctrl::WaterRatio);
    EXPECT_EQ(d.Text(Ctrl::WaterRatio), "1.00");
    EXPECT_EQ(block.mashWaterPerGrain, 1.0f);
    d.Click(Ctrl::Complex);
    d.Click(Ctrl::EvaporationVolume);
    d.Click(kSettingsHelpButton);
    // The driver records each help topic the page asks for.
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{60002});
    // The clicks above stay applied, and OK keeps them.
    EXPECT_EQ(d.Ok(), 1);
    EXPECT_EQ(block.grainHeatCapacity, 400);
    EXPECT_EQ(block.stepMashByDefault, 1);
    EXPECT_EQ(block.evaporationAsVolume, 1);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
