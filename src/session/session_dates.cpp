/*
 * Turns session dates into text and computes them from the clock and the fermentation record, on
 * top of DaysInMonth, DayOfWeek and AddDaysToDate. FormatLongDate and DefaultBrewingDate fill in
 * the weekday only for a real day. ProposedBottlingDate is the single computation behind both
 * FillDefaultBottlingDate and the calendar's Auto button.
 */
#include "session/session_dates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "base/clock.h"
#include "base/numeric.h"
#include "model/current_session.h"

namespace kettrel {

namespace {

// Each name ends in a space so FormatLongDate can join weekday, month and numbers directly:
// "Tuesday " + "March " + "15, 2005".
constexpr std::array<const char*, 7> kWeekdayNames = {"Sunday ",   "Monday ", "Tuesday ", "Wednesday ",
                                                      "Thursday ", "Friday ", "Saturday "};
constexpr std::array<const char*, 12> kMonthNames = {"January ", "February ", "March ",     "April ",
                                                     "May ",     "June ",     "July ",      "August ",
                                                     "September ", "October ", "November ", "December "};

}  // namespace

bool IsRealDate(const CalendarDate& date)
{
    return date.year >= 1 && date.day >= 1 && date.day <= DaysInMonth(date.month, date.year);
}

std::string BrewingDateLine(const CurrentSession& session, uint8_t dateFormat)
{
    switch (dateFormat) {
    // Year first, without padding, e.g. 2005-3-15; any format other than 1 or 2 falls through to
    // the month-first default, e.g. 3-15-2005.
    case 1: return Format("Brewing Date:\t%d-%d-%d", session.brewYear, session.brewMonth, session.brewDay);
    case 2: return "Brewing Date:\t" + FormatDateMonthName(session.brewDay, session.brewMonth, session.brewYear);
    default: return Format("Brewing Date:\t%d-%d-%d", session.brewMonth, session.brewDay, session.brewYear);
    }
}

std::string FormatLongDate(CalendarDate& date)
{
    if (!IsRealDate(date))
        return {};
    // Both array indexes below rest on IsRealDate having passed: dayOfWeek counts 0 for Sunday,
    // and month 1 to 12 maps to 0 to 11.
    date.dayOfWeek = DayOfWeek(date.year, date.month, date.day);
    std::string text = kWeekdayNames[static_cast<std::size_t>(date.dayOfWeek)];
    text += kMonthNames[static_cast<std::size_t>(date.month - 1)];
    char numbers[32];
    // %02d pads the day, so day 5 of 2005 becomes "05, 2005".
    std::snprintf(numbers, sizeof numbers, "%02d, %d", static_cast<int>(date.day), static_cast<int>(date.year));
    text += numbers;
    return text;
}

CalendarDate DefaultBrewingDate(const Clock& clock, bool tomorrow)
{
    const LocalDateTime now = clock.Now();
    // The clock's years since 1900; a count of 90 or less means 2000 on.
    const int64_t sinceNineteenHundred = static_cast<int64_t>(now.year) - 1900;
    // A full clock year comes back unchanged from 1991 on: 2005 gives 105, which is above 90, so
    // 1900 + 105 = 2005. A year of 1990 or earlier gives a count of 90 or less and moves on a
    // century: 1985 gives 85, so 2085.
    const int64_t year = sinceNineteenHundred <= 90 ? sinceNineteenHundred + 2000 : sinceNineteenHundred + 1900;
    CalendarDate date;
    // The 64-bit year is clamped to the int32 range before it is narrowed.
    date.year = static_cast<int32_t>(std::clamp<int64_t>(year, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
    date.month = now.month;
    date.day = now.day;
    if (tomorrow)
        AddDaysToDate(date.day, date.month, date.year, 1);
    // The weekday is set only for a real day; otherwise it stays 0.
    if (IsRealDate(date))
        date.dayOfWeek = DayOfWeek(date.year, date.month, date.day);
    return date;
}

std::optional<CalendarDate> ProposedBottlingDate(const CurrentSession& session)
{
    const SessionFermentationRecord& fermentation = session.fermentation;
    // Secondary days alone are not enough: a primary count of 0 means there is nothing to propose.
    if (fermentation.primaryDays == 0)
        return std::nullopt;
    // Days from a file are not bounded: the sum is taken in 64 bits and a
    // count past the 32-bit range stops at its end.
    const int64_t days = static_cast<int64_t>(fermentation.primaryDays) + fermentation.secondaryDays;
    CalendarDate date;
    date.year = session.brewYear;
    date.month = session.brewMonth;
    date.day = session.brewDay;
    // Example: primary 7 plus secondary 14 gives 21 days, so a brewing date of 2005-3-1 becomes
    // 2005-3-22. The lower clamp at 0 keeps a negative sum from moving the date backwards.
    AddDaysToDate(date.day, date.month, date.year,
                  static_cast<int32_t>(std::clamp<int64_t>(days, 0, std::numeric_limits<int32_t>::max())));
    return date;
}

bool FillDefaultBottlingDate(CurrentSession& session)
{
    SessionBottlingRecord& bottling = session.bottling;
    // A 0 in any part counts as no date. An existing bottling date is never overwritten, and
    // without a brewing date nothing is filled in.
    const bool hasBottlingDate = bottling.bottlingDay != 0 && bottling.bottlingMonth != 0 && bottling.bottlingYear != 0;
    const bool hasBrewingDate = session.brewDay != 0 && session.brewMonth != 0 && session.brewYear != 0;
    if (hasBottlingDate || !hasBrewingDate)
        return false;
    const std::optional<CalendarDate> proposed = ProposedBottlingDate(session);
    if (!proposed)
        return false;
    // Only day, month and year are stored; the proposed weekday is not kept.
    bottling.bottlingDay = proposed->day;
    bottling.bottlingMonth = proposed->month;
    bottling.bottlingYear = proposed->year;
    return true;
}

}  // namespace kettrel
