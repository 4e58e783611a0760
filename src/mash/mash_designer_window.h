#pragma once
// The mash designer's window: a modeless top-level window (no owner) over
// MashDesignerForm, which the main window opens and keeps. It closes only
// when the form allows it: a Cancel in its save question keeps it open (and
// a program shutting down with it). However it closes, `closed` is called
// once.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

// Centred over context.owner (the main window) unless a position is
// remembered; shown by the caller.
QWidget* CreateMashDesignerWindow(const WindowContext& context, std::function<void()> closed);

}  // namespace kettrel
