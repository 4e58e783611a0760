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

namespace kettrel::testing {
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
    state.hydrometer.measuredSg = 1.050f;
    state.hydrometer.sampleTempF = 80.0f;
    state.placementOwner = 15;  // the boil-off calculator
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(ControlText(dialog, C::TempF), " 60.00");
        ReplaceText(dialog, C::TempF, "100");
        Click(dialog, C::Ok);
    });
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    EXPECT_EQ(RunHydrometerDialog(context, HydrometerVariant::General), 1);
    EXPECT_NEAR(state.hydrometer.correctedSg, 1.05587f, 0.000005f);
    EXPECT_TRUE(Remembered(kSlotBatchYeastHydrometerFromBoilOff));

    ExpectModal([](QWidget* dialog) { Click(dialog, C::Cancel); });
    EXPECT_EQ(RunHydrometerDialog(context, HydrometerVariant::Runnings), 0);
    EXPECT_FALSE(Remembered(kSlotBatchHydrometerDialog));
}

}  // namespace
}  // namespace kettrel::testing
