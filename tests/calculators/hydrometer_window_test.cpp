// The hydrometer correction's windows as the program opens them: the
// calculator of the main window and the modal dialog of the other windows
// paint what the user types in the editable-entry colours and the corrected
// gravity and the calibration temperatures in the non-editable ones.

#include <QCoreApplication>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include "calculators/hydrometer_window.h"
#include "mash/hydrometer_dialog.h"
#include "platform/controls.h"
#include "platform/text_convert.h"
#include "platform/window_context.h"
#include "support/window_test_ui.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = HydrometerForm::Ctrl;

class HydrometerWindowTest : public WindowTest {
protected:
    HydrometerWindowTest()
    {
        state.liveSettings.hydrometerCalibrationTemp = 60.0f;
        state.liveSettings.screenColours[kEditableEntryColours] = {0x000080u, 0xC0FFFFu};
        state.liveSettings.screenColours[kNonEditableNumericsColours] = {0x800000u, 0xFFE0E0u};
    }

    // Every field in the colours of its kind.
    void ExpectFieldColours(QWidget* window) const
    {
        const struct {
            int ctrl;
            ScreenColourKind kind;
        } fields[] = {
            {C::Gravity, kEditableEntryColours},
            {C::Plato, kEditableEntryColours},
            {C::TempF, kEditableEntryColours},
            {C::TempC, kEditableEntryColours},
            {C::Corrected, kNonEditableNumericsColours},
            {C::CorrectedPlato, kNonEditableNumericsColours},
            {C::CalibrationF, kNonEditableNumericsColours},
            {C::CalibrationC, kNonEditableNumericsColours},
        };
        for (const auto& field : fields) {
            QWidget* control = FindControl(window, field.ctrl);
            ASSERT_NE(control, nullptr) << field.ctrl;
            const ScreenColourPair& pair = state.liveSettings.screenColours[field.kind];
            EXPECT_EQ(ColourWordOf(control->palette().color(QPalette::Text)), pair.text) << field.ctrl;
            EXPECT_EQ(ColourWordOf(control->palette().color(QPalette::Base)), pair.background) << field.ctrl;
        }
    }
};

TEST_F(HydrometerWindowTest, ResultsAndCalibrationTemperaturesShowInTheNonEditableColours)
{
    const WindowContext context{state, prompts, nullptr, nullptr, nullptr, {}, nullptr};
    QPointer<QWidget> calculator = CreateHydrometerWindow(context, [] {});
    calculator->show();
    EXPECT_EQ(ControlText(calculator, C::CalibrationF), " 60.00");
    ExpectFieldColours(calculator);
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ExpectModal([this](QWidget* dialog) {
        ExpectFieldColours(dialog);
        Click(dialog, C::Cancel);
    });
    HydrometerReading reading;
    EXPECT_FALSE(RunHydrometerDialog(context, reading, HydrometerOpener::DilutionCalculator, std::nullopt));
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
