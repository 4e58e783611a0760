#pragma once
// The "% Alcohol Calculator" window: a modeless top-level window over
// AlcoholCalculatorForm, which the main window opens and keeps.

#include <cstdint>
#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

// "Refractometer" sends the main window the command of the refractometer's
// alcohol calculator through `send`. Shown by the caller.
QWidget* CreateAlcoholCalculatorWindow(const WindowContext& context, std::function<void()> closed,
                                       std::function<void(uint16_t command)> send);

}  // namespace kettrel
