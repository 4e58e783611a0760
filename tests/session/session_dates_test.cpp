/*
 * Tests the calendar helpers behind brewing and bottling dates. AddDaysToDate moves a day, month
 * and year in place by a count of days, and FormatLongDate writes a long text and corrects the
 * weekday. DefaultBrewingDate reads a clock, and a bottling date is proposed and filled from a
 * session's brewing date and fermentation days. The cases pin down leap and century years, counts
 * that are zero, negative or as large as int32_t allows, days outside their month, and dates that
 * are no real day. Ymd and Added let the in-place call be compared as a value.
 */
#include "session/session_dates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "model/current_session.h"
#include "support/fake_clock.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeClock;

// The largest int32_t count of days, used to probe overflow.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// A day-month-year triple with defaulted equality so EXPECT_EQ can compare dates; PrintTo below
// makes failure messages readable.
struct Ymd {
    int32_t day;
    int32_t month;
    int32_t year;
    friend bool operator==(const Ymd&, const Ymd&) = default;
};

void PrintTo(const Ymd& d, std::ostream* os)
{
    *os << d.day << "-" << d.month << "-" << d.year;
}

// AddDaysToDate changes the three parts in place; this runs it on a copy and returns the result so
// a test can compare it in one expression.
Ymd Added(Ymd date, int32_t days)
{
    AddDaysToDate(date.day, date.month, date.year, days);
    return date;
}

TEST(AddDaysToDate, CrossesMonthAndYearEndsByTheGregorianCalendar)
{
    struct Case {
        Ymd from;
        int32_t days;
        Ymd to;
    };
    // For the first case, 11 days take 20 January to 31 January, 28 more reach 28 February, and
    // the last 6 land on 6 March. In 2004 February has 29 days, so the same count ends a day
    // sooner.
    const Case cases[] = {
        {{20, 1, 2005}, 45, {6, 3, 2005}},
        {{20, 1, 2004}, 45, {5, 3, 2004}},  // leap year
        {{31, 12, 2005}, 1, {1, 1, 2006}},
        {{28, 2, 2005}, 1, {1, 3, 2005}},
        {{28, 2, 2004}, 1, {29, 2, 2004}},
        {{28, 2, 1900}, 1, {1, 3, 1900}},  // a century is no leap year...
        {{28, 2, 2000}, 1, {29, 2, 2000}},  // ...unless it divides by 400
        {{30, 4, 2005}, 1, {1, 5, 2005}},
        {{1, 1, 2004}, 366, {1, 1, 2005}},
        {{28, 1, 2005}, 17, {14, 2, 2005}},
        {{1, 1, 2000}, 146097, {1, 1, 2400}},  // one whole 400-year cycle
        // The largest count: 14698 cycles and 149941 days.
        {{1, 1, 2000}, kMaxInt, {11, 7, 2410 + 14698 * 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from) + " + " + std::to_string(c.days));
        EXPECT_EQ(Added(c.from, c.days), c.to);
    }
}

TEST(AddDaysToDate, LeavesTheDateWhenTheMonthIsNoneTheCountIsNotPositiveOrTheYearWouldOverflow)
{
    // Each date sits in a one-element array, so the loop binds an array and reads its one Ymd as
    // date[0]. A month outside 1 to 12 leaves the date as it is for any count.
    const Ymd untouched[][1] = {{{15, 0, 2005}}, {{15, 13, 2005}}, {{0, 0, 0}}, {{15, -1, 2005}}};
    for (const auto& date : untouched) {
        SCOPED_TRACE(::testing::PrintToString(date[0]));
        EXPECT_EQ(Added(date[0], 10), date[0]);
        EXPECT_EQ(Added(date[0], kMaxInt), date[0]);
    }
    EXPECT_EQ(Added({15, 3, 2005}, 0), (Ymd{15, 3, 2005}));
    EXPECT_EQ(Added({15, 3, 2005}, -20), (Ymd{15, 3, 2005}));
    // A step that would carry past the largest year does nothing, while a step that stays inside
    // that year is made.
    EXPECT_EQ(Added({31, 12, kMaxInt}, 1), (Ymd{31, 12, kMaxInt}));
    EXPECT_EQ(Added({30, 12, kMaxInt}, 1), (Ymd{31, 12, kMaxInt}));
}

TEST(AddDaysToDate, ADayOutsideItsMonthCountsFromTheFirst)
{
    // 31 April is read as 1 May, so one day on gives 2 May; day 0 of March is the last day of
    // February.
    EXPECT_EQ(Added({31, 4, 2005}, 1), (Ymd{2, 5, 2005}));
    EXPECT_EQ(Added({0, 3, 2005}, 1), (Ymd{1, 3, 2005}));
    EXPECT_EQ(Added({0, 3, 2004}, 0), (Ymd{0, 3, 2004}));  // no days: untouched, as it was given
    EXPECT_EQ(Added({-5, 1, 2005}, 10), (Ymd{5, 1, 2005}));  // -5 January is 26 December
    // The farthest day before: 2^31 days back from 1 January 2005.
    EXPECT_EQ(Added({std::numeric_limits<int32_t>::min(), 1, 2005}, 1), (Ymd{23, 6, 2394 - 14700 * 400}));
}

TEST(FormatLongDate, WritesWeekdayMonthTwoDigitDayAndYearAndTheWeekdayBack)
{
    struct Case {
        CalendarDate date;
        const char* text;
        int32_t dayOfWeek;
    };
    const Case cases[] = {
        {{2005, 3, 15}, "Tuesday March 15, 2005", 2},
        {{2004, 6, 5}, "Saturday June 05, 2004", 6},
        {{2005, 1, 5}, "Wednesday January 05, 2005", 3},
        {{2005, 9, 30}, "Friday September 30, 2005", 5},
        {{2000, 2, 29}, "Tuesday February 29, 2000", 2},
        {{2005, 3, 13}, "Sunday March 13, 2005", 0},
        {{2005, 3, 14}, "Monday March 14, 2005", 1},
        {{2005, 3, 17}, "Thursday March 17, 2005", 4},
        {{2005, 3, 18}, "Friday March 18, 2005", 5},
        {{2005, 4, 1}, "Friday April 01, 2005", 5},
        {{2005, 5, 1}, "Sunday May 01, 2005", 0},
        {{2005, 7, 4}, "Monday July 04, 2005", 1},
        {{2005, 8, 1}, "Monday August 01, 2005", 1},
        {{2005, 10, 31}, "Monday October 31, 2005", 1},
        {{2005, 11, 24}, "Thursday November 24, 2005", 4},
        {{2005, 12, 25}, "Sunday December 25, 2005", 0},
        {{1, 1, 1}, "Monday January 01, 1", 1},
        {{12345, 6, 7}, "Thursday June 07, 12345", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CalendarDate date = c.date;
        // Weekdays run from 0 for Sunday to 6 for Saturday. Seven minus the right weekday never
        // equals it, and for Sunday it is 7, out of range, so every case starts with a wrong
        // weekday.
        date.dayOfWeek = 6 - c.dayOfWeek + 1;  // a wrong weekday is replaced
        EXPECT_EQ(FormatLongDate(date), c.text);
        CalendarDate expected = c.date;
        expected.dayOfWeek = c.dayOfWeek;
        // FormatLongDate writes the computed weekday back into the date and leaves the other
        // fields as given.
        EXPECT_EQ(date, expected);
    }
}

TEST(FormatLongDate, ADateThatIsNoRealDayGivesAnEmptyTextAndStaysAsItWas)
{
    // CalendarDate lists year, month, day and weekday. These include zero and negative years, days
    // past a month's end, months 0 and 13, and 29 February in 2005 and in the century year 1900.
    // Even the out-of-range weekday 9 must come back unchanged.
    const CalendarDate invalid[] = {{0, 0, 0, 0},     {2005, 2, 29, 3}, {2005, 4, 31, 3}, {2005, 13, 1, 3},
                                    {2005, 0, 15, 3}, {0, 1, 1, 3},     {-1, 1, 1, 3},    {2005, 3, 0, 3},
                                    {1900, 2, 29, 9}};
    for (const CalendarDate& given : invalid) {
        SCOPED_TRACE(std::to_string(given.day) + "-" + std::to_string(given.month) + "-" + std::to_string(given.year));
        CalendarDate date = given;
        EXPECT_EQ(FormatLongDate(date), "");
        EXPECT_EQ(date, given);
    }
}

TEST(DefaultBrewingDate, IsTodayOrTomorrowRolledOverWithItsWeekday)
{
    struct Case {
        LocalDateTime now;
        bool tomorrow;
        CalendarDate date;
    };
    // LocalDateTime lists year, month, day, hours, minutes, seconds and weekday. Rolling to
    // tomorrow advances the weekday too, wrapping from Saturday 6 to Sunday 0.
    const Case cases[] = {
        {{2005, 3, 15, 23, 59, 59, 2}, false, {2005, 3, 15, 2}},
        {{2005, 3, 15, 23, 59, 59, 2}, true, {2005, 3, 16, 3}},
        {{2005, 12, 31, 8, 0, 0, 6}, true, {2006, 1, 1, 0}},
        {{2004, 2, 28, 8, 0, 0, 6}, true, {2004, 2, 29, 0}},
        {{2005, 2, 28, 8, 0, 0, 1}, true, {2005, 3, 1, 2}},
        // Years since 1900 of 90 or less are read as 2000 on.
        {{1990, 6, 1, 8, 0, 0, 5}, false, {2090, 6, 1, 4}},
        {{1991, 6, 1, 8, 0, 0, 6}, false, {1991, 6, 1, 6}},
        {{2091, 6, 1, 8, 0, 0, 5}, false, {2091, 6, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.now.year) + "-" + std::to_string(c.now.month) + "-" +
                     std::to_string(c.now.day) + (c.tomorrow ? " tomorrow" : " today"));
        // The fake clock returns the given time, so the result does not depend on the real date.
        const FakeClock clock(c.now);
        EXPECT_EQ(DefaultBrewingDate(clock, c.tomorrow), c.date);
    }
}

TEST(DefaultBrewingDate, TheSystemClockGivesARealDay)
{
    const CalendarDate today = DefaultBrewingDate(SystemClock(), false);
    EXPECT_TRUE(IsRealDate(today));
    // Against the real clock only a lower bound on the year can be checked.
    EXPECT_GE(today.year, 2020);
}

// Takes day, month and year in that order, while CalendarDate is built as year, month, day.
CurrentSession Brewed(int16_t day, int16_t month, int16_t year, int32_t primaryDays, int32_t secondaryDays)
{
    CurrentSession session;
    session.brewDay = day;
    session.brewMonth = month;
    session.brewYear = year;
    session.fermentation.primaryDays = primaryDays;
    session.fermentation.secondaryDays = secondaryDays;
    return session;
}

TEST(ProposedBottlingDate, IsTheBrewingDateMovedOnByTheFermentationDays)
{
    // 10 + 7 = 17 days from 28 January reach 14 February. With no primary days, no date is
    // proposed even when secondary days are given.
    EXPECT_EQ(ProposedBottlingDate(Brewed(28, 1, 2005, 10, 7)), (CalendarDate{2005, 2, 14}));
    EXPECT_EQ(ProposedBottlingDate(Brewed(28, 1, 2005, 7, 0)), (CalendarDate{2005, 2, 4}));
    EXPECT_EQ(ProposedBottlingDate(Brewed(28, 1, 2005, 0, 14)), std::nullopt);
    // A brewing date the calendar cannot move comes back as it was.
    EXPECT_EQ(ProposedBottlingDate(Brewed(0, 0, 0, 7, 7)), (CalendarDate{0, 0, 0}));
    EXPECT_EQ(ProposedBottlingDate(Brewed(5, 13, 2005, 7, 7)), (CalendarDate{2005, 13, 5}));
    // Counts from a damaged file: a negative sum moves nothing, an
    // overflowing one stops at the largest count.
    EXPECT_EQ(ProposedBottlingDate(Brewed(28, 1, 2005, 3, -10)), (CalendarDate{2005, 1, 28}));
    // The overflowing sum of two maximal counts is expected to end where one maximal count does.
    CalendarDate farthest{2005, 1, 28};
    AddDaysToDate(farthest.day, farthest.month, farthest.year, kMaxInt);
    EXPECT_EQ(ProposedBottlingDate(Brewed(28, 1, 2005, kMaxInt, kMaxInt)), farthest);
}

TEST(FillDefaultBottlingDate, FillsOnlyAMissingBottlingDateOfADatedSessionWithPrimaryDays)
{
    CurrentSession session = Brewed(28, 1, 2005, 10, 7);
    // The return value reports whether the date was filled in.
    EXPECT_TRUE(FillDefaultBottlingDate(session));
    EXPECT_EQ(session.bottling.bottlingDay, 14);
    EXPECT_EQ(session.bottling.bottlingMonth, 2);
    EXPECT_EQ(session.bottling.bottlingYear, 2005);

    // A date with one part missing counts as none.
    session.bottling.bottlingDay = 0;
    session.bottling.bottlingMonth = 9;
    EXPECT_TRUE(FillDefaultBottlingDate(session));
    EXPECT_EQ(session.bottling.bottlingMonth, 2);

    // A bottling date of its own stays.
    session.bottling.bottlingDay = 1;
    session.bottling.bottlingMonth = 3;
    EXPECT_FALSE(FillDefaultBottlingDate(session));
    EXPECT_EQ(session.bottling.bottlingMonth, 3);

    // Month 0 makes the brewing date count as missing.
    CurrentSession undated = Brewed(28, 0, 2005, 10, 7);
    EXPECT_FALSE(FillDefaultBottlingDate(undated));
    EXPECT_EQ(undated.bottling.bottlingMonth, 0);
    CurrentSession noDays = Brewed(28, 1, 2005, 0, 7);
    EXPECT_FALSE(FillDefaultBottlingDate(noDays));
    EXPECT_EQ(noDays.bottling.bottlingMonth, 0);
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
