// The refractometer tools as windows: their templates bind to their forms,
// and the calibration window retunes the open calculators at once and puts
// them back on Cancel.

#include "calculators/refractometer_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <utility>

#include <gtest/gtest.h>

#include "calculators/refractometer_calibration_form.h"
#include "calculators/refractometer_forms.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "support/refractometer_calibration.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using Wort = RefractWortGravityForm::Ctrl;
using Fermenting = RefractFermentingGravityForm::Ctrl;
using Alcohol = RefractAlcoholForm::Ctrl;
using Calibration = RefractometerCalibrationForm::Ctrl;

// Fixture for the refractometer windows. Every window is opened through Make over the same state
// and prompts, so a figure that one window changes can be read back from the others and from the
// state. Each close is counted in closed.
class RefractometerWindowTest : public WindowTest {
protected:
    RefractometerWindowTest()
    {
        // Every test starts from the default calibration. The second test relies on this: after
        // Cancel it expects these defaults back, a Zeiss water reading of 14.5 and a Brix factor
        // of 1.04.
        UseDefaultRefractometerCalibration(state.liveSettings);
    }
    template <class Create>
    QPointer<QWidget> Make(Create create)
    {
        // The context carries the fixture's state and prompts, so the window reads and writes the
        // very state the tests inspect. The remaining slots are passed as null or empty.
        const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
        // The callback is handed to the window and increments closed. The first test expects three
        // increments after its three windows take OK.
        QPointer<QWidget> window = create(context, [this] { ++closed; });
        window->show();
        return window;
    }
    // Sends only the posted DeferredDelete events. Deletions scheduled by a close therefore happen
    // before the checks that follow, and a QPointer to a closed window reads null.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    int closed = 0;
};

TEST_F(RefractometerWindowTest, TheCalculatorsShowTheirFiguresAndKeepTheirResults)
{
    QPointer<QWidget> wort = Make(CreateRefractWortGravityWindow);
    EXPECT_EQ(wort->windowTitle(), "Refractometer - Wort Gravity");
    // Before anything is typed, the read-only SG field already shows the stored figure to five
    // decimals.
    EXPECT_EQ(ControlText(wort, Wort::Sg), "1.01000");
    ReplaceText(wort, Wort::Brix, "10.00");
    // With the default calibration, Brix 10.00 is net Zeiss 39.20. Adding the water reading of
    // 14.50 gives the raw 53.70 shown here.
    EXPECT_EQ(ControlText(wort, Wort::Zeiss), "53.70");
    EXPECT_EQ(ControlText(wort, Wort::Ri), "1.34788");
    auto* sg = qobject_cast<QLineEdit*>(FindControl(wort, Wort::Sg));
    ASSERT_NE(sg, nullptr);
    EXPECT_TRUE(sg->isReadOnly());

    QPointer<QWidget> fermenting = Make(CreateRefractFermentingGravityWindow);
    // The same default reading seen from the fermenting window: net 31.00 plus water 14.50 gives
    // 45.50.
    EXPECT_EQ(ControlText(fermenting, Fermenting::Zeiss), "45.50");
    ReplaceText(fermenting, Fermenting::OgPlato, "12");
    EXPECT_EQ(ControlText(fermenting, Fermenting::Sg), "1.02133");

    QPointer<QWidget> alcohol = Make(CreateRefractAlcoholWindow);
    ReplaceText(alcohol, Alcohol::FinalSg, "1.012");
    EXPECT_EQ(ControlText(alcohol, Alcohol::Abw), "5.34");
    EXPECT_EQ(ControlText(alcohol, Alcohol::OriginalExtract), "15.603");

    for (QPointer<QWidget>* window : {&wort, &fermenting, &alcohol})
        Click(*window, kToolOk);
    Flush();
    // Three closes are counted, one for each window, once the deferred deletes have run.
    EXPECT_EQ(closed, 3);
    // The values stay for the run.
    EXPECT_EQ(state.refractometerTools.fermenting.ogPlato, 12.0f);
}

TEST_F(RefractometerWindowTest, TheCalibrationRetunesTheOpenCalculatorsAndCancelPutsItBack)
{
    QPointer<QWidget> wort = Make(CreateRefractWortGravityWindow);
    ReplaceText(wort, Wort::Brix, "10.00");
    LeaveField(wort, Wort::Brix);
    QPointer<QWidget> alcohol = Make(CreateRefractAlcoholWindow);
    // Copies the calculators' readings before any calibration change, for the exact comparison
    // after Cancel.
    const RefractometerToolsState before = state.refractometerTools;
    QPointer<QWidget> calibration = Make(CreateRefractometerCalibrationWindow);
    EXPECT_EQ(calibration->windowTitle(), "Temporary Refractometer Calibration");

    // One arrow step raises the water reading from 14.5 to 14.55. Every open calculator is retuned
    // at once, without closing the calibration window.
    SpinUp(calibration, Calibration::ZeissWater);
    EXPECT_EQ(state.liveSettings.zeissWaterReading, 14.55f);
    // The same Brix reading, a Zeiss reading 0.05 higher.
    EXPECT_EQ(ControlText(wort, Wort::Brix), "10.00");
    // The Brix is kept, so the net Zeiss stays 39.20. Only the water part of the raw reading
    // moves: 39.20 + 14.55 = 53.75.
    EXPECT_EQ(ControlText(wort, Wort::Zeiss), "53.75");
    EXPECT_EQ(ControlText(wort, RefractometerForm::kZeissWater), "14.55");
    EXPECT_EQ(ControlText(alcohol, RefractometerForm::kZeissWater), "14.55");
    // The alcohol window shifts the same way: net 31.00 + 14.55 = 45.55.
    EXPECT_EQ(ControlText(alcohol, Alcohol::Zeiss), "45.55");

    ReplaceText(calibration, Calibration::Factor, "1.06");
    // The typed factor takes effect only when the field is left. The wort window then shows it to
    // three decimals.
    LeaveField(calibration, Calibration::Factor);
    EXPECT_EQ(ControlText(wort, Wort::Factor), "1.060");
    // A second change, this time to the Brix water reading. Cancel must undo it along with the
    // others.
    SpinUp(calibration, Calibration::BrixWater);
    Click(calibration, Calibration::Cancel);
    Flush();
    // Cancel closes the window. After Flush its pointer is null.
    EXPECT_TRUE(calibration.isNull());
    EXPECT_EQ(state.liveSettings.zeissWaterReading, 14.5f);
    EXPECT_EQ(state.liveSettings.brixFactor, 1.04f);
    EXPECT_EQ(ControlText(wort, Wort::Factor), "1.040");
    EXPECT_EQ(ControlText(wort, RefractometerForm::kZeissWater), "14.50");
    // The readings belong to the restored calibration again: Brix 10.00 is
    // net Zeiss 39.20 (raw 53.70), Brix 8.00 net Zeiss 31.00 (raw 45.50).
    EXPECT_EQ(ControlText(wort, Wort::Brix), "10.00");
    EXPECT_EQ(ControlText(wort, Wort::Zeiss), "53.70");
    EXPECT_EQ(ControlText(wort, RefractometerForm::kNetZeiss), "39.20");
    EXPECT_EQ(ControlText(alcohol, Alcohol::Zeiss), "45.50");
    EXPECT_EQ(ControlText(alcohol, RefractometerForm::kNetZeiss), "31.00");
    // Exactly the readings from before, though two water readings changed.
    for (const auto& [now, then] : {std::pair{state.refractometerTools.wort.readings, before.wort.readings},
                                    std::pair{state.refractometerTools.alcohol.readings, before.alcohol.readings}}) {
        EXPECT_EQ(now.rawBrix, then.rawBrix);
        EXPECT_EQ(now.rawZeiss, then.rawZeiss);
        EXPECT_EQ(now.rawRi, then.rawRi);
    }

    // Both calculators are closed and flushed so that no window outlives the fixture.
    wort->close();
    alcohol->close();
    Flush();
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
