// The mash page as windows: the template fits the form, typing through real
// edits, and the help and Cancel of the page. The page's rules are its form's tests.

#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "shell/brewing_settings_rules.h"
#include "shell/program_state.h"
#include "shell/settings_page_fixture.h"
#include "shell/system_settings.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using MashPageTest = SettingsPageTest;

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
    EXPECT_TRUE(RunMashPage(Context()));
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
    EXPECT_TRUE(RunMashPage(Context()));
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_EQ(state.liveSettings.mashWaterPerGrain, Block().mashWaterPerGrain);
    EXPECT_FLOAT_EQ(state.liveSettings.defaultGrainTemp, -22.0f);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
