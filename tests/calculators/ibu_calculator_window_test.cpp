// The IBU calculator as a window: the main window's command opens the hop
// pick, each hop picked opens the calculator over it in the template the
// show-HBU setting chooses, Calculation Type runs the formula dialog over
// the calculator, and the formula setting is back when it closes. Its rules
// are the form's tests.

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/byte_codec.h"
#include "calculators/ibu_calculator_form.h"
#include "calculators/ibu_calculator_window.h"
#include "databases/entry_dialog_fixture.h"
#include "databases/pick_fixture.h"
#include "databases/pick_state.h"
#include "model/window_placement.h"
#include "platform/controls.h"
#include "platform/window_registry.h"

namespace kettrel::testing::KETTREL_UNITY_ID {
namespace {

using C = IbuCalculatorForm::Ctrl;
using F = IbuFormulaForm::Ctrl;

// Captures only the runner registered for the hop pick and drops every tool window factory, so the
// runner stays empty until RegisterIbuCalculatorWindows registers it; the first test asserts that
// before calling it.
class CapturingRegistry : public WindowRegistry {
public:
    void SetToolWindowFactory(MainTool, ToolWindowFactory) override {}
    void SetModalDialogRunner(MainModal dialog, ModalDialogRunner run) override
    {
        if (dialog == MainModal::HopPick)
            runner = std::move(run);
    }
    ModalDialogRunner runner;
};

// Sets up a program folder whose hop database holds one Cascade record, so the pick offers exactly
// that hop. Window positions are remembered, so closing the calculator writes its placement slot.
// The Garetz formula starts with the bag and filter enabled, so choosing Generic visibly disables
// them.
class IbuCalculatorWindowTest : public WindowTest {
protected:
    IbuCalculatorWindowTest()
    {
        // The folder path gets a trailing "/" here, ahead of the database file name.
        state.programFolder = folder.Path() + "/";
        state.liveSettings.rememberWindowPositions = 1;
        state.liveSettings.usFluidUnits = 1;
        state.liveSettings.kettleSizeFactor = 1.0f;
        state.liveSettings.defaultBatchSize = 5.0f;
        state.liveSettings.defaultWortSize = 5.0f;
        state.liveSettings.ibuFormula = kIbuFormulaGaretz;
        WriteTable(folder.File(kHopDatabaseFileName),
                   std::vector<HopRecord>{PickHop("Cascade", "US", 5.0f, kHopFormWhole, 1)});
        RegisterIbuCalculatorWindows(registry);
    }

    TempFolder folder;
    CapturingRegistry registry;
};

TEST_F(IbuCalculatorWindowTest, EachHopPickedOpensTheCalculatorOverThePick)
{
    ASSERT_TRUE(registry.runner);
    // Handlers are queued before the call that opens each modal, because the modal blocks. The
    // outer one drives the pick, the next the calculator the pick button opens, and the innermost
    // the formula dialog opened by Calculation Type.
    ExpectModal([](QWidget* pick) {
        ExpectModal([](QWidget* calculator) {
            EXPECT_EQ(calculator->windowTitle().toStdString(), "Hop IBU Calculator");
            // The template without bittering units.
            EXPECT_EQ(FindControlIfAny(calculator, C::Hbu), nullptr);
            EXPECT_EQ(FindControlIfAny(calculator, C::MashHop), nullptr);
            // Derived fields are read-only line edits; a null cast fails the check as well.
            for (const int ctrl : {C::Name, C::AdjustedAlpha, C::Concentration, C::GravityFactor, C::Utilisation}) {
                auto* edit = qobject_cast<QLineEdit*>(FindControl(calculator, ctrl));
                EXPECT_TRUE(edit != nullptr && edit->isReadOnly()) << ctrl;
            }
            EXPECT_EQ(ControlText(calculator, C::Name), "Cascade");
            // Six gallons boiled exceed the five-gallon batch, so the batch is raised to 6.00 to
            // keep the wort within it.
            ReplaceText(calculator, C::WortBoiled, "6");
            LeaveField(calculator, C::WortBoiled);
            EXPECT_EQ(ControlText(calculator, C::BatchSize), "6.00");
            const std::string garetz = ControlText(calculator, C::Ibu);
            EXPECT_FALSE(garetz.empty());
            // Generic chosen in the formula dialog over the calculator.
            EXPECT_TRUE(IsControlEnabled(calculator, C::BeerFiltered));
            ExpectModal([](QWidget* formula) {
                EXPECT_EQ(formula->windowTitle().toStdString(), "Type of Hop IBU Calculation Used");
                EXPECT_TRUE(IsControlChecked(formula, F::Garetz));
                Click(formula, F::Generic);
                Click(formula, F::Ok);
            });
            // The click returns only after the queued formula handler has pressed OK in the modal
            // dialog.
            Click(calculator, C::CalculationType);
            EXPECT_NE(ControlText(calculator, C::Ibu), garetz);
            EXPECT_FALSE(IsControlEnabled(calculator, C::BeerFiltered));
            EXPECT_FALSE(IsControlEnabled(calculator, C::HopBag));
            Click(calculator, C::Ok);
        });
        // The pick button runs the calculator over the pick; once the calculator closes, the pick
        // is still shown.
        Click(pick, kPickButtonId);
        // Back in the pick, ready for the next hop.
        EXPECT_TRUE(pick->isVisible());
        Click(pick, kPickCancelId);
    });
    // Returns when the queued Cancel closes the pick.
    registry.runner(ContextOf(state, prompts));
    EXPECT_EQ(PendingModals(), 0);
    // Generic was chosen with OK, yet the setting is Garetz again after the calculator closes.
    EXPECT_EQ(state.liveSettings.ibuFormula, kIbuFormulaGaretz);
    // The weight does not carry over, while the batch size of 6 does.
    EXPECT_EQ(state.ibuCalculatorState.ounces, 0.0f);
    EXPECT_EQ(state.ibuCalculatorState.batchSize, 6.0f);
    // A non-zero right edge shows the calculator's placement was saved on closing.
    EXPECT_NE(state.windowPositions.slots[kSlotHopIbuFromWeightDialog].right, 0);
}

TEST_F(IbuCalculatorWindowTest, TheBitteringUnitsTemplateAndTheTimeLoss)
{
    // This setting picks the template with the bittering unit and mash hop fields.
    state.liveSettings.showHbu = 1;
    RecipeHopEntry hop;
    hop.hop = PickHop("Magnum", "DE", 12.0f, kHopFormPellet, 1);
    hop.hop.storageFactor = 20.0f;
    hop.alphaUsed = 12.0f;
    hop.ageMonths = 6;
    hop.storageTemp = 68.0f;
    hop.storedIn = kHopStoredBarrier;
    const int result = RunDriven([&] { return RunIbuCalculator(ContextOf(state, prompts), hop); },
                                 [](QWidget* d) {
                                     EXPECT_EQ(ControlText(d, C::Hbu), "12.00");
                                     EXPECT_NE(FindControlIfAny(d, C::MashHop), nullptr);
                                     // The ageing dialog opens on the hop entry, showing Magnum,
                                     // and is answered by a button click.
                                     ExpectModal([](QWidget* ageing) {
                                         EXPECT_EQ(ControlText(ageing, 3309), "Magnum");
                                         Click(ageing, 10060);
                                     });
                                     Click(d, C::FigureTimeLoss);
                                     EXPECT_EQ(ControlText(d, C::StartAlpha), "12.00");
                                     EXPECT_NE(ControlText(d, C::AdjustedAlpha), "12.00");
                                     // Escape ends the calculator, which returns 0.
                                     QTest::keyClick(d, Qt::Key_Escape);
                                 });
    EXPECT_EQ(result, 0);
    // The reduced alpha stays in the entry even though the calculator was left with Escape.
    EXPECT_LT(hop.alphaUsed, 12.0f);
}

}  // namespace
}  // namespace kettrel::testing::KETTREL_UNITY_ID
