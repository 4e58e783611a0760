#pragma once
// The calculators the main window opens from its Calculators and Utilities
// menus and its launch pad, each a tool window (platform/tool_window.h).

namespace kettrel {

class WindowRegistry;

void RegisterCalculatorWindows(WindowRegistry& registry);

}  // namespace kettrel
