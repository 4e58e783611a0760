#include "session/session_dates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "base/clock.h"
#include "model/current_session.h"

namespace kettrel {

namespace {

// Day numbers counted from 1 January 1970 (a Thursday), in 64 bits so that
// any 32-bit year, day and count fit: the date arithmetic is a few divisions
// whatever the number of days, with no month-by-month loop.
int64_t DayNumber(int64_t year, int64_t month, int64_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int64_t year;
    int64_t month;
    int64_t day;
};

Civil CivilOf(int64_t dayNumber)
{
    dayNumber += 719468;
    const int64_t era = (dayNumber >= 0 ? dayNumber : dayNumber - 146096) / 146097;
    const int64_t dayOfEra = dayNumber - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    Civil civil{};
    civil.day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    civil.month = shifted < 10 ? shifted + 3 : shifted - 9;
    civil.year = yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0);
    return civil;
}

// The day number of a day that may lie outside its month.
int64_t DayNumberFromFirst(int32_t year, int32_t month, int32_t day)
{
    return DayNumber(year, month, 1) + static_cast<int64_t>(day) - 1;
}

bool IsLeapYear(int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr std::array<const char*, 7> kWeekdayNames = {"Sunday ",   "Monday ", "Tuesday ", "Wednesday ",
                                                      "Thursday ", "Friday ", "Saturday "};
constexpr std::array<const char*, 12> kMonthNames = {"January ", "February ", "March ",     "April ",
                                                     "May ",     "June ",     "July ",      "August ",
                                                     "September ", "October ", "November ", "December "};

}  // namespace

int32_t DaysInMonth(int32_t month, int32_t year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

bool IsRealDate(const CalendarDate& date)
{
    return date.year >= 1 && date.day >= 1 && date.day <= DaysInMonth(date.month, date.year);
}

int32_t DayOfWeek(int32_t year, int32_t month, int32_t day)
{
    const int64_t number = DayNumberFromFirst(year, month, day);
    // Day 0 was a Thursday.
    return static_cast<int32_t>(((number % 7) + 7 + 4) % 7);
}

void AddDaysToDate(int32_t& day, int32_t& month, int32_t& year, int32_t days)
{
    if (month < 1 || month > 12 || days <= 0)
        return;
    const Civil moved = CivilOf(DayNumberFromFirst(year, month, day) + days);
    if (moved.year < std::numeric_limits<int32_t>::min() || moved.year > std::numeric_limits<int32_t>::max())
        return;
    day = static_cast<int32_t>(moved.day);
    month = static_cast<int32_t>(moved.month);
    year = static_cast<int32_t>(moved.year);
}

std::string FormatLongDate(CalendarDate& date)
{
    if (!IsRealDate(date))
        return {};
    date.dayOfWeek = DayOfWeek(date.year, date.month, date.day);
    std::string text = kWeekdayNames[static_cast<std::size_t>(date.dayOfWeek)];
    text += kMonthNames[static_cast<std::size_t>(date.month - 1)];
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%02d, %d", static_cast<int>(date.day), static_cast<int>(date.year));
    text += numbers;
    return text;
}

CalendarDate DefaultBrewingDate(const Clock& clock, bool tomorrow)
{
    const LocalDateTime now = clock.Now();
    // The clock's years since 1900; a count of 90 or less means 2000 on.
    const int64_t sinceNineteenHundred = static_cast<int64_t>(now.year) - 1900;
    const int64_t year = sinceNineteenHundred <= 90 ? sinceNineteenHundred + 2000 : sinceNineteenHundred + 1900;
    CalendarDate date;
    date.year = static_cast<int32_t>(std::clamp<int64_t>(year, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
    date.month = now.month;
    date.day = now.day;
    if (tomorrow)
        AddDaysToDate(date.day, date.month, date.year, 1);
    if (IsRealDate(date))
        date.dayOfWeek = DayOfWeek(date.year, date.month, date.day);
    return date;
}

std::optional<CalendarDate> ProposedBottlingDate(const CurrentSession& session)
{
    const SessionFermentationRecord& fermentation = session.fermentation;
    if (fermentation.primaryDays == 0)
        return std::nullopt;
    // Days from a file are not bounded: the sum is taken in 64 bits and a
    // count past the 32-bit range stops at its end.
    const int64_t days = static_cast<int64_t>(fermentation.primaryDays) + fermentation.secondaryDays;
    CalendarDate date;
    date.year = session.brewYear;
    date.month = session.brewMonth;
    date.day = session.brewDay;
    AddDaysToDate(date.day, date.month, date.year,
                  static_cast<int32_t>(std::clamp<int64_t>(days, 0, std::numeric_limits<int32_t>::max())));
    return date;
}

bool FillDefaultBottlingDate(CurrentSession& session)
{
    SessionBottlingRecord& bottling = session.bottling;
    const bool hasBottlingDate = bottling.bottlingDay != 0 && bottling.bottlingMonth != 0 && bottling.bottlingYear != 0;
    const bool hasBrewingDate = session.brewDay != 0 && session.brewMonth != 0 && session.brewYear != 0;
    if (hasBottlingDate || !hasBrewingDate)
        return false;
    const std::optional<CalendarDate> proposed = ProposedBottlingDate(session);
    if (!proposed)
        return false;
    bottling.bottlingDay = proposed->day;
    bottling.bottlingMonth = proposed->month;
    bottling.bottlingYear = proposed->year;
    return true;
}

}  // namespace kettrel
