/*
 * Counts the calendar days between two dates as the difference of their day numbers, widened to 64
 * bits and clamped into the int32 range so that far-apart dates cannot overflow.
 */
#include "calculators/days_between_dates.h"

#include <algorithm>
#include <limits>

namespace kettrel {

int32_t DaysBetweenDates(const CalendarDay& start, const CalendarDay& stop)
{
    const int64_t days =
        DayNumber(stop.year, stop.month, stop.day) - DayNumber(start.year, start.month, start.day);
    return static_cast<int32_t>(std::clamp<int64_t>(days, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace kettrel
