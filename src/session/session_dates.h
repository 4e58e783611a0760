#pragma once
// The dates of a brewing session: the long English text of a day ("Tuesday
// March 15, 2005"), a new session's brewing date and the bottling date its
// fermentation times give. The calendar arithmetic (days in a month, the
// weekday, a day moved on by a number of days) is base/calendar_days.h.

#include <cstdint>
#include <optional>
#include <string>

#include "base/calendar_days.h"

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

// A day that exists: year 1 or later, month 1 to 12, day within the month.
// A session date with a part 0 (no date) is none.
bool IsRealDate(const CalendarDate& date);
// The long text ("Tuesday March 15, 2005"); writes the normalised date with
// its weekday back. A date that is no real day (0-0-0 included) gives an
// empty text and leaves the date unchanged.
std::string FormatLongDate(CalendarDate& date);

// "Brewing Date:" and a tab before the session's brewing date in the date
// format (0 month-day-year, 1 year-month-day, both without leading zeros; 2
// "05-Mar-2005"), as the session's short printouts head their pages.
std::string BrewingDateLine(const CurrentSession& session, uint8_t dateFormat);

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
