#pragma once
// The units conversion calculator's window: a modeless top-level window (no
// owner) over UnitsCalculatorForm, which the main window opens and keeps.
// It may be made smaller than it opens, never larger; its content then
// scrolls with the window's own scroll bars and the mouse wheel.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

// Centred over context.owner (the main window) unless a position is
// remembered; shown by the caller.
QWidget* CreateUnitsCalculatorWindow(const WindowContext& context, std::function<void()> closed);

}  // namespace kettrel
