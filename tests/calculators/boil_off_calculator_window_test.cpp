// The boil-off calculator's window: the main window's command opens it once,
// its radio buttons enable the amount fields, and Hydro Calc runs the
// hydrometer dialog and takes its corrected gravity.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "calculators/boil_off_calculator_form.h"
#include "mash/hydrometer_form.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "support/main_window_tools_ui.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = BoilOffCalculatorForm::Ctrl;

class BoilOffCalculatorWindowTest : public MainWindowToolTest {
protected:
    // Opens the boil-off calculator through the main window's kCmdBoilOff command, as the menu
    // would.
    static void Trigger(MainWindow& window) { MainWindowToolTest::Trigger(window, kCmdBoilOff); }
};

TEST_F(BoilOffCalculatorWindowTest, OpensOnceEnablesByMethodAndTakesTheHydrometersGravity)
{
    auto window = MakeMainWindow();
    Trigger(*window);
    // The main window keeps the calculator in its BoilDialog slot and marks the tool open. The
    // start values show 1.062 after the boil, and the amount field stays disabled.
    QPointer<QWidget> calculator = window->WindowList().At(ModelessSlot::BoilDialog);
    ASSERT_FALSE(calculator.isNull());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::BoilOff));
    EXPECT_EQ(ControlText(calculator, C::SgAfter), "1.062");
    EXPECT_EQ(ControlText(calculator, C::PercentPerHour), " 20.00");
    EXPECT_FALSE(FindControl(calculator, C::EvaporatedGallons)->isEnabled());

    // FreeForm enables the amount field, and boiling 2 of the 5 start gallons off leaves 3.00.
    Click(calculator, C::FreeForm);
    EXPECT_TRUE(FindControl(calculator, C::EvaporatedGallons)->isEnabled());
    ReplaceText(calculator, C::EvaporatedGallons, "2");
    EXPECT_EQ(ControlText(calculator, C::GallonsAfter), "  3.00");

    // Hydro Calc: the general dialog, remembered in this calculator's slot.
    state.liveSettings.rememberWindowPositions = 1;
    // The handler must be set before the click because the hydrometer dialog runs modally inside
    // it. At 100 F the 1.050 wort comes back corrected to about 1.05587, and the dialog's position
    // is stored in its own slot.
    ExpectModal([](QWidget* dialog) {
        EXPECT_EQ(ControlText(dialog, HydrometerForm::Ctrl::TempF), " 60.00");
        ReplaceText(dialog, HydrometerForm::Ctrl::TempF, "100");
        Click(dialog, HydrometerForm::Ctrl::Ok);
    });
    Click(calculator, C::HydroCalc);
    EXPECT_NE(state.windowPositions.slots[kSlotBatchYeastHydrometerFromBoilOff].right, 0);
    EXPECT_NEAR(state.boilOff.wortSg, 1.05587f, 0.000005f);
    EXPECT_EQ(ControlText(calculator, C::WortSg), "1.056");

    // Triggering again while the calculator is open brings up no second window.
    Trigger(*window);
    ASSERT_EQ(VisibleWindowsTitled("Boil Off Calculator").size(), 1u);
    // After the close and the flushed deletion, the pointer is null and the tool is no longer
    // marked open.
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::BoilOff));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
