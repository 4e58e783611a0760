#pragma once
// The dilution calculator's window: a modeless top-level window (no owner)
// over DilutionCalculatorForm, which the main window opens and keeps. OK
// remembers where it stood; OK, Escape and the close box close it, and then
// `closed` is called once.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

QWidget* CreateDilutionCalculatorWindow(const WindowContext& context, std::function<void()> closed);

}  // namespace kettrel
