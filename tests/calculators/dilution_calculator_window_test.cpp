// The dilution calculator's window: the main window's command opens it once,
// its template binds to the form, and Hydro Calc runs the hydrometer dialog
// and takes its corrected gravity.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "calculators/dilution_calculator_form.h"
#include "mash/hydrometer_form.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "support/main_window_tools_ui.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = DilutionCalculatorForm::Ctrl;

class DilutionCalculatorWindowTest : public MainWindowToolTest {
protected:
    static void Trigger(MainWindow& window) { MainWindowToolTest::Trigger(window, kCmdDilution); }
};

TEST_F(DilutionCalculatorWindowTest, OpensOnceAndTakesTheHydrometersGravity)
{
    auto window = MakeMainWindow();
    Trigger(*window);
    QPointer<QWidget> calculator = window->WindowList().At(ModelessSlot::DilutionDialog);
    ASSERT_FALSE(calculator.isNull());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::Dilution));
    EXPECT_EQ(ControlText(calculator, C::DilutedSg), "1.042");
    EXPECT_EQ(ControlText(calculator, C::WortGallonsLabel), "Wort Volume Before Dilution (GAL):");

    ReplaceText(calculator, C::WaterGallons, "0");
    EXPECT_EQ(ControlText(calculator, C::DilutedSg), "1.050");
    SpinUp(calculator, C::WaterGallons);
    EXPECT_EQ(state.dilution.waterGallons, 0.25f);

    // Hydro Calc: the general dialog, started from the row's gravity at the
    // calibration temperature; at 100 F the 1.050 reads as 1.05587.
    state.hydrometer.sampleTempF = 80.0f;
    state.liveSettings.rememberWindowPositions = 1;
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(ControlText(dialog, HydrometerForm::Ctrl::TempF), " 60.00");
        ReplaceText(dialog, HydrometerForm::Ctrl::TempF, "100");
        Click(dialog, HydrometerForm::Ctrl::Ok);
    });
    Click(calculator, C::WortHydroCalc);
    EXPECT_NE(state.windowPositions.slots[kSlotBatchYeastHydrometerFromDilution].right, 0);
    EXPECT_NEAR(state.dilution.wortSg, 1.05587f, 0.000005f);
    EXPECT_EQ(ControlText(calculator, C::WortSg), "1.056");

    // A second command brings the same window forward.
    Trigger(*window);
    ASSERT_EQ(VisibleWindowsTitled("Dilution Calculator").size(), 1u);
    EXPECT_EQ(window->WindowList().At(ModelessSlot::DilutionDialog), calculator.data());

    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Dilution));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
