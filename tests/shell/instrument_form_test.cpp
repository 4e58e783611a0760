/*
 * Tests the instrument settings form, which edits hydrometer and refractometer calibration in a
 * SettingsBlock through a form driver with scripted message answers. The calibration temperature
 * is stored in Fahrenheit but has two fields, one per scale; taking a value from either rewrites
 * the other. Out-of-range values are either refused or raised or lowered into bounds when the
 * field is left, depending on the field. A Reset button asks first and puts back the shipped
 * values only on Yes. Cancel restores the whole block to what it was when the form opened.
 */
#include "shell/instrument_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/settings.h"
#include "support/form_driver.h"
#include "support/scripted_prompts.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FormDriver;
using Ctrl = InstrumentForm::Ctrl;

class InstrumentFormTest : public ::testing::Test {
protected:
    InstrumentFormTest() { DefaultSystemSettings(block); }

    SettingsBlock block;
    LiveSettings live;
    testing::ScriptedPrompts prompts;
};

TEST_F(InstrumentFormTest, EitherTemperatureFieldSetsTheCalibrationAndRewritesTheOther)
{
    InstrumentForm form(block, live, prompts);
    FormDriver d(form);
    EXPECT_EQ(d.Text(Ctrl::CalibrationFahrenheit), " 60.00");
    EXPECT_EQ(d.Text(Ctrl::CalibrationCelsius), " 15.56");
    // 20 °C is stored as 20 × 9/5 + 32 = 68 °F; the Fahrenheit field is rewritten while the typed
    // Celsius text is left alone.
    d.Replace(Ctrl::CalibrationCelsius, "20");
    EXPECT_EQ(block.hydrometerCalibrationTemp, 68.0f);
    EXPECT_EQ(d.Text(Ctrl::CalibrationFahrenheit), " 68.00");
    EXPECT_EQ(d.Text(Ctrl::CalibrationCelsius), "20");
    d.Replace(Ctrl::CalibrationFahrenheit, "50");
    EXPECT_EQ(block.hydrometerCalibrationTemp, 50.0f);
    EXPECT_EQ(d.Text(Ctrl::CalibrationCelsius), " 10.00");
    // One Celsius step adds 1 °C: 10 °C becomes 11 °C, which is stored as 51.8 °F.
    d.SpinUp(Ctrl::CalibrationCelsius);
    EXPECT_FLOAT_EQ(block.hydrometerCalibrationTemp, 51.8f);
    EXPECT_EQ(d.Text(Ctrl::CalibrationFahrenheit), " 51.80");
    // Below freezing is refused; the Celsius field shows the value again.
    d.Replace(Ctrl::CalibrationFahrenheit, "20");
    d.Leave(Ctrl::CalibrationFahrenheit);
    EXPECT_FLOAT_EQ(block.hydrometerCalibrationTemp, 51.8f);
    EXPECT_EQ(d.Text(Ctrl::CalibrationFahrenheit), " 51.80");
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(InstrumentFormTest, RefractometerReadingsKeepTheirBounds)
{
    InstrumentForm form(block, live, prompts);
    FormDriver d(form);
    // The Brix factor shows three decimals, and each spin step adds 0.005: 1.040 becomes 1.045.
    EXPECT_EQ(d.Text(Ctrl::BrixFactor), "1.040");
    EXPECT_EQ(d.Text(Ctrl::ZeissWater), "14.50");
    EXPECT_EQ(d.Text(Ctrl::BrixWater), "0.00");
    EXPECT_EQ(d.Text(Ctrl::RiWater), "1.33299");
    d.SpinUp(Ctrl::BrixFactor);
    EXPECT_FLOAT_EQ(block.brixFactor, 1.045f);
    d.Paste(Ctrl::BrixWater, "-250");  // put into its bounds when left
    // -250 is below the bound, so leaving the field sets it to -200 and shows two decimals.
    d.Leave(Ctrl::BrixWater);
    EXPECT_EQ(block.brixWaterReading, -200.0f);
    EXPECT_EQ(d.Text(Ctrl::BrixWater), "-200.00");
    // Unlike the Brix water reading, the Zeiss reading is refused outright instead of being
    // brought into bounds.
    d.Paste(Ctrl::ZeissWater, "2000");  // refused
    d.Leave(Ctrl::ZeissWater);
    EXPECT_EQ(block.zeissWaterReading, 14.5f);
    EXPECT_EQ(d.Text(Ctrl::ZeissWater), "14.50");
    // A comma is taken as the decimal point, so 1,334 is stored as 1.334.
    d.Replace(Ctrl::RiWater, "1,334");
    EXPECT_EQ(block.riWater, 1.334f);
    d.Paste(Ctrl::BrixFactor, "0.5");  // below 1: refused
    d.Leave(Ctrl::BrixFactor);
    EXPECT_FLOAT_EQ(block.brixFactor, 1.045f);
    EXPECT_EQ(d.Ok(), 1);
}

TEST_F(InstrumentFormTest, ResetToTheShippedValuesOnlyOnYes)
{
    block.brixFactor = 1.07f;
    block.zeissWaterReading = 13.0f;
    block.brixWaterReading = 0.4f;
    block.riWater = 1.335f;
    block.hydrometerCalibrationTemp = 68.0f;
    const SettingsBlock before = block;
    // The answers are used in order, one for each Reset click: No and Cancel change nothing, and
    // Yes resets.
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::Cancel, MessageAnswer::Yes};
    InstrumentForm form(block, live, prompts);
    FormDriver d(form);
    d.Click(Ctrl::Reset);
    d.Click(Ctrl::Reset);
    // After the No and the Cancel, the block's bytes still match the copy made before the form.
    EXPECT_EQ(EncodeSettingsBlock(block), EncodeSettingsBlock(before));
    d.Click(Ctrl::Reset);
    EXPECT_EQ(block.brixFactor, 1.04f);
    EXPECT_EQ(block.zeissWaterReading, 14.5f);
    EXPECT_EQ(block.brixWaterReading, 0.0f);
    EXPECT_EQ(block.riWater, 1.33299f);
    EXPECT_EQ(block.hydrometerCalibrationTemp, 60.0f);
    // A reset rewrites both temperature fields and the refractometer fields along with the block.
    EXPECT_EQ(d.Text(Ctrl::CalibrationFahrenheit), " 60.00");
    EXPECT_EQ(d.Text(Ctrl::CalibrationCelsius), " 15.56");
    EXPECT_EQ(d.Text(Ctrl::BrixFactor), "1.040");
    EXPECT_EQ(d.Text(Ctrl::RiWater), "1.33299");
    d.Click(kSettingsHelpButton);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{12006});
    // Cancel also undoes the accepted reset, bringing back every value set before the form opened.
    EXPECT_EQ(d.Cancel(), 0);
    EXPECT_EQ(EncodeSettingsBlock(block), EncodeSettingsBlock(before));
    // One question is recorded for each Reset click, including the two that were declined.
    ASSERT_EQ(prompts.messages.size(), 3u);
    EXPECT_EQ(prompts.messages[0].text,
              "Really reset the settings to the defaults shipped with Kettrel for refractometer water calibration "
              "values?");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Question);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
