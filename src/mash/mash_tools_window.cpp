#include "mash/mash_tools_window.h"

#include "mash/mash_designer_window.h"
#include "mash/strike_calculator_window.h"
#include "model/tool_windows.h"
#include "platform/window_registry.h"

namespace kettrel {

void RegisterMashToolWindows(WindowRegistry& registry)
{
    registry.SetToolWindowFactory(MainTool::StrikeTemperature,
                                  [](const WindowContext& context, WindowRegistry::CommandSender send) {
                                      const uint16_t closed =
                                          MainToolInfoOf(MainTool::StrikeTemperature).closedNotices[0];
                                      return CreateStrikeCalculatorWindow(context, [send, closed] { send(closed); });
                                  });
    registry.SetToolWindowFactory(MainTool::MashDesigner,
                                  [](const WindowContext& context, WindowRegistry::CommandSender send) {
                                      const uint16_t closed = MainToolInfoOf(MainTool::MashDesigner).closedNotices[0];
                                      return CreateMashDesignerWindow(context, [send, closed] { send(closed); });
                                  });
}

}  // namespace kettrel
