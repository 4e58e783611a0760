// The hydrometer correction's windows: the modal dialog hands back the
// corrected gravity on OK and remembers its position in its caller's slot;
// Cancel changes nothing. The calculator opens from the main window.

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include "mash/hydrometer_dialog.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = HydrometerForm::Ctrl;

class HydrometerDialogTest : public WindowTest {
protected:
    HydrometerDialogTest()
    {
        state.liveSettings.hydrometerCalibrationTemp = 60.0f;
        state.liveSettings.rememberWindowPositions = 1;
    }
    bool Remembered(std::size_t slot) const
    {
        const WindowRect& r = state.windowPositions.slots[slot];
        return r.right != r.left;
    }
};

TEST_F(HydrometerDialogTest, OkHandsBackTheCorrectedGravityInTheCallersSlot)
{
    HydrometerReading reading;
    reading.sampleTempF = 80.0f;
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(ControlText(dialog, C::TempF), " 60.00");
        ReplaceText(dialog, C::TempF, "100");
        Click(dialog, C::Ok);
    });
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    const std::optional<float> corrected =
        RunHydrometerDialog(context, reading, HydrometerOpener::BoilOffCalculator, 1.050f);
    ASSERT_TRUE(corrected);
    EXPECT_NEAR(*corrected, 1.05587f, 0.000005f);
    EXPECT_TRUE(Remembered(kSlotBatchYeastHydrometerFromBoilOff));

    ExpectModal([](QWidget* dialog) { Click(dialog, C::Cancel); });
    EXPECT_FALSE(RunHydrometerDialog(context, reading, HydrometerOpener::MashRunnings, 1.040f));
    EXPECT_FALSE(Remembered(kSlotBatchHydrometerDialog));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
