// The strike temperature calculator: its template over StrikeCalculatorForm.

#include "mash/strike_calculator_window.h"

#include <utility>

#include "mash/strike_calculator_form.h"
#include "model/window_placement.h"
#include "platform/tool_window.h"
#include "shell/program_state.h"
#include "ui_watercalcdialog2.h"

namespace kettrel {

namespace {

class StrikeCalculatorWindow final : public ToolWindow {
public:
    StrikeCalculatorWindow(const WindowContext& context, std::function<void()> closed)
        : ToolWindow(context, std::move(closed)),
          form_(context.state.mash.strikeCalculator, context.state.mash.lastMashVolume, context.state.liveSettings)
    {
        Ui::WaterCalcDialog2().setupUi(this);
        Bind(form_, kSlotWaterCalcDialog2);
    }

private:
    StrikeCalculatorForm form_;
};

}  // namespace

QWidget* CreateStrikeCalculatorWindow(const WindowContext& context, std::function<void()> closed)
{
    return new StrikeCalculatorWindow(context, std::move(closed));
}

}  // namespace kettrel
