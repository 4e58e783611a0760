#include "calculators/calculator_tools_window.h"

#include "calculators/units_calculator_window.h"
#include "platform/tool_window.h"

namespace kettrel {

void RegisterCalculatorWindows(WindowRegistry& registry)
{
    // One line per calculator, in the order of the Calculators menu.
    RegisterToolWindow(registry, MainTool::Units, CreateUnitsCalculatorWindow);
}

}  // namespace kettrel
