/*
 * Registers the strike temperature calculator and the mash designer as main tools, each with the
 * function that creates its window.
 */
#include "mash/mash_tools_window.h"

#include "mash/mash_designer_window.h"
#include "mash/strike_calculator_window.h"
#include "model/tool_windows.h"
#include "platform/tool_window.h"

namespace kettrel {

void RegisterMashToolWindows(WindowRegistry& registry)
{
    RegisterToolWindow(registry, MainTool::StrikeTemperature, CreateStrikeCalculatorWindow);
    RegisterToolWindow(registry, MainTool::MashDesigner, CreateMashDesignerWindow);
}

}  // namespace kettrel
