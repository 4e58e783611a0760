/*
 * Adds the water profile entry to the main window's tool registry, built by
 * CreateWaterChemistryWindow.
 */
#include "water/water_tools_window.h"

#include "model/tool_windows.h"
#include "platform/tool_window.h"
#include "water/water_chemistry_window.h"

namespace kettrel {

void RegisterWaterToolWindows(WindowRegistry& registry)
{
    RegisterToolWindow(registry, MainTool::WaterProfile, CreateWaterChemistryWindow);
}

}  // namespace kettrel
