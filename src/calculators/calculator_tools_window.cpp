#include "calculators/calculator_tools_window.h"

#include <utility>

#include "base/clock.h"
#include "calculators/alcohol_calculator_window.h"
#include "calculators/days_between_dates_window.h"
#include "platform/tool_window.h"

namespace kettrel {

void RegisterCalculatorWindows(WindowRegistry& registry)
{
    // One line per calculator, in the order of the Calculators menu.
    RegisterToolWindow(registry, MainTool::Alcohol, CreateAlcoholCalculatorWindow);
    RegisterToolWindow(registry, MainTool::DateCalculator,
                       [](const WindowContext& context, std::function<void()> closed) {
                           return CreateDaysBetweenDatesWindow(context, std::move(closed), SystemClock());
                       });
}

}  // namespace kettrel
