// The boil-off calculator: its template over BoilOffCalculatorForm.

#include "calculators/boil_off_calculator_window.h"

#include <utility>

#include "calculators/boil_off_calculator_form.h"
#include "calculators/dilution.h"
#include "mash/hydrometer_dialog.h"
#include "model/window_placement.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_boildialog.h"

namespace kettrel {

namespace {

// Implements GravityCorrector privately and hands itself to the form, so the form's HydroCalc
// button reaches the hydrometer dialog without knowing about windows.
class BoilOffCalculatorWindow final : public ToolWindow, private GravityCorrector {
public:
    BoilOffCalculatorWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          form_(context.state.boilOff, context.state, context.state.liveSettings, context.prompts, *this)
    {
        Ui::BoilDialog().setupUi(this);
        Bind(form_, kSlotBoilDialog);
    }

private:
    // Opens the hydrometer dialog over this window, with the shared hydrometer state, this
    // calculator as the opener, and the current SG as the starting value.
    std::optional<float> CorrectGravity(float sg) override
    {
        return RunHydrometerDialog(Context().Over(this), Context().state.hydrometer,
                                   HydrometerOpener::BoilOffCalculator, sg);
    }

    // Bases are built before members, so the GravityCorrector reference handed to the form already
    // refers to a constructed base.
    BoilOffCalculatorForm form_;
};

}  // namespace

QWidget* CreateBoilOffCalculatorWindow(const WindowContext& context, std::function<void()> closed)
{
    return new BoilOffCalculatorWindow(context, std::move(closed));
}

}  // namespace kettrel
