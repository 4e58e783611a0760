#include "base/calendar_days.h"

#include <limits>

namespace kettrel {

namespace {

// Day numbers in 64 bits so that any 32-bit year, day and count fit: the
// date arithmetic is a few divisions whatever the number of days, with no
// month-by-month loop.
int64_t DayNumberOfRealMonth(int64_t year, int64_t month, int64_t day)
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

bool IsLeapYear(int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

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

int64_t DayNumber(int32_t year, int32_t month, int32_t day)
{
    return DayNumberOfRealMonth(year, month, 1) + static_cast<int64_t>(day) - 1;
}

int32_t DayOfWeek(int32_t year, int32_t month, int32_t day)
{
    const int64_t number = DayNumber(year, month, day);
    // Day 0 was a Thursday.
    return static_cast<int32_t>(((number % 7) + 7 + 4) % 7);
}

void AddDaysToDate(int32_t& day, int32_t& month, int32_t& year, int32_t days)
{
    if (month < 1 || month > 12 || days <= 0)
        return;
    const Civil moved = CivilOf(DayNumber(year, month, day) + days);
    if (moved.year < std::numeric_limits<int32_t>::min() || moved.year > std::numeric_limits<int32_t>::max())
        return;
    day = static_cast<int32_t>(moved.day);
    month = static_cast<int32_t>(moved.month);
    year = static_cast<int32_t>(moved.year);
}

}  // namespace kettrel
