#pragma once
// The carbonation calculator's window: a modeless top-level window (no
// owner) over CarbonationCalculatorForm, which the main window opens and
// keeps. OK remembers where it stood; OK, Escape and the close box close it,
// and then `closed` is called once.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

// Centred over context.owner (the main window) unless a position is
// remembered; shown by the caller.
QWidget* CreateCarbonationCalculatorWindow(const WindowContext& context, std::function<void()> closed);

}  // namespace kettrel
