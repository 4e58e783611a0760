#pragma once
// The days-between-dates calculator's count, and where its window stood for
// the run.

#include <cstdint>

#include "base/calendar_days.h"

namespace kettrel {

// The window's top-left corner on the screen, where it was last closed in
// this run.
struct DaysBetweenDatesState {
    int32_t left = 5;
    int32_t top = 3;
};

// Calendar days from `start` to `stop`, negative when `stop` comes first.
// Counted by day numbers, not clock times, so a change of the clocks for
// daylight saving between the two never changes it; a count beyond the
// 32-bit range stops at its end.
int32_t DaysBetweenDates(const CalendarDay& start, const CalendarDay& stop);

}  // namespace kettrel
