#pragma once
// The dates of a brewing session: a day moved on by a number of days, the
// long English text of a day ("Tuesday March 15, 2005"), a new session's
// brewing date and the bottling date its fermentation times give. Days are
// days of the Gregorian calendar, extended backwards (proleptic), so every
// weekday is the one that calendar gives.

#include <cstdint>
#include <optional>
#include <string>

namespace kettrel {

class Clock;
struct CurrentSession;

// A calendar date handed to and from the calendar dialog; dayOfWeek 0 =
// Sunday, filled by FormatLongDate.
struct CalendarDate {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t dayOfWeek = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// 28 to 31; 0 for a month outside 1 to 12.
int32_t DaysInMonth(int32_t month, int32_t year);
// A day that exists: year 1 or later, month 1 to 12, day within the month.
// A session date with a part 0 (no date) is none.
bool IsRealDate(const CalendarDate& date);
// 0 Sunday to 6 Saturday, for any year, month 1 to 12 and day (a day
// outside the month counts on from the month's first).
int32_t DayOfWeek(int32_t year, int32_t month, int32_t day);

// Moves the date forward by `days` calendar days. A month outside 1 to 12,
// a count of 0 or less, or a result whose year would not fit leave all three
// untouched. A day outside its month counts from the month's first day, as
// the days added do: day 0 is the last day of the month before, 32 January
// is 1 February.
void AddDaysToDate(int32_t& day, int32_t& month, int32_t& year, int32_t days);

// The long text ("Tuesday March 15, 2005"); writes the normalised date with
// its weekday back. A date that is no real day (0-0-0 included) gives an
// empty text and leaves the date unchanged.
std::string FormatLongDate(CalendarDate& date);

// The default brewing date of a new session: today, or tomorrow when
// `tomorrow` is set (the setting for a new session's date), rolled over as a
// calendar date. The year is counted as years since 1900, and a count of 90
// or less is taken to mean 2000 and later.
CalendarDate DefaultBrewingDate(const Clock& clock, bool tomorrow);

// The bottling date the fermentation times propose: the brewing date moved
// on by the primary and the secondary days. Nothing when the primary days
// are 0: there is nothing to go by. A brewing date whose month is outside 1
// to 12 comes back as it was (AddDaysToDate leaves it).
std::optional<CalendarDate> ProposedBottlingDate(const CurrentSession& session);

// On opening the bottling page: a session without a bottling date but with
// a brewing date and primary days gets the proposed date. True when it was
// filled in.
bool FillDefaultBottlingDate(CurrentSession& session);

}  // namespace kettrel
