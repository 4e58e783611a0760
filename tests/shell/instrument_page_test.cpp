// The instrument page as a window: the template fits the form and typing goes through real
// edits. The page's rules are its form's tests.

#include <QWidget>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "shell/program_state.h"
#include "shell/settings_page_fixture.h"
#include "shell/system_settings.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using InstrumentPageTest = SettingsPageTest;

// Opens the instrument calibration page under a scripted modal callback and checks that its two
// temperature fields stay linked. Text typed into either field, or a spin step, sets
// hydrometerCalibrationTemp in the settings block and rewrites the other field, while the field
// being typed in keeps its own text. After OK, the commit copies the value into the live settings.
TEST_F(InstrumentPageTest, EitherTemperatureFieldSetsTheCalibrationAndRewritesTheOther)
{
    ExpectModal([&](QWidget* page) {
        EXPECT_EQ(page->windowTitle().toStdString(), "System Settings - Instrument Calibration");
        // The two texts agree as (60 − 32) × 5 / 9 = 15.56, and the block holds the value of the
        // first field, so the second is the one derived from it.
        EXPECT_EQ(ControlText(page, 1080), " 60.00");
        EXPECT_EQ(ControlText(page, 1082), " 15.56");
        ReplaceText(page, 1082, "20");
        EXPECT_EQ(Block().hydrometerCalibrationTemp, 68.0f);
        EXPECT_EQ(ControlText(page, 1080), " 68.00");
        // Only the other field is reformatted, with a leading space and two decimals; rewriting
        // the field being edited would disturb the typing.
        EXPECT_EQ(ControlText(page, 1082), "20");
        ReplaceText(page, 1080, "50");
        EXPECT_EQ(Block().hydrometerCalibrationTemp, 50.0f);
        EXPECT_EQ(ControlText(page, 1082), " 10.00");
        // The spin moves the second field from 10 to 11, and 11 × 9 / 5 + 32 = 51.8; FLOAT_EQ is
        // used because 51.8 has no exact float.
        SpinUp(page, 1082);
        EXPECT_FLOAT_EQ(Block().hydrometerCalibrationTemp, 51.8f);
        EXPECT_EQ(ControlText(page, 1080), " 51.80");
        Click(page, 1);
    });
    // The page only edits the settings block; the live settings change only through the commit
    // that follows.
    EXPECT_TRUE(RunInstrumentPage(Context()));
    CommitSystemSettings(SystemSettingsPartsOf(state), false);
    EXPECT_FLOAT_EQ(state.liveSettings.hydrometerCalibrationTemp, 51.8f);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
