// The days-between-dates calculator without its window: the count of
// calendar days, whatever the time zone and its clock changes, and the form
// over two calendars that opens on today.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "calculators/days_between_dates.h"
#include "calculators/days_between_dates_form.h"
#include "model/settings.h"
#include "support/fake_clock.h"
#include "support/form_driver.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::FakeClock;
using testing::FormDriver;
using C = DaysBetweenDatesForm::Ctrl;

// Runs the test in a time zone, and puts the one before back afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* before = std::getenv("TZ"))
            before_ = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (before_)
            setenv("TZ", before_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> before_;
};

TEST(DaysBetweenDates, CountsCalendarDaysInZonesWithAndWithoutClockChanges)
{
    const struct {
        CalendarDay start;
        CalendarDay stop;
        int32_t days;
    } cases[] = {
        {{2023, 1, 1}, {2023, 12, 31}, 364},
        {{2024, 1, 1}, {2024, 12, 31}, 365},
        {{2023, 6, 10}, {2023, 6, 1}, -9},
        {{2023, 5, 5}, {2023, 5, 5}, 0},
        // Over the day the clocks go forward, and the day they go back.
        {{2023, 3, 1}, {2023, 5, 1}, 61},
        {{2023, 10, 1}, {2023, 12, 1}, 61},
        {{2023, 3, 12}, {2023, 3, 13}, 1},
        {{2023, 11, 5}, {2023, 11, 4}, -1},
        // Across a leap day and a century that has none.
        {{2024, 2, 28}, {2024, 3, 1}, 2},
        {{1900, 2, 28}, {1900, 3, 1}, 1},
        {{1752, 9, 2}, {1752, 9, 14}, 12},
        {{1, 1, 1}, {9999, 12, 31}, 3652058},
    };
    // Plain TZ rules, so that no zone database is needed.
    for (const char* zone :
         {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        TimeZone inZone(zone);
        for (const auto& c : cases) {
            EXPECT_EQ(DaysBetweenDates(c.start, c.stop), c.days)
                << zone << " " << c.start.year << "-" << c.start.month << "-" << c.start.day;
        }
    }
}

class FakeCalendars final : public DayPickers {
public:
    void SelectDays(const CalendarDay& start, const CalendarDay& stop) override
    {
        startDay = start;
        stopDay = stop;
    }
    CalendarDay StartDay() const override { return startDay; }
    CalendarDay StopDay() const override { return stopDay; }

    CalendarDay startDay{2000, 1, 1};
    CalendarDay stopDay{2001, 1, 1};
};

TEST(DaysBetweenDatesForm, OpensOnTodayAndCountsEachDayPicked)
{
    LiveSettings live;
    FakeClock clock(2026, 3, 8);
    FakeCalendars calendars;
    DaysBetweenDatesForm form(calendars, clock, live);
    FormDriver d(form);
    EXPECT_EQ(calendars.startDay, (CalendarDay{2026, 3, 8}));
    EXPECT_EQ(calendars.stopDay, (CalendarDay{2026, 3, 8}));
    EXPECT_EQ(d.Text(C::Days), "0");

    calendars.stopDay = {2026, 5, 1};
    d.Click(C::StopCalendar);
    EXPECT_EQ(d.Text(C::Days), "54");
    calendars.startDay = {2026, 6, 10};
    calendars.stopDay = {2026, 6, 1};
    d.Click(C::StartCalendar);
    EXPECT_EQ(d.Text(C::Days), "-9");

    d.Click(C::Help);
    EXPECT_EQ(d.HelpTopics(), std::vector<int32_t>{11109});
}

TEST(DaysBetweenDatesForm, OkEscapeAndTheCloseBoxAllCloseAlike)
{
    LiveSettings live;
    FakeClock clock(2026, 3, 8);
    FakeCalendars calendars;
    for (const int how : {0, 1, 2}) {
        DaysBetweenDatesForm form(calendars, clock, live);
        FormDriver d(form);
        int result = -1;
        if (how == 0)
            result = d.Ok();
        else if (how == 1)
            result = d.Escape();
        else {
            d.Click(kCloseBoxCommand);
            result = d.End().value_or(-1);
        }
        EXPECT_EQ(result, 1) << how;
    }
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
