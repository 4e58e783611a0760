// The carbonation calculator's window: its template binds to the form, the
// main window's command opens it, and a second command brings the same
// window forward with its values.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "calculators/carbonation_calculator_form.h"
#include "platform/controls.h"
#include "support/main_window_tools_ui.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = CarbonationCalculatorForm::Ctrl;

class CarbonationCalculatorWindowTest : public MainWindowToolTest {
protected:
    static void Trigger(MainWindow& window) { MainWindowToolTest::Trigger(window, kCmdCarbonation); }
};

TEST_F(CarbonationCalculatorWindowTest, OpensOnceBindsItsFieldsAndKeepsItsValues)
{
    auto window = MakeMainWindow();
    Trigger(*window);
    QPointer<QWidget> calculator = window->WindowList().At(ModelessSlot::NaturalCarbCalculate);
    ASSERT_FALSE(calculator.isNull());
    EXPECT_TRUE(calculator->isVisible());
    EXPECT_TRUE(state.openTools.IsOpen(MainTool::Carbonation));
    EXPECT_EQ(ControlText(calculator, C::Grams), "124.49");
    EXPECT_EQ(ControlText(calculator, C::Psi), "13.31");
    EXPECT_EQ(ControlText(calculator, C::BeerVolumeLabel), "Gallons");

    // Typing and the arrows reach the form; the results follow.
    ReplaceText(calculator, C::BeerVolume, "10");
    EXPECT_EQ(ControlText(calculator, C::BeerLitres), "37.85");
    EXPECT_EQ(ControlText(calculator, C::Grams), "248.97");
    SpinUp(calculator, C::DesiredVolumes);
    EXPECT_FLOAT_EQ(state.carbonation.desiredVolumes, 2.6f);
    Click(calculator, C::Dme);
    EXPECT_EQ(state.carbonation.primingMedium, kPrimingDryMaltExtract);
    EXPECT_EQ(ControlText(calculator, C::Psi), "14.43");

    // A second command brings the same window forward, values unchanged.
    Trigger(*window);
    ASSERT_EQ(VisibleWindowsTitled("Carbonation Calculator").size(), 1u);
    EXPECT_EQ(window->WindowList().At(ModelessSlot::NaturalCarbCalculate), calculator.data());
    EXPECT_EQ(ControlText(calculator, C::BeerVolume), "10");
    EXPECT_FLOAT_EQ(state.carbonation.beerGallons, 10.0f);

    Click(calculator, C::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(calculator.isNull());
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Carbonation));

    // Reopened, it shows the values of the run.
    Trigger(*window);
    calculator = window->WindowList().At(ModelessSlot::NaturalCarbCalculate);
    ASSERT_FALSE(calculator.isNull());
    EXPECT_EQ(ControlText(calculator, C::DesiredVolumes), "2.60");
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(state.openTools.IsOpen(MainTool::Carbonation));
}

TEST_F(CarbonationCalculatorWindowTest, LitresRetypedAfterAnotherEntryAreTakenAsTyped)
{
    auto window = MakeMainWindow();
    Trigger(*window);
    QPointer<QWidget> calculator = window->WindowList().At(ModelessSlot::NaturalCarbCalculate);
    ASSERT_FALSE(calculator.isNull());
    EXPECT_EQ(ControlText(calculator, C::BeerLitres), "18.93");
    ReplaceText(calculator, C::BeerLitres, "10");
    LeaveField(calculator, C::BeerLitres);
    ReplaceText(calculator, C::BeerLitres, "18.93");
    // 18.93 x 33.8148 / 128 = 5.00089 gallons, not the 4.99997 of the
    // 18.9265 litres the window opened with.
    EXPECT_NEAR(state.carbonation.beerGallons, 5.00089f, 1e-5f);
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
