// The dilution calculator: its template over DilutionCalculatorForm.

#include "calculators/dilution_calculator_window.h"

#include <utility>

#include "calculators/dilution.h"
#include "calculators/dilution_calculator_form.h"
#include "mash/hydrometer_dialog.h"
#include "model/window_placement.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_dilutiondialog.h"

namespace kettrel {

namespace {

// The window is also the form's GravityCorrector, so the form's hydrometer buttons call back into
// CorrectGravity here.
class DilutionCalculatorWindow final : public ToolWindow, private GravityCorrector {
public:
    // The form is built in the initializer list with *this as its corrector. setupUi then creates
    // the controls, and Bind connects them to the form.
    DilutionCalculatorWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          form_(context.state.dilution, context.state, context.state.liveSettings, context.prompts, *this)
    {
        Ui::DilutionDialog().setupUi(this);
        Bind(form_, kSlotDilutionDialog);
    }

private:
    // Runs the hydrometer dialog over this window with the shared hydrometer settings and the
    // gravity to correct. Its optional result goes straight back to the form.
    std::optional<float> CorrectGravity(float sg) override
    {
        return RunHydrometerDialog(Context().Over(this), Context().state.hydrometer,
                                   HydrometerOpener::DilutionCalculator, sg);
    }

    DilutionCalculatorForm form_;
};

}  // namespace

QWidget* CreateDilutionCalculatorWindow(const WindowContext& context, std::function<void()> closed)
{
    return new DilutionCalculatorWindow(context, std::move(closed));
}

}  // namespace kettrel
