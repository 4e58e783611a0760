#pragma once
// The "% Alcohol Calculator" window: a modeless top-level window over
// AlcoholCalculatorForm, which the main window opens and keeps.

#include <cstdint>
#include <functional>

class QWidget;

namespace kettrel {

class WindowRegistry;
struct WindowContext;

// "Refractometer" sends the main window the command of the refractometer's
// alcohol calculator through `send`; while `registry` has no window for
// that tool the button is disabled. Shown by the caller.
QWidget* CreateAlcoholCalculatorWindow(const WindowContext& context, std::function<void()> closed,
                                       const WindowRegistry& registry, std::function<void(uint16_t command)> send);

}  // namespace kettrel
