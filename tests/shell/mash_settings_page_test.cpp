#include <QWidget>

#include <gtest/gtest.h>

#include "model/program_state.h"
#include "platform/controls.h"
#include "shell/brewing_settings_rules.h"
#include "shell/settings_page_fixture.h"

namespace kettrel::testing {
namespace {

using MashPageTest = SettingsPageTest;

TEST_F(MashPageTest, HeatCapacityAndDecoctionRatiosAreWrittenBackInThousandthsOnOk)
{
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Mash System, Evaporation");
        EXPECT_EQ(ControlText(page, 1086), " 0.400");
        EXPECT_EQ(ControlText(page, 1082), "0.65");
        ReplaceText(page, 1086, "0.3995");
        ReplaceText(page, 1082, "1.2");
        SpinUp(page, 1588);  // the thin ratio: 1.5 -> 1.55
        EXPECT_EQ(ControlText(page, 1588), "1.55");
        // Edited as fractions: the block changes only on OK.
        EXPECT_EQ(Block().grainHeatCapacity, 400);
        EXPECT_EQ(Block().decoctionThickRatio, 650);
        ReplaceText(page, 1086, "0.45");
        Click(page, 1);
    });
    EXPECT_TRUE(RunMashPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(Block().grainHeatCapacity, 450);
    EXPECT_EQ(Block().decoctionThickRatio, 1200);
    EXPECT_EQ(Block().decoctionMediumRatio, 1000);
    EXPECT_EQ(Block().decoctionThinRatio, 1550);
    CommitSystemSettings(state, false);
    EXPECT_FLOAT_EQ(state.liveSettings.grainHeatCapacity, 0.45f);
    EXPECT_FLOAT_EQ(state.liveSettings.decoctionThickRatio, 1.2f);

    ExpectModal([&](QWidget* page) {
        ReplaceText(page, 1086, "0.3995");
        Click(page, 1);
    });
    EXPECT_TRUE(RunMashPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(Block().grainHeatCapacity, 400);  // 0.3995 + 0.0009, truncated thousandths
}

TEST_F(MashPageTest, CancelPutsBackEverythingThePageChanged)
{
    const SettingsBlock before = Block();
    ExpectModal([&](QWidget* page) {
        ReplaceText(page, 1080, "1.5");
        ReplaceText(page, 1078, "0.3");
        ReplaceText(page, 1584, "70");
        ReplaceText(page, 1098, "0.15");
        ReplaceText(page, 1084, "8");
        ReplaceText(page, 1100, "1.4");
        ReplaceText(page, 1086, "0.5");
        Click(page, 815);
        Click(page, 827);
        EXPECT_EQ(Block().stepMashByDefault, 1);
        EXPECT_EQ(Block().evaporationAsVolume, 1);
        EXPECT_EQ(Block().coolingShrinkage, 0.08f);
        Click(page, 2);
    });
    EXPECT_FALSE(RunMashPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(EncodeSettingsBlock(Block()), EncodeSettingsBlock(before));
}

TEST_F(MashPageTest, CoolingShrinkageIsAPercentBetweenOneAndAHundred)
{
    Block().coolingShrinkage = 1.0f;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1084), "  100");
        SpinUp(page, 1084);
        EXPECT_EQ(Block().coolingShrinkage, 1.0f);
        EXPECT_EQ(ControlText(page, 1084), "  100");
        SetControlText(page, 1084, "150");
        EXPECT_EQ(Block().coolingShrinkage, 1.0f);
        SpinDown(page, 1084);  // starts from the 100 %, not from the refused text
        EXPECT_EQ(Block().coolingShrinkage, 0.99f);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMashPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_EQ(state.liveSettings.coolingShrinkage, 0.99f);
}

// Typing key by key is never fought: typed 150, the shrinkage is not left
// at the 15 typed on the way, but put back when the field is left.
TEST_F(MashPageTest, ACoolingShrinkageTypedKeyByKeyBeyondAHundredIsRefusedWhole)
{
    Block().coolingShrinkage = 0.04f;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1084), "    4");
        ReplaceText(page, 1084, "150");
        EXPECT_EQ(ControlText(page, 1084), "150");
        LeaveField(page, 1084);
        EXPECT_EQ(ControlText(page, 1084), "    4");
        EXPECT_EQ(Block().coolingShrinkage, 0.04f);
        ReplaceText(page, 1084, "15");
        Click(page, 1);
    });
    EXPECT_TRUE(RunMashPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(Block().coolingShrinkage, 0.15f);
}

TEST_F(MashPageTest, MetricUnitsAreShownAndConvertedBack)
{
    Block().usFluidUnits = 0;
    Block().professionalMode = 1;
    Block().fahrenheit = 0;
    Block().mashVolumeFactor = 1.0f;
    Block().grainAbsorption = 0.05f;
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1228), "L Water / KG Grain Ratio:");
        EXPECT_EQ(ControlText(page, 1793), "0.95 L Water + 0.45 kg Grain:");
        EXPECT_EQ(ControlText(page, 1232), "Volume (L)");
        EXPECT_EQ(ControlText(page, 1687), "Ratio's Are L / kg");
        EXPECT_EQ(ControlText(page, 1231), "Liters Per kg");
        EXPECT_EQ(ControlText(page, 1688), "C");
        EXPECT_EQ(ControlText(page, 827), "Hectoliters Per Hour");

        EXPECT_EQ(ControlText(page, 1080), "2.09");
        ReplaceText(page, 1080, "3");
        EXPECT_EQ(Block().mashWaterPerGrain, ShownToMashRatio(3.0f, 0));

        // One quart shows as 0.9470 L; a step down would go below a quart.
        EXPECT_EQ(ControlText(page, 1100), "0.9470");
        SpinDown(page, 1100);
        EXPECT_EQ(Block().mashVolumeFactor, 1.0f);
        EXPECT_EQ(ControlText(page, 1100), "0.9470");
        SpinUp(page, 1100);
        EXPECT_GT(Block().mashVolumeFactor, 1.0f);

        // After a spin the absorption stays at least 0.05 gallons per pound.
        EXPECT_EQ(ControlText(page, 1098), "  0.42");
        SpinDown(page, 1098);
        EXPECT_EQ(Block().grainAbsorption, 0.05f);
        EXPECT_EQ(ControlText(page, 1098), "  0.42");

        EXPECT_EQ(ControlText(page, 1584), " 26.67");  // 80 F
        SetControlText(page, 1584, "-40");                // clamped to -30 C on leaving
        LeaveField(page, 1584);
        EXPECT_EQ(ControlText(page, 1584), "-30.00");
        EXPECT_FLOAT_EQ(Block().defaultGrainTemp, -22.0f);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMashPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_EQ(state.liveSettings.mashWaterPerGrain, Block().mashWaterPerGrain);
    EXPECT_FLOAT_EQ(state.liveSettings.defaultGrainTemp, -22.0f);
}

TEST_F(MashPageTest, GrainTemperatureTypedBeyondTheRangeIsClampedAndOutOfRangeValuesAreRefused)
{
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1688), "F");
        SetControlText(page, 1584, "250");
        LeaveField(page, 1584);
        EXPECT_EQ(Block().defaultGrainTemp, 212.0f);
        SetControlText(page, 1078, "11");  // beyond 10: refused
        EXPECT_EQ(Block().tunThermalMass, 0.0f);
        ReplaceText(page, 1078, "0.3");
        EXPECT_EQ(Block().tunThermalMass, 0.3f);
        SetControlText(page, 1086, "0.05");  // below 0.1: refused
        SetControlText(page, 1080, "abc");   // no number: nothing taken, put back on leaving
        EXPECT_EQ(ControlText(page, 1080), "abc");
        LeaveField(page, 1080);
        EXPECT_EQ(ControlText(page, 1080), "1.00");
        EXPECT_EQ(Block().mashWaterPerGrain, 1.0f);
        Click(page, 815);
        Click(page, 827);
        Click(page, 1);
    });
    EXPECT_TRUE(RunMashPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(Block().grainHeatCapacity, 400);
    CommitSystemSettings(state, false);
    EXPECT_EQ(state.liveSettings.stepMashByDefault, 1);
    EXPECT_EQ(state.liveSettings.evaporationAsVolume, 1);
    EXPECT_EQ(state.liveSettings.tunThermalMass, 0.3f);
    EXPECT_EQ(state.liveSettings.defaultGrainTemp, 212.0f);
}

}  // namespace
}  // namespace kettrel::testing
