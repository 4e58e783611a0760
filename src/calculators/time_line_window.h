#pragma once
// The brew-day time line's window: a modeless top-level window (no owner)
// over TimeLineForm, which the main window opens and keeps. It has no
// remembered position; OK, Escape and the close box close it (while
// recording only once the brewer agrees to stop), and then `closed` is
// called once. Its one-second ticks come from a timer of the window.

#include <functional>

class QWidget;

namespace kettrel {

struct WindowContext;

// Shown by the caller.
QWidget* CreateTimeLineWindow(const WindowContext& context, std::function<void()> closed);

}  // namespace kettrel
