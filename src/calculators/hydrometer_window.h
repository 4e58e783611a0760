#pragma once
// The hydrometer correction calculator of the main window: a tool window
// over HydrometerForm.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

QWidget* CreateHydrometerWindow(const WindowContext& context, std::function<void()> closed);

}  // namespace kettrel
