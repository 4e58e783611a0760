#include "platform/tool_window.h"

#include <utility>

#include "platform/window_registry.h"

namespace kettrel {

ToolWindow::ToolWindow(const WindowContext& context, std::function<void()> closed)
    : ModelessFormDialog(context, context.owner, [closed = std::move(closed)](bool) {
          if (closed)
              closed();
      })
{
    KeptByNobody();
}

void RegisterToolWindow(WindowRegistry& registry, MainTool tool, ToolWindowMaker make)
{
    RegisterToolWindow(registry, tool,
                       [make = std::move(make)](const WindowContext& context, std::function<void()> closed,
                                                const std::function<void(uint16_t)>&) {
                           return make(context, std::move(closed));
                       });
}

void RegisterToolWindow(WindowRegistry& registry, MainTool tool, ToolWindowOpenerMaker make)
{
    registry.SetToolWindowFactory(
        tool, [tool, make = std::move(make)](const WindowContext& context, WindowRegistry::CommandSender send) {
            const uint16_t closed = MainToolInfoOf(tool).closedNotices[0];
            return make(context, [send, closed] { send(closed); }, send);
        });
}

}  // namespace kettrel
