#include "calculators/calculator_tools_window.h"

#include "calculators/time_line_window.h"
#include "platform/tool_window.h"

namespace kettrel {

void RegisterCalculatorWindows(WindowRegistry& registry)
{
    // One line per calculator, in the order of the Calculators menu.
    RegisterToolWindow(registry, MainTool::TimeLine, CreateTimeLineWindow);
}

}  // namespace kettrel
