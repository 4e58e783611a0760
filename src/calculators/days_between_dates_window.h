#pragma once
// The "Days Between Dates" window: a modeless top-level window over
// DaysBetweenDatesForm, which the main window opens and keeps. It has no
// position slot: it opens where it was last closed in the run.

#include <functional>

class QWidget;

namespace kettrel {

class Clock;
struct WindowContext;

// Both calendars start on the clock's today. Shown by the caller.
QWidget* CreateDaysBetweenDatesWindow(const WindowContext& context, std::function<void()> closed, const Clock& clock);

}  // namespace kettrel
