#pragma once
// What every calculator and tool window of the main window does alike, on
// the window side: it is modeless and top level (no owner), made by the main
// window for its menu or launch-pad command and brought forward on a second
// one; it places itself by its position slot over the main window, routes
// its close box to its form, and once it has closed (OK, Escape, the close
// box) tells the main window, which clears the tool's open flag.
//
// The form side is model/tool_form.h.

#include <cstdint>
#include <functional>

#include "model/tool_windows.h"
#include "platform/modeless_form_dialog.h"

namespace kettrel {

class WindowRegistry;

class ToolWindow : public ModelessFormDialog {
public:
    // `closed` runs once, after the window closed in any way.
    ToolWindow(const WindowContext& context, std::function<void()> closed);
};

// Makes a tool's window; `closed` tells the main window it has closed.
using ToolWindowMaker = std::function<QWidget*(const WindowContext& context, std::function<void()> closed)>;

// The main window's command for the tool makes its window with `make`.
void RegisterToolWindow(WindowRegistry& registry, MainTool tool, ToolWindowMaker make);

// A tool that opens another tool sends the main window that tool's command
// through `send`, as the menu does.
using ToolWindowOpenerMaker = std::function<QWidget*(const WindowContext& context, std::function<void()> closed,
                                                     std::function<void(uint16_t command)> send)>;
void RegisterToolWindow(WindowRegistry& registry, MainTool tool, ToolWindowOpenerMaker make);

}  // namespace kettrel
