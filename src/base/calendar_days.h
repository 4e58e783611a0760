#pragma once
// Days of the Gregorian calendar, extended backwards (proleptic), so every
// weekday is the one that calendar gives. The arithmetic goes through day
// numbers, never through clock times, so a change of the clocks for daylight
// saving never moves a day.

#include <cstdint>

namespace kettrel {

// One day as year, month (1 to 12) and day of the month.
struct CalendarDay {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// 28 to 31; 0 for a month outside 1 to 12.
int32_t DaysInMonth(int32_t month, int32_t year);

// Days from 1 January 1970 (negative before it), for any year, month 1 to
// 12 and day: a day outside its month counts on from the month's first
// (day 0 is the last day of the month before).
int64_t DayNumber(int32_t year, int32_t month, int32_t day);

// 0 Sunday to 6 Saturday, counted as DayNumber counts.
int32_t DayOfWeek(int32_t year, int32_t month, int32_t day);

// Moves the date forward by `days` calendar days. A month outside 1 to 12,
// a count of 0 or less, or a result whose year would not fit leave all three
// untouched. A day outside its month counts from the month's first day, as
// the days added do: day 0 is the last day of the month before, 32 January
// is 1 February.
void AddDaysToDate(int32_t& day, int32_t& month, int32_t& year, int32_t days);

}  // namespace kettrel
