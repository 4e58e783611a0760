// The carbonation calculator: its template over CarbonationCalculatorForm.

#include "calculators/carbonation_calculator_window.h"

#include <utility>

#include "calculators/carbonation_calculator_form.h"
#include "model/window_placement.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_naturalcarbcalculate.h"

namespace kettrel {

namespace {

// Holds the form by value, so the form lives exactly as long as the window.
class CarbonationCalculatorWindow final : public ToolWindow {
public:
    // The form works on the carbonation inputs kept in the program state, so what the brewer types
    // is still there when the window is next opened.
    CarbonationCalculatorWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)), form_(context.state.carbonation, context.state.liveSettings)
    {
        // The generated layout is set up before Bind ties the form to the window.
        Ui::NaturalCarbCalculate().setupUi(this);
        Bind(form_, kSlotNaturalCarbCalculate);
    }

private:
    CarbonationCalculatorForm form_;
};

}  // namespace

QWidget* CreateCarbonationCalculatorWindow(const WindowContext& context, std::function<void()> closed)
{
    return new CarbonationCalculatorWindow(context, std::move(closed));
}

}  // namespace kettrel
