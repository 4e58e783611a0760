#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "shell/program_state.h"
#include "shell/settings_page_fixture.h"
#include "shell/system_settings.h"

namespace kettrel::testing {
namespace {

using InstrumentPageTest = SettingsPageTest;

TEST_F(InstrumentPageTest, EitherTemperatureFieldSetsTheCalibrationAndRewritesTheOther)
{
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Instrument Calibration");
        EXPECT_EQ(ControlText(page, 1080), " 60.00");
        EXPECT_EQ(ControlText(page, 1082), " 15.56");
        ReplaceText(page, 1082, "20");
        EXPECT_EQ(Block().hydrometerCalibrationTemp, 68.0f);
        EXPECT_EQ(ControlText(page, 1080), " 68.00");
        EXPECT_EQ(ControlText(page, 1082), "20");
        ReplaceText(page, 1080, "50");
        EXPECT_EQ(Block().hydrometerCalibrationTemp, 50.0f);
        EXPECT_EQ(ControlText(page, 1082), " 10.00");
        SpinUp(page, 1082);
        EXPECT_FLOAT_EQ(Block().hydrometerCalibrationTemp, 51.8f);
        EXPECT_EQ(ControlText(page, 1080), " 51.80");
        Click(page, 1);
    });
    EXPECT_TRUE(RunInstrumentPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_FLOAT_EQ(state.liveSettings.hydrometerCalibrationTemp, 51.8f);
}

TEST_F(InstrumentPageTest, RefractometerReadingsKeepTheirBounds)
{
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(ControlText(page, 1203), "1.040");
        EXPECT_EQ(ControlText(page, 1205), "14.50");
        EXPECT_EQ(ControlText(page, 1207), "0.00");
        EXPECT_EQ(ControlText(page, 1209), "1.33299");
        SpinUp(page, 1203);
        EXPECT_FLOAT_EQ(Block().brixFactor, 1.045f);
        SetControlText(page, 1207, "-250");  // clamped
        EXPECT_EQ(Block().brixWaterReading, -200.0f);
        SetControlText(page, 1205, "2000");  // refused
        EXPECT_EQ(Block().zeissWaterReading, 14.5f);
        ReplaceText(page, 1209, "1.334");
        EXPECT_EQ(Block().riWater, 1.334f);
        Click(page, 1);
    });
    EXPECT_TRUE(RunInstrumentPage(state, prompts, nullptr, hooks));
    CommitSystemSettings(state, false);
    EXPECT_FLOAT_EQ(state.liveSettings.brixFactor, 1.045f);
    EXPECT_EQ(state.liveSettings.brixWaterReading, -200.0f);
    EXPECT_EQ(state.liveSettings.riWater, 1.334f);
}

TEST_F(InstrumentPageTest, ResetToTheShippedValuesOnlyOnYes)
{
    Block().brixFactor = 1.07f;
    Block().zeissWaterReading = 13.0f;
    Block().brixWaterReading = 0.4f;
    Block().riWater = 1.335f;
    Block().hydrometerCalibrationTemp = 68.0f;
    const SettingsBlock before = Block();
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::Cancel, MessageAnswer::Yes};
    ExpectModal([&](QWidget* page) {
        Click(page, 4);
        Click(page, 4);
        EXPECT_EQ(EncodeSettingsBlock(Block()), EncodeSettingsBlock(before));
        Click(page, 4);
        EXPECT_EQ(Block().brixFactor, 1.04f);
        EXPECT_EQ(Block().zeissWaterReading, 14.5f);
        EXPECT_EQ(Block().brixWaterReading, 0.0f);
        EXPECT_EQ(Block().riWater, 1.33299f);
        EXPECT_EQ(Block().hydrometerCalibrationTemp, 60.0f);
        EXPECT_EQ(ControlText(page, 1080), " 60.00");
        EXPECT_EQ(ControlText(page, 1082), " 15.56");
        EXPECT_EQ(ControlText(page, 1203), "1.040");
        EXPECT_EQ(ControlText(page, 1209), "1.33299");
        Click(page, 2);
    });
    EXPECT_FALSE(RunInstrumentPage(state, prompts, nullptr, hooks));
    EXPECT_EQ(EncodeSettingsBlock(Block()), EncodeSettingsBlock(before));
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].text,
              "Really reset the settings to the defaults shipped with Kettrel for refractometer water calibration "
              "values?");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
}

}  // namespace
}  // namespace kettrel::testing
